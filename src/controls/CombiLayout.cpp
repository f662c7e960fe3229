/*
 * Computes where the composite's caption, field and arrows go and how big the composite is, from
 * part sizes alone. Dispose picks the arrangement by dispoLeg. For a caption above or below,
 * placeRowAbove or placeRowBelow sets the tops, and placeHorizontally sets the left edges and
 * width. For a caption beside the field, the left edges are set in line and AjusteHeight sets the
 * tops and height. Every centring goes through centred.
 */
#include "controls/CombiLayout.h"

#include "text/Rounding.h"

namespace controls {

namespace {

// a + d/2 computed as a Double, rounded by the program's one conversion.
std::int32_t centred(std::int32_t a, std::int32_t d) {
  // With an even d the result is exact: centred(3, 4) is 5. An odd d leaves a half that
  // text::toInt32 settles.
  return text::toInt32(static_cast<double>(a) + static_cast<double>(d) / 2.0);
}

// Field row above or below the caption: field and arrows share one row, centred on each other.
void placeRowAbove(const PartSizes& s, Placement& p, std::int32_t m) {
  p.Cy = m + 1;
  // The taller of field and arrows goes right under the caption, and the shorter is centred on it.
  // Example with m 2, Ch 20, Fh 22, Ah 10: Cy 3, Fy 23, Ay centred(23, 12) = 29, H 23 + 22 + 2 + 2
  // = 49.
  if (s.Fh >= s.Ah) {
    p.Fy = p.Cy + s.Ch;
    p.Ay = centred(p.Fy, s.Fh - s.Ah);
    p.H = p.Fy + s.Fh + m + 2;
  } else {
    p.Ay = p.Cy + s.Ch;
    p.Fy = centred(p.Ay, s.Ah - s.Fh);
    p.H = p.Ay + s.Ah + m + 2;
  }
}

void placeRowBelow(const PartSizes& s, Placement& p, std::int32_t m) {
  if (s.Fh >= s.Ah) {
    p.Fy = m + 1;
    p.Ay = centred(p.Fy, s.Fh - s.Ah);
    p.Cy = p.Fy + s.Fh;
  } else {
    p.Ay = m + 1;
    p.Fy = centred(p.Ay, s.Ah - s.Fh);
    p.Cy = p.Ay + s.Ah;
  }
  p.H = p.Cy + s.Ch + m + 2;
}

// Horizontal placement shared by captions above and below. S always counts a 3-pixel gap.
void placeHorizontally(const PartSizes& s, Placement& p, std::int32_t m, std::int32_t dispoArrow) {
  // Example with m 0, Fw 50, Aw 11, Cw 40 and dispoArrow 0: S is 64 and the caption is narrower,
  // so Fx 1, Cx centred(1, 24) = 13, Ax 51, W 1 + 64 + 3 + 0 + 4 = 72.
  const std::int32_t S = s.Fw + s.Aw + 3;
  if (dispoArrow == 0) {
    if (s.Cw < S) {
      p.Fx = m + 1;
      p.Cx = centred(p.Fx, S - s.Cw);
      p.Ax = p.Fx + s.Fw;
      p.W = p.Fx + S + 3 + 2 * m + 4;
    } else {
      p.Cx = m + 1;
      p.Fx = centred(p.Cx, s.Cw - S);
      p.Ax = p.Fx + s.Fw;
      p.W = p.Cx + s.Cw + 2 * m + 4;
    }
  } else if (dispoArrow == 1) {
    if (s.Cw < S) {
      p.Cx = centred(m + 1, S - s.Cw);
      p.Ax = m + 4;
      p.Fx = p.Ax + s.Aw + 3;
      p.W = p.Ax + S + 2 * m + 4;
    } else {
      p.Cx = m + 1;
      p.Ax = centred(p.Cx, s.Cw - S);
      p.Fx = p.Ax + s.Aw + 3;
      p.W = p.Cx + s.Cw + 2 * m + 4;
    }
  }
}

}  // namespace

Placement Dispose(const PartSizes& s, Placement p, std::int32_t m, std::int32_t dispoLeg,
                  std::int32_t dispoArrow) {
  switch (dispoLeg) {
    case 0:
      placeRowAbove(s, p, m);
      placeHorizontally(s, p, m, dispoArrow);
      return p;
    case 3:
      placeRowBelow(s, p, m);
      placeHorizontally(s, p, m, dispoArrow);
      return p;
    case 1:  // caption left, arrows always right; the three parts touch
      p.Cx = m + 1;
      p.Fx = p.Cx + s.Cw;
      p.Ax = p.Fx + s.Fw;
      p.W = p.Ax + s.Aw + m + 6;
      return AjusteHeight(s, p, m);
    case 2:  // caption right, arrows always left
      p.Ax = m + 4;
      p.Fx = p.Ax + s.Aw + 3;
      p.Cx = p.Fx + s.Fw + 3;
      p.W = p.Cx + s.Cw + m + 2;
      return AjusteHeight(s, p, m);
    default:
      return p;
  }
}

Placement AjusteHeight(const PartSizes& s, Placement p, std::int32_t m) {
  // Strict comparisons keep the earlier part on a tie. Example with m 2, Ch 16, Fh 22, Ah 20:
  // reference Field, T 22, Fy 3, Ay 4, Cy 6, H 28.
  enum { Caption, Field, Arrows } reference = Caption;
  std::int32_t T = s.Ch;
  if (T < s.Fh) {
    T = s.Fh;
    reference = Field;
  }
  if (T < s.Ah) {
    T = s.Ah;
    reference = Arrows;
  }
  switch (reference) {
    case Caption:
      p.Cy = m + 1;
      p.Ay = centred(p.Cy, T - s.Ah);
      p.Fy = centred(p.Cy, T - s.Fh);
      break;
    case Field:
      p.Fy = m + 1;
      p.Ay = centred(p.Fy, T - s.Ah);
      p.Cy = centred(p.Fy, T - s.Ch);
      break;
    case Arrows:
      p.Ay = m + 1;
      p.Cy = centred(p.Ay, T - s.Ch);
      p.Fy = centred(p.Ay, T - s.Fh);
      break;
  }
  p.H = T + 2 + 2 * m;
  return p;
}

}  // namespace controls
