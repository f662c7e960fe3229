/*
 * Sorts each printed line into start, end or point, and splits a point line into its x and f(x)
 * fields to read them as numbers.
 */
#include "calc/PointsLine.h"

#include "text/Convert.h"
#include "text/Strings.h"

namespace calc {

PrintedKind ClassifyPrinted(std::string_view line) {
  // The length is checked first, so a line such as "started" is a point line.
  if (line.size() == 5 && text::SameText(line, "start")) return PrintedKind::Start;
  if (line.size() == 3 && text::SameText(line, "end")) return PrintedKind::End;
  return PrintedKind::Point;
}

PointFields SplitPointLine(std::string_view line) {
  const std::size_t first = line.find(';');
  if (first == std::string_view::npos) return {line, {}};
  std::string_view rest = line.substr(first + 1);
  const std::size_t second = rest.find(';');
  // "1;2;3" gives x "1" and f(x) "2"; whatever follows the second ";" is dropped.
  if (second != std::string_view::npos) rest = rest.substr(0, second);
  return {line.substr(0, first), rest};
}

PointValues ParsePointLine(std::string_view line) {
  const PointFields f = SplitPointLine(line);
  return {text::CDbl(f.x), text::CDbl(f.fx)};
}

}  // namespace calc
