#pragma once

// The interval f is computed on when nothing else chose one: the main window's fields at start
// and at every new layout, and a document record that does not hold one agree on it.
namespace calc {

inline constexpr double kDefaultXmin = -5.0;
inline constexpr double kDefaultXmax = 5.0;

}  // namespace calc
