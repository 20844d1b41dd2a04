#include "gfx/pen_steps.h"

#include <algorithm>
#include <bit>

#include "gfx/unit_steps.h"

namespace gfx {

// The pixels each pair of step codes writes, in memory order.
void PenSteps::LayOutPairs() {
  if (!pairs.empty() || width > kMaxPairWidth) return;
  std::array<std::vector<std::int32_t>, 256> pixels;
  std::array<std::int32_t, 256> moves{};
  for (int b = 0; b < 256; ++b) {
    std::int32_t at = 0;
    for (const int code : {b & 0xF, b >> 4}) {
      const TPoint d = kUnitSteps[code & 7];
      const std::int32_t step = d.x + d.y * pitch;
      for (int r = 0; r <= (code >> 3); ++r) {
        if (width == 1) pixels[b].push_back(at);  // a 1-pixel step draws where it starts
        at += step;
        if (width > 1)  // a wider one adds to the disc where it ends
          for (const Run& run : added[StepIndex(d.x, d.y)])
            for (int i = 0; i < run.len; ++i) pixels[b].push_back(at + static_cast<std::int32_t>(run.offset) + i);
      }
    }
    std::sort(pixels[b].begin(), pixels[b].end());
    pixels[b].erase(std::unique(pixels[b].begin(), pixels[b].end()), pixels[b].end());
    moves[b] = at;
    pairCount = std::max(pairCount, static_cast<int>(pixels[b].size()));
  }
  pairStride = static_cast<int>(std::bit_ceil(static_cast<unsigned>(pairCount + 1)));
  pairs.assign(static_cast<std::size_t>(256 * pairStride), 0);
  for (int b = 0; b < 256; ++b) {
    std::int32_t* e = pairs.data() + b * pairStride;
    e[0] = moves[b];
    for (int i = 0; i < pairStride - 1; ++i)
      e[1 + i] = i < static_cast<int>(pixels[b].size()) ? pixels[b][i] : pixels[b].front();
  }
}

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
  return s;
}

}  // namespace gfx
