#pragma once
#include <cstdint>

// Placement of the composite numeric field's caption, field and arrows, and its own size.
// Plain arithmetic so that every arrangement can be checked without widgets or fonts.
namespace controls {

struct PartSizes {
  std::int32_t Cw = 0, Ch = 0;  // caption
  std::int32_t Fw = 0, Fh = 0;  // field
  std::int32_t Aw = 0, Ah = 0;  // arrows
};

// Tops and left edges relative to the composite, and the composite's width and height.
struct Placement {
  std::int32_t Cx = 0, Cy = 0;
  std::int32_t Fx = 0, Fy = 0;
  std::int32_t Ax = 0, Ay = 0;
  std::int32_t W = 0, H = 0;
  bool operator==(const Placement&) const = default;
};

// dispoLeg: caption 0 above, 1 left, 2 right, 3 below the field; any other value places nothing.
// dispoArrow (read for captions above and below only): arrows 0 right, 1 left; any other value
// leaves the left edges and the width as they were. `previous` supplies whatever is not placed.
Placement Dispose(const PartSizes& sizes, Placement previous, std::int32_t margin,
                  std::int32_t dispoLeg, std::int32_t dispoArrow);

// Tops centred on the tallest part (ties go to the caption, then the field), which stands at
// margin + 1, and the height that holds it with margin + 1 above and below.
Placement AjusteHeight(const PartSizes& sizes, Placement placement, std::int32_t margin);

}  // namespace controls
