#include "gfx/pen_steps.h"

#include <algorithm>

namespace gfx {

PenSteps PenSteps::For(int width, int pitch) {
  PenSteps s;
  s.disc = PenDisc::For(width);
  s.width = s.disc.rows;
  s.pitch = pitch;
  const PenDisc& d = s.disc;
  // Row r of the disc, as [left, right] inclusive; empty outside the disc.
  auto covers = [&d](int r, int dx) { return r >= 0 && r < d.rows && dx >= d.left[r] && dx <= d.right[r]; };
  for (int sx = -1; sx <= 1; ++sx) {
    for (int sy = -1; sy <= 1; ++sy) {
      auto& runs = s.added[StepIndex(sx, sy)];
      if (sx == 0 && sy == 0) continue;
      for (int r = 0; r < d.rows; ++r) {
        // The old disc sits at (-sx, -sy) from the new point.
        int x = d.left[r];
        while (x <= d.right[r]) {
          while (x <= d.right[r] && covers(r + sy, x + sx)) ++x;
          const int start = x;
          while (x <= d.right[r] && !covers(r + sy, x + sx)) ++x;
          if (x > start) {
            const int dy = d.top + r;
            runs.push_back({dy, start, x - start, static_cast<std::ptrdiff_t>(dy) * pitch + start});
          }
        }
      }
    }
  }
  for (int k = 0; k < 9; ++k) {
    for (const Run& r : s.added[k])
      for (int i = 0; i < r.len; ++i) s.addedPixels[k].push_back(r.offset + i);
    s.addedCount = std::max(s.addedCount, static_cast<int>(s.addedPixels[k].size()));
  }
  for (auto& pixels : s.addedPixels) {
    if (pixels.empty()) pixels.push_back(0);  // the unused no-move entry
    pixels.resize(s.addedCount, pixels.front());
  }
  return s;
}

}  // namespace gfx
