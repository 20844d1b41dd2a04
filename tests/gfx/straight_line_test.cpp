// Horizontal and vertical lines are drawn as row spans; they must set exactly
// the pixels of the documented per-step rule, worked out here disc by disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "gfx/canvas.h"

namespace {

using gfx::TPoint;
using gfx::TRect;

constexpr int kW = 40, kH = 30;
constexpr TPoint kOrigin{2, 1};
constexpr std::uint32_t kPaper = gfx::ToPixel(gfx::clWhite);

// Step i of n sits at from + i * (to - from) / n (exact on a straight line);
// a one-pixel pen sets steps 0 .. n-1, a wider one stamps its disc at 0 .. n.
void ReferenceLine(gfx::Surface& s, TRect clip, TPoint from, TPoint to, int width, std::uint32_t px) {
  const long long dx = to.x - from.x, dy = to.y - from.y, n = std::max(std::llabs(dx), std::llabs(dy));
  const gfx::PenDisc disc = gfx::PenDisc::For(width);
  const int w = std::clamp(width, 1, gfx::kMaxPenWidth);
  const auto set = [&](long long x, long long y) {
    if (x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom)
      s.Scanline(static_cast<int>(y))[x] = px;
  };
  for (long long i = 0; i < (w == 1 ? n : n + 1) && n > 0; ++i) {
    const long long x = from.x + kOrigin.x + (n ? i * dx / n : 0), y = from.y + kOrigin.y + (n ? i * dy / n : 0);
    if (w == 1) {
      set(x, y);
      continue;
    }
    for (int r = 0; r < disc.rows; ++r)
      for (int c = disc.left[r]; c <= disc.right[r]; ++c) set(x + c, y + disc.top + r);
  }
}

TEST(StraightLine, SetsThePixelsOfEveryStepsDisc) {
  std::mt19937 rng(1215);
  std::uniform_int_distribution<int> coord(-20, 60), len(0, 50), bit(0, 1), edge(-3, 45);
  const int widths[] = {1, 2, 3, 4, 5, 6, 7, 12, 200};
  for (int width : widths) {
    for (int trial = 0; trial < 400; ++trial) {
      TRect clip{edge(rng), edge(rng), edge(rng), edge(rng)};  // may be empty or past the surface
      if (trial % 4 == 0) clip = {0, 0, kW, kH};
      const TPoint from{coord(rng), coord(rng)};
      const int d = (bit(rng) ? 1 : -1) * len(rng);
      const TPoint to = bit(rng) ? TPoint{from.x + d, from.y} : TPoint{from.x, from.y + d};

      gfx::Surface got(kW, kH, gfx::clWhite), want(kW, kH, gfx::clWhite);
      gfx::TCanvas c(got, kOrigin, clip);
      c.Pen = {0x3366CC, width};
      c.MoveTo(from.x, from.y);
      c.LineTo(to.x, to.y);
      ReferenceLine(want, clip.Intersect(want.Bounds()), from, to, width, gfx::ToPixel(0x3366CC));

      ASSERT_EQ(c.PenPos(), to);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          ASSERT_EQ(got.Scanline(y)[x], want.Scanline(y)[x])
              << "width " << width << " trial " << trial << " from " << from.x << "," << from.y << " to "
              << to.x << "," << to.y << " at " << x << "," << y;
          if (got.Scanline(y)[x] != kPaper) {
            ASSERT_TRUE(got.Dirty().Contains({x, y}));
          }
        }
    }
  }
}

// Far-off ends: the span is cut to the clip without walking the steps.
TEST(StraightLine, FarEndsAreClipped) {
  gfx::Surface s(kW, kH, gfx::clWhite);
  gfx::TCanvas c(s, {0, 0}, {5, 5, 20, 20});
  c.Pen = {gfx::clBlack, 3};
  c.MoveTo(-2000000000, 10);
  c.LineTo(2000000000, 10);
  c.MoveTo(12, 2000000000);
  c.LineTo(12, -2000000000);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool inClip = x >= 5 && x < 20 && y >= 5 && y < 20;
      const bool ink = inClip && ((y >= 9 && y <= 11) || (x >= 11 && x <= 13));
      ASSERT_EQ(s.PixelAt(x, y), ink ? gfx::clBlack : gfx::clWhite) << x << "," << y;
    }
}

}  // namespace
