/*
 * Scans each row of a width's square for its first and last covered offset, in doubled units so
 * half-pixel centres stay integers.
 */
#include "gfx/pen_disc.h"

#include <algorithm>

namespace gfx {

PenDisc PenDisc::For(int width) {
  const int w = std::clamp(width, 1, kMaxPenWidth);
  const int e = 1 - (w & 1);
  PenDisc d;
  d.top = -(w / 2);
  d.rows = w;
  for (int r = 0; r < w; ++r) {
    const int v = 2 * (d.top + r) + e;
    // Starts as an empty range, so the first covered dx sets lo.
    int lo = 0;
    int hi = -1;
    for (int dx = -(w / 2); dx <= (w - 1) / 2; ++dx) {
      const int u = 2 * dx + e;
      if (u * u + v * v <= w * w) {
        if (hi < lo) lo = dx;
        hi = dx;
      }
    }
    d.left[r] = lo;
    d.right[r] = hi;
  }
  return d;
}

}  // namespace gfx
