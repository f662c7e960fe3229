/*
 * Derives a computation's titles from the first line of the function text. The line is cut at the
 * text's own line end, stripped of leading apostrophes and blanks, shortened for the table, and
 * wrapped in "Inv(...)" in inverse mode.
 */
#include "calc/ScriptTitles.h"

#include "calc/ScriptLines.h"

namespace calc {

namespace {

constexpr int kShortMax = 26;
constexpr int kShortKept = 23;

// Index just past the first `count` characters (code points, so a pair is never split).
qsizetype IndexAfterCharacters(const QString& s, int count) {
  qsizetype i = 0;
  for (int n = 0; n < count && i < s.size(); ++n)
    i += (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ? 2 : 1;
  return i;
}

}  // namespace

Titles MakeTitles(const QString& functionText, bool inverse) {
  Titles t;
  int length = 0;
  const QString eol = GetEol(functionText, length);
  // A text without control characters gets NUL as its line end and is taken whole, since GetLine
  // finds no ended line in it.
  t.GrafTitre = (eol == QString(QChar(0))) ? functionText
                                            : GetLine(functionText, 0, eol, length);
  qsizetype lead = 0;
  while (lead < t.GrafTitre.size() &&
         (t.GrafTitre[lead] == QLatin1Char('\'') || t.GrafTitre[lead] == QLatin1Char(' ')))
    ++lead;
  t.GrafTitre.remove(0, lead);

  // This index is below the size only when more than 26 characters remain. A 30-character title
  // then keeps 23 and adds "...", 26 in all.
  const qsizetype past26 = IndexAfterCharacters(t.GrafTitre, kShortMax);
  t.TitreShort = past26 < t.GrafTitre.size()
                     ? t.GrafTitre.left(IndexAfterCharacters(t.GrafTitre, kShortKept)) +
                           QStringLiteral("...")
                     : t.GrafTitre;
  t.TitreFull = TitreFullFor(t.GrafTitre, inverse);
  return t;
}

QString TitreFullFor(const QString& grafTitre, bool inverse) {
  return inverse ? QStringLiteral("Inv(") + grafTitre + QStringLiteral(")") : grafTitre;
}

QString TableHeading(const QString& titreShort) {
  return QStringLiteral("x\t") + titreShort;
}

}  // namespace calc
