/*
 * Tests MakeTitles, which derives GrafTitre, TitreShort and TitreFull from the first line of the
 * function text, and TableHeading, which builds the table heading from a title.
 */
#include "calc/ScriptTitles.h"

#include <gtest/gtest.h>

namespace {

// The first line ends at a line end or TAB, and leading spaces and quote marks are dropped.
// TitreShort keeps up to 26 characters; beyond that it keeps the first 23 plus "...", so the
// default function cuts after "+".
TEST(MakeTitles, FirstLineCutAndShortened) {
  struct Case {
    QString functionText;
    QString grafTitre;
    QString titreShort;
  };
  const QString s26 = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
  const QString s27 = s26 + QStringLiteral("A");
  const Case cases[] = {
      {"sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)", "sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)",
       "sin(x) + 0.2*cos(4*x) +..."},
      {s26, s26, s26},
      {s27, s27, "abcdefghijklmnopqrstuvw..."},
      {"' Parabola\nx*x", "Parabola", "Parabola"},
      {"  ' '' x^3\r\nx^3", "x^3", "x^3"},
      {"x*x\tcomment", "x*x", "x*x"},
      {"\nx*x", "", ""},
      {"\r\nx*x", "", ""},
      {"x", "x", "x"},
      {"'", "", ""},
      {"   ", "", ""},
      // characters, not bytes: 27 accented letters keep 23 of them
      {QString(27, QChar(0xE9)), QString(27, QChar(0xE9)), QString(23, QChar(0xE9)) + "..."},
  };
  for (const Case& c : cases) {
    const calc::Titles t = calc::MakeTitles(c.functionText, false);
    EXPECT_EQ(t.GrafTitre, c.grafTitre) << c.functionText.toStdString();
    EXPECT_EQ(t.TitreShort, c.titreShort) << c.functionText.toStdString();
    EXPECT_EQ(t.TitreFull, c.grafTitre) << c.functionText.toStdString();
  }
}

// Inverse mode wraps only the full title in Inv(...), and an empty title gives "Inv()".
TEST(MakeTitles, InverseModeChangesOnlyTheFullTitle) {
  const calc::Titles normal = calc::MakeTitles(QStringLiteral("'cube\nx^3"), false);
  const calc::Titles inverse = calc::MakeTitles(QStringLiteral("'cube\nx^3"), true);
  EXPECT_EQ(inverse.GrafTitre, normal.GrafTitre);
  EXPECT_EQ(inverse.TitreShort, normal.TitreShort);
  EXPECT_EQ(inverse.TitreFull, QStringLiteral("Inv(cube)"));
  EXPECT_EQ(calc::TitreFullFor(QString(), true), QStringLiteral("Inv()"));
}

// The clef takes two UTF-16 units at positions 23 and 24. The cut keeps the pair whole, so 24
// units come before the dots.
TEST(MakeTitles, SurrogatePairIsNeverSplit) {
  // 22 letters then a character outside the BMP at position 23 and more after it.
  const QString clef = QString::fromUcs4(U"\U0001D11E");
  const QString text = QString(22, QLatin1Char('a')) + clef + QStringLiteral("bcdef");
  const calc::Titles t = calc::MakeTitles(text, false);
  EXPECT_EQ(t.TitreShort, QString(22, QLatin1Char('a')) + clef + QStringLiteral("..."));
}

// The heading is "x", a TAB, then the title, even when the title is empty.
TEST(TableHeading, XThenTabThenShortTitle) {
  EXPECT_EQ(calc::TableHeading(QStringLiteral("x*x")), QStringLiteral("x\tx*x"));
  EXPECT_EQ(calc::TableHeading(QString()), QStringLiteral("x\t"));
}

}  // namespace
