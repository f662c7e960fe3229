/*
 * Sets Calc's texts for the chosen language from one constant table that pairs each text variable
 * with its English, French and German words. SetCalcLangage turns RovezBasic::Langage into a
 * language and copies each row's words into its variable. It then joins the two screen-extrema
 * error texts from screen-limit texts the loop has just written, so the joining must come after
 * the loop.
 */
#include "calc/Calc.h"

#include "ui/RovezBasic.h"
#include "ui/Translated.h"

namespace Calc {

namespace {

// A text of the module and its words in every language.
struct TextVariable {
  // Points at one of Calc's inline texts; these have static storage, so their addresses can sit in
  // a constexpr table.
  QString* variable;
  // The words in the order English, French, German, as every row below gives them; in() returns
  // the one for a language.
  lang::Translated words;
};

// Holds every text variable of Calc except StrErrorX and StrErrorY, which SetCalcLangage joins
// from other texts. A new text in Calc stays empty until a row is added here.
// StrTooNewDataVersion1 and 2 are the halves written before and after a version number.
constexpr TextVariable kTexts[] = {
    {&STFormText, {u"Function y = f(x)", u"Fonction y = f(x)", u"Funktion y = f(x)"}},
    {&STInvFormText,
     {u"Inverse function x = f (y)",
      u"Fonction inverse x = f(y)",
      u"Inverse Funktion x = f (y)"}},
    {&StrNbrOfPoints, {u"Number of points", u"Nombre de points", u"Anzahl der Punkte"}},
    {&StrInitialValue, {u"Name\tValue", u"Nom\tValeur", u"Name\tWert"}},
    {&StrGraph, {u"Graph of ", u"Graphe de ", u"Graph von "}},
    {&StrArg, {u"Argument ", u"Argument ", u"Argument "}},
    {&StrStrokeThickness, {u"Line width", u"Épaisseur du trait", u"Strichstärke"}},
    {&StrAxisThickness,
     {u"Line width of axes",
      u"Épaisseur du trait des axes",
      u"Linienbreite der Achsen"}},
    {&StrPaperColor, {u"Color of paper", u"Couleur du papier", u"Papier Farbe"}},
    {&StrStrokeColor, {u"Line Color", u"Couleur du trait", u"Linien Farbe"}},
    {&StrAxisColor, {u"Axis color", u"Couleur des axes", u"Achsen Farbe"}},
    {&StrCrop, {u"Fit the curve", u"Recadrer la courbe", u"Abbildung rahmen"}},
    {&StrScreenXmin, {u"Screen Xmin", u"Écran Xmin", u"Bildschirm Xmin"}},
    {&StrScreenXmax, {u"Screen Xmax", u"Écran Xmax", u"Bildschirm Xmax"}},
    {&StrScreenYmin, {u"Screen Ymin", u"Écran Ymin", u"Bildschirm Ymin"}},
    {&StrScreenYmax, {u"Screen Ymax", u"Écran Ymax", u"Bildschirm Ymax"}},
    {&StrMarginAuto, {u"Margin automatic", u"Marge automatique", u"Seitenrand automatisch"}},
    {&StrMarginManu, {u"Margin manual", u"Marge manuelle", u"Seitenrand handbetrieben"}},
    {&StrMarginPercent, {u"Margin in %", u"Marge en %", u"Seitenrand in %"}},
    {&StrInvalidExtrema,
     {u"The extrema of the window are incorrect.",
      u"Les extrema de la fenêtre sont incorrects.",
      u"Die Extrema des Fensters sind falsch."}},
    {&StrErrorAtLine, {u" at line ", u" à la ligne ", u" in Linie "}},
    {&StrRuntimeError,
     {u"Runtime exception at line ",
      u"Runtime exception à la ligne ",
      u"Runtime Exception at line "}},
    {&StrPlotButton, {u"Plot function", u"Tracer la fonction", u"Plot-Funktion"}},
    {&StrUntitled, {u"Untitled", u"Sans_titre", u"Namenlos"}},
    {&StrSaveLocation,
     {u"Choose where to save of your data",
      u"Choisissez l'emplacement d'enregistrement de vos données",
      u"Wählen Sie, wo Sie Ihre Daten retten"}},
    {&StrSaveAction, {u"Saving", u"Sauvegarde", u"Speichern"}},
    {&StrNotOrdinata,
     {u"This file is not a Ordinata",
      u"Ce fichier n'est pas un Ordinata",
      u"Diese Datei ist keine Ordinata"}},
    {&StrTooNewDataVersion1,
     {u"The version of this catalog (v",
      u"La version de ce catalogue (v",
      u"Die Version des Katalogs (v"}},
    {&StrTooNewDataVersion2,
     {u") is too new for this version of Ordinat. Make an update.",
      u") est trop nouvelle pour cette version de Ordinat. Faites une mise à jour.",
      u") ist zu neu für diese Version von Ordinat. Machen Sie ein Update."}},
    {&StrXminXmaxError,
     {u"Error: Xmin exceeds or is egal to Xmax ",
      u"Erreur: Xmin est supérieur ou égal à Xmax",
      u"Fehler: Xmin überschreitet oder egal Xmax"}},
    {&StrFontSize, {u"Font size", u"Taille de la police", u"Schriftgröße"}},
    {&StrMantisseSize, {u"Size of the mantissa", u"Taille de la mantisse", u"Größe der Mantisse"}},
    {&StrStrokeParameters, {u"Plot settings", u"Paramètres du tracé", u"Plot-Einstellungen"}},
};

// Joins the two screen limits of the extrema errors.
constexpr lang::Translated kGreaterThan{u" greater than ", u" supérieur à ", u" größer als "};

}  // namespace

void SetCalcLangage() {
  // A language index outside the known ones gives no language, and the return comes before any
  // text is written, so the texts never end up mixed between two languages.
  const std::optional<lang::Language> language = lang::LanguageOf(RovezBasic::Langage);
  if (!language) return;
  for (const TextVariable& text : kTexts) *text.variable = text.words.in(*language);
  // Example in English: "Screen Xmin greater than Screen Xmax". It reads StrScreenXmin and
  // StrScreenXmax as the loop has just set them.
  StrErrorX = StrScreenXmin + kGreaterThan.in(*language) + StrScreenXmax;
  StrErrorY = StrScreenYmin + kGreaterThan.in(*language) + StrScreenYmax;
}

}  // namespace Calc
