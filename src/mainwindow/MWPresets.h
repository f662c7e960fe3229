#pragma once
#include <QString>

#include <optional>
#include <vector>

// The interval presets offered by the context menus of the "Xmin" and "Xmax" labels.
namespace mwpresets {

enum class Side { Xmin, Xmax };

struct Item {
  QString caption;
  QString tag;
};

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// The ten items of one label's menu, captions in the current language (prefix = Calc::StrArg).
std::vector<Item> MenuItems(Side side, const QString& prefix);

// The value a chosen tag puts into the label's own field; nothing for an unknown tag.
// own: the value of the label's own field; other: the value of the other interval field.
std::optional<double> ChosenValue(Side side, const QString& tag, double own, double other);

}  // namespace mwpresets
