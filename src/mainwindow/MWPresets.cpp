/*
 * Two constant tables, one per label, give both the menu captions and the values a chosen caption
 * puts into the field. MenuItems builds the items from the rows in table order, and ChosenValue
 * finds the row again by its tag. Menu and lookup stay in step because both read the same table
 * through rowsOf.
 */
#include "mainwindow/MWPresets.h"

#include "text/Strings.h"

#include <array>

namespace mwpresets {
namespace {

enum class Effect { Constant, MinusOther, TimesOwn };

struct Row {
  const char* suffix;  // after the prefix; nullptr: the caption is the tag's literal below
  const char* literal;
  const char* tag;
  Effect effect;
  double constant;
};

// Rows are in menu order. A row with a suffix is captioned with the prefix passed to MenuItems
// followed by that suffix.
constexpr std::array<Row, 10> kXmin{{
    {" = -1", nullptr, "minusone", Effect::Constant, -1.0},
    {" = -2", nullptr, "minustwo", Effect::Constant, -2.0},
    {" = -3", nullptr, "minusthree", Effect::Constant, -3.0},
    {" = -5", nullptr, "minusfive", Effect::Constant, -5.0},
    {" = -pi", nullptr, "minuspi", Effect::Constant, -kPi},
    {" = -2*pi", nullptr, "minus2pi", Effect::Constant, -kTwoPi},
    {" = -Xmax", nullptr, "minusXmax", Effect::MinusOther, 0.0},
    {" x 2", nullptr, "multwo", Effect::TimesOwn, 2.0},
    {" x 5", nullptr, "mulfive", Effect::TimesOwn, 5.0},
    {" x pi", nullptr, "mulpi", Effect::TimesOwn, kPi},
}};

// This MinusOther row uses its literal as the whole caption, so no prefix comes before it.
constexpr std::array<Row, 10> kXmax{{
    {" = 1", nullptr, "plusone", Effect::Constant, 1.0},
    {" = 2", nullptr, "plustwo", Effect::Constant, 2.0},
    {" = 3", nullptr, "plusthree", Effect::Constant, 3.0},
    {" = 5", nullptr, "plusfive", Effect::Constant, 5.0},
    {" = pi", nullptr, "pluspi", Effect::Constant, kPi},
    {" = 2*pi", nullptr, "plus2pi", Effect::Constant, kTwoPi},
    {nullptr, "-Xmin", "moinsXmin", Effect::MinusOther, 0.0},
    {" x 2", nullptr, "multwo", Effect::TimesOwn, 2.0},
    {" x 5", nullptr, "mulfive", Effect::TimesOwn, 5.0},
    {" x pi", nullptr, "mulpi", Effect::TimesOwn, kPi},
}};

const std::array<Row, 10>& rowsOf(Side side) { return side == Side::Xmin ? kXmin : kXmax; }

// Tags are compared with text::SameText on their standard-string form. The first matching row of
// the side decides.
bool sameTag(const QString& a, const char* b) { return text::SameText(a.toStdString(), b); }

}  // namespace

std::vector<Item> MenuItems(Side side, const QString& prefix) {
  std::vector<Item> items;
  for (const Row& row : rowsOf(side)) {
    const QString caption =
        row.suffix ? prefix + QString::fromLatin1(row.suffix) : QString::fromLatin1(row.literal);
    items.push_back({caption, QString::fromLatin1(row.tag)});
  }
  return items;
}

std::optional<double> ChosenValue(Side side, const QString& tag, double own, double other) {
  for (const Row& row : rowsOf(side)) {
    if (!sameTag(tag, row.tag)) continue;
    // Example with own 3 and other 4: mulfive gives 15, minusXmax gives -4, and minusone gives -1
    // whatever the fields hold.
    switch (row.effect) {
      case Effect::Constant: return row.constant;
      case Effect::MinusOther: return -other;
      case Effect::TimesOwn: return row.constant * own;
    }
  }
  // A tag found in neither row of this side gives nothing, and applyChoice then leaves the field
  // as it was.
  return std::nullopt;
}

}  // namespace mwpresets
