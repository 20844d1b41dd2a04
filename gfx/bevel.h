#pragma once
#include "gfx/canvas.h"

namespace gfx {

// A bevel of `rings` one-pixel rings just inside r, ring 0 outermost, drawn
// with a 1-pixel pen as four lines per ring: from the top-right corner left
// along the top and down the left side in `light`, then along the bottom and
// up the right side in `dark`. So the top row and the left column are light
// (bottom-left pixel excepted) and the bottom row and the right column dark
// (top-right pixel excepted). Clipped by the canvas; leaves the pen 1 pixel
// wide in `dark`, at the last ring's top-right corner.
inline void PaintBevel(TCanvas& c, const TRect& r, int rings, TColor light, TColor dark) {
  c.Pen.Width = 1;
  for (int i = 0; i < rings; ++i) {
    const int left = r.Left + i, top = r.Top + i, right = r.Right - 1 - i, bottom = r.Bottom - 1 - i;
    c.Pen.Color = light;
    c.MoveTo(right, top);
    c.LineTo(left, top);
    c.LineTo(left, bottom);
    c.Pen.Color = dark;
    c.LineTo(right, bottom);
    c.LineTo(right, top);
  }
}

}  // namespace gfx
