/*
 * Describes the canvas menu as data: the entries with captions from Calc, which action each tag
 * requests, and the colour correction applied to an accepted style.
 */
#include "graph/GraphMenu.h"

#include "calc/Calc.h"

namespace graph {

std::vector<MenuEntry> GraphMenuEntries() {
  return {{Calc::StrPaperColor, QStringLiteral("backgroundcolor")},
          {Calc::StrStrokeColor, QStringLiteral("strokecolor")},
          {Calc::StrStrokeThickness, QStringLiteral("strokethickness")},
          {Calc::StrAxisColor, QStringLiteral("axiscolor")},
          {Calc::StrAxisThickness, QStringLiteral("axisthickness")},
          {QStringLiteral("-"), QStringLiteral("sep0")},
          {Calc::StrCrop, QStringLiteral("crop")}};
}

MenuChoice ChoiceOfTag(const QString& tag) {
  static const QString styleTags[] = {
      QStringLiteral("backgroundcolor"), QStringLiteral("strokecolor"),
      QStringLiteral("strokethickness"), QStringLiteral("axiscolor"),
      QStringLiteral("axisthickness")};
  // Each of the five style tags opens the plot settings. The separator and unknown tags fall
  // through to Nothing.
  for (const QString& t : styleTags)
    if (tag == t) return MenuChoice::PlotSettings;
  if (tag == QLatin1String("crop")) return MenuChoice::Reframe;
  return MenuChoice::Nothing;
}

Style AcceptedStyle(Style chosen) {
  // Only exact equality triggers the change: a stroke one shade off the paper is kept.
  if (chosen.StrokeColor == chosen.BgkColor) chosen.StrokeColor = Calc::Invert(chosen.BgkColor);
  return chosen;
}

}  // namespace graph
