#pragma once
#include "calc/DecimalsLimits.h"
#include "graph/GraphTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <cstdint>

// Every value the preferences file holds, as plain data. Decoding starts from a record of the
// current values: what the file lacks keeps its value there.
struct PreferencesData {
  std::int32_t version = 5;  // the format version; a decoded file without one gives 0
  double longueur = 135.0;
  std::int32_t unit = 0;
  std::int32_t langage = 0;
  std::int32_t orientation = 1;
  std::int32_t mwTop = 0;  // main window position: remembered, never applied
  std::int32_t mwLeft = 0;
  QStringList recents;  // oldest first, at most 15
  std::int32_t indexDefaultRecent = -1;
  bool checkAtStart = false;
  bool automatic = true;               // the language follows the system's
  bool languageFromSystem = false;     // decoded: the file asks for the system's language now
  // The graph style, named as graph::Style names it so that graph::StyleOf reads it.
  std::uint32_t AxisColor = graph::Style().AxisColor;  // 0xRRGGBB
  std::uint32_t BgkColor = graph::Style().BgkColor;
  std::uint32_t StrokeColor = graph::Style().StrokeColor;
  std::int32_t AxisThickness = graph::Style().AxisThickness;
  std::int32_t StrokeThickness = graph::Style().StrokeThickness;
  std::int32_t mantissaSize = calc::kDefaultDecimals;

  bool operator==(const PreferencesData&) const = default;
};

// The five style fields of the preferences, and back.

// A real preferences file holds at most 15 paths; anything longer than this is damaged.
inline constexpr qsizetype kMaxPreferencesBytes = 1 << 20;

// Reads the file's lines over `current`, in one pass over the bytes, whatever they hold.
// The recent paths are folded as they come (a listed path is swapped with the newest, the
// oldest dropped past 15) and end at the count or at the first line holding a number (the
// default index), pen widths are brought into graph::kMinPenWidth..kMaxPenWidth, and a colour
// component that is not a number keeps its current value. Lines past the end of the file are
// values it lacks.
PreferencesData DecodePreferences(QByteArrayView bytes, const PreferencesData& current);

// The whole file for `data`, every line of the newest format, "\n" after each.
QByteArray EncodePreferences(const PreferencesData& data);
