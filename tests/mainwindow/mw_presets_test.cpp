/*
 * Checks mwpresets, which builds the ten-item context menus of the Xmin and Xmax labels and turns
 * a chosen item's tag into a new field value. MenuItems takes the caption prefix as an argument.
 * ChosenValue takes the side, the tag, the field's own value and the other field's value, and
 * returns no value for a tag it does not accept.
 */
#include "mainwindow/MWPresets.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using mwpresets::ChosenValue;
using mwpresets::MenuItems;
using mwpresets::Side;

TEST(MWPresets, XminMenuCaptionsAndTags) {
  // Items 0 to 6 set a value with " = ", and items 7 to 9 scale the current value with " x ".
  const auto items = MenuItems(Side::Xmin, QStringLiteral("Arg"));
  const QStringList captions{"Arg = -1", "Arg = -2", "Arg = -3",    "Arg = -5", "Arg = -pi",
                             "Arg = -2*pi", "Arg = -Xmax", "Arg x 2", "Arg x 5", "Arg x pi"};
  const QStringList tags{"minusone", "minustwo",  "minusthree", "minusfive", "minuspi",
                         "minus2pi", "minusXmax", "multwo",     "mulfive",   "mulpi"};
  ASSERT_EQ(items.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(items[i].caption, captions[i]) << i;
    EXPECT_EQ(items[i].tag, tags[i]) << i;
  }
}

TEST(MWPresets, XmaxMenuSeventhItemHasNoPrefix) {
  // On the Xmax side the seventh caption is the bare "-Xmin", while on the Xmin side it is "Arg =
  // -Xmax".
  const auto items = MenuItems(Side::Xmax, QStringLiteral("Wert"));
  const QStringList captions{"Wert = 1",  "Wert = 2",   "Wert = 3", "Wert = 5", "Wert = pi",
                             "Wert = 2*pi", "-Xmin",   "Wert x 2", "Wert x 5", "Wert x pi"};
  const QStringList tags{"plusone", "plustwo",   "plusthree", "plusfive", "pluspi",
                         "plus2pi", "moinsXmin", "multwo",    "mulfive",  "mulpi"};
  ASSERT_EQ(items.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(items[i].caption, captions[i]) << i;
    EXPECT_EQ(items[i].tag, tags[i]) << i;
  }
}

struct ValueCase {
  Side side;
  const char* tag;
  double own, other;
  double expected;
};

class MWPresetValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(MWPresetValues, ValueOfTheChoice) {
  const auto c = GetParam();
  // own is the field's current value and other the opposite bound. The fixed presets ignore both.
  // minusXmax and moinsXmin negate other, so -(-2) = 2 and -(-5) = 5, and the mul tags scale own,
  // so -1.5 x 5 = -7.5.
  const auto v = ChosenValue(c.side, QString::fromLatin1(c.tag), c.own, c.other);
  ASSERT_TRUE(v.has_value()) << c.tag;
  EXPECT_EQ(*v, c.expected) << c.tag;  // exact doubles, not approximations
}

// The upper-case MULPI row expects pi, so tag matching ignores case. The mulpi row with own 0
// expects 0.
INSTANTIATE_TEST_SUITE_P(
    Table, MWPresetValues,
    ::testing::Values(ValueCase{Side::Xmin, "minusone", 7, 8, -1.0},
                      ValueCase{Side::Xmin, "minustwo", 7, 8, -2.0},
                      ValueCase{Side::Xmin, "minusthree", 7, 8, -3.0},
                      ValueCase{Side::Xmin, "minusfive", 7, 8, -5.0},
                      ValueCase{Side::Xmin, "minuspi", 7, 8, -3.141592653589793},
                      ValueCase{Side::Xmin, "minus2pi", 7, 8, -6.283185307179586},
                      ValueCase{Side::Xmin, "minusXmax", 7, -2, 2.0},
                      ValueCase{Side::Xmin, "multwo", -1.5, 8, -3.0},
                      ValueCase{Side::Xmin, "mulfive", -1.5, 8, -7.5},
                      ValueCase{Side::Xmin, "mulpi", -2.0, 8, -2.0 * 3.141592653589793},
                      ValueCase{Side::Xmin, "mulpi", 0.0, 8, 0.0},
                      ValueCase{Side::Xmax, "plusone", 7, 8, 1.0},
                      ValueCase{Side::Xmax, "plustwo", 7, 8, 2.0},
                      ValueCase{Side::Xmax, "plusthree", 7, 8, 3.0},
                      ValueCase{Side::Xmax, "plusfive", 7, 8, 5.0},
                      ValueCase{Side::Xmax, "pluspi", 7, 8, 3.141592653589793},
                      ValueCase{Side::Xmax, "plus2pi", 7, 8, 6.283185307179586},
                      ValueCase{Side::Xmax, "moinsXmin", 7, -5, 5.0},
                      ValueCase{Side::Xmax, "multwo", 3, -5, 6.0},
                      ValueCase{Side::Xmax, "mulfive", 3, -5, 15.0},
                      ValueCase{Side::Xmax, "MULPI", 1, -5, 3.141592653589793}));

TEST(MWPresets, TagsOfTheOtherMenuOrUnknownDoNothing) {
  // A tag is accepted only on its own side. An empty tag is refused, and so is "multwo " with its
  // trailing blank, so tags are not trimmed.
  EXPECT_FALSE(ChosenValue(Side::Xmin, QStringLiteral("plusone"), 1, 2).has_value());
  EXPECT_FALSE(ChosenValue(Side::Xmax, QStringLiteral("minusXmax"), 1, 2).has_value());
  EXPECT_FALSE(ChosenValue(Side::Xmax, QString(), 1, 2).has_value());
  EXPECT_FALSE(ChosenValue(Side::Xmin, QStringLiteral("multwo "), 1, 2).has_value());
}

}  // namespace
