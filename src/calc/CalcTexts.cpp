#include "calc/Calc.h"

#include "ui/RovezBasic.h"

#include <array>

namespace Calc {

namespace {

// One text in English, French and German.
using Words = std::array<const char*, 3>;
}  // namespace

void SetCalcLangage() {
  const int lang = RovezBasic::Langage;
  if (lang < 0 || lang > 2) return;
  const auto t = [lang](const Words& w) { return QString::fromUtf8(w[static_cast<std::size_t>(lang)]); };

  STFormText = t({"Function y = f(x)", "Fonction y = f(x)", "Funktion y = f(x)"});
  STInvFormText = t({"Inverse function x = f (y)", "Fonction inverse x = f(y)", "Inverse Funktion x = f (y)"});
  StrNbrOfPoints = t({"Number of points", "Nombre de points", "Anzahl der Punkte"});
  StrInitialValue = t({"Name\tValue", "Nom\tValeur", "Name\tWert"});
  StrGraph = t({"Graph of ", "Graphe de ", "Graph von "});
  StrArg = t({"Argument ", "Argument ", "Argument "});
  StrStrokeThickness = t({"Line width", "Épaisseur du trait", "Strichstärke"});
  StrAxisThickness = t({"Line width of axes", "Épaisseur du trait des axes", "Linienbreite der Achsen"});
  StrPaperColor = t({"Color of paper", "Couleur du papier", "Papier Farbe"});
  StrStrokeColor = t({"Line Color", "Couleur du trait", "Linien Farbe"});
  StrAxisColor = t({"Axis color", "Couleur des axes", "Achsen Farbe"});
  StrCrop = t({"Fit the curve", "Recadrer la courbe", "Abbildung rahmen"});
  StrScreenXmin = t({"Screen Xmin", "Écran Xmin", "Bildschirm Xmin"});
  StrScreenXmax = t({"Screen Xmax", "Écran Xmax", "Bildschirm Xmax"});
  StrScreenYmin = t({"Screen Ymin", "Écran Ymin", "Bildschirm Ymin"});
  StrScreenYmax = t({"Screen Ymax", "Écran Ymax", "Bildschirm Ymax"});
  StrMarginAuto = t({"Margin automatic", "Marge automatique", "Seitenrand automatisch"});
  StrMarginManu = t({"Margin manual", "Marge manuelle", "Seitenrand handbetrieben"});
  StrMarginPercent = t({"Margin in %", "Marge en %", "Seitenrand in %"});
  StrErrorX = StrScreenXmin + t({" greater than ", " supérieur à ", " größer als "}) + StrScreenXmax;
  StrErrorY = StrScreenYmin + t({" greater than ", " supérieur à ", " größer als "}) + StrScreenYmax;
  StrInvalidExtrema = t({"The extrema of the window are incorrect.", "Les extrema de la fenêtre sont incorrects.", "Die Extrema des Fensters sind falsch."});
  StrErrorAtLine = t({" at line ", " à la ligne ", " in Linie "});
  StrRuntimeError = t({"Runtime exception at line ", "Runtime exception à la ligne ", "Runtime Exception at line "});
  StrPlotButton = t({"Plot function", "Tracer la fonction", "Plot-Funktion"});
  StrUntitled = t({"Untitled", "Sans_titre", "Namenlos"});
  StrSaveLocation = t({"Choose where to save of your data", "Choisissez l'emplacement d'enregistrement de vos données", "Wählen Sie, wo Sie Ihre Daten retten"});
  StrSaveAction = t({"Saving", "Sauvegarde", "Speichern"});
  StrNotOrdinata = t({"This file is not a Ordinata", "Ce fichier n'est pas un Ordinata", "Diese Datei ist keine Ordinata"});
  StrTooNewDataVersion1 = t({"The version of this catalog (v", "La version de ce catalogue (v", "Die Version des Katalogs (v"});
  StrTooNewDataVersion2 = t({") is too new for this version of Ordinat. Make an update.", ") est trop nouvelle pour cette version de Ordinat. Faites une mise à jour.", ") ist zu neu für diese Version von Ordinat. Machen Sie ein Update."});
  StrXminXmaxError = t({"Error: Xmin exceeds or is egal to Xmax ", "Erreur: Xmin est supérieur ou égal à Xmax", "Fehler: Xmin überschreitet oder egal Xmax"});
  StrFontSize = t({"Font size", "Taille de la police", "Schriftgröße"});
  StrMantisseSize = t({"Size of the mantissa", "Taille de la mantisse", "Größe der Mantisse"});
  StrStrokeParameters = t({"Plot settings", "Paramètres du tracé", "Plot-Einstellungen"});
}

}  // namespace Calc
