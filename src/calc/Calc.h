#pragma once
#include <QString>

#include <cstdint>
#include <vector>

using Color = std::uint32_t;  // 0xRRGGBB

// What the computation hands to the graph and the documents: points, framing, current document.
namespace Calc {

// Points, in the order computed, and their extrema over the finite points.
inline std::vector<double> Absc;
inline std::vector<double> Ord;
inline double AbsMin = 0.0;
inline double AbsMax = 0.0;
inline double OrdMin = 0.0;
inline double OrdMax = 0.0;

// Visible window of the graph in user units, and how it is chosen.
inline double Xmin = 0.0;
inline double Xmax = 0.0;
inline double Ymin = 0.0;
inline double Ymax = 0.0;
inline bool AutoMargin = true;
inline std::int32_t AutoMarginValue = 5;

// Axis drawing.
inline std::int32_t TicSize = 15;
inline std::int32_t VaxisX = 0;
inline std::int32_t HaxisY = 0;

// Number of intervals of the current request.
inline std::int32_t NbrPt = 0;

// Current document.
inline QString CurrentFileAbsolutePath;
inline QString CurrentFileName;

// Texts of the current language.
inline QString StrUntitled;

// The RGB complement of a colour.
constexpr Color Invert(Color c) { return 0xFFFFFFu & ~c; }

// Assigns the texts of the current language and the File menu captions.
void SetCalcLangage();

}  // namespace Calc
