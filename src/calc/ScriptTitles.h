#pragma once
#include <QString>

// The titles of a computation, taken from the first line of the function text.
namespace calc {

struct Titles {
  QString GrafTitre;   // first line without its leading apostrophes and blanks
  QString TitreShort;  // GrafTitre when at most 26 characters, else 23 characters and "..."
  QString TitreFull;   // GrafTitre, or "Inv(" + GrafTitre + ")" in inverse mode
};

Titles MakeTitles(const QString& functionText, bool inverse);

// The graph window's title part for a function title in either mode.
QString TitreFullFor(const QString& grafTitre, bool inverse);

// The table's heading text: "x", TAB, then the short title; the TAB parts the two columns.
QString TableHeading(const QString& titreShort);

}  // namespace calc
