// The step-run fast path must draw exactly what one LineTo per step draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "gfx/canvas.h"

namespace {

constexpr gfx::TPoint kDirs[8] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

int DirectionOf(gfx::TPoint d) {
  for (int k = 0; k < 8; ++k)
    if (kDirs[k] == d) return k;
  return -1;
}

struct Walk {
  gfx::TPoint start;
  std::vector<gfx::TPoint> steps;
};

// Random walks of up to `maxSteps` that start anywhere in the surface or a
// little beyond it, so that they wander in and out of the clip.
Walk RandomWalk(std::mt19937& rng, int width, int height, int maxSteps) {
  std::uniform_int_distribution<int> dir(0, 7), len(0, maxSteps), sx(-8, width + 8), sy(-8, height + 8),
      run(1, 6);
  Walk w{{sx(rng), sy(rng)}, {}};
  const int n = len(rng);
  while (static_cast<int>(w.steps.size()) < n) {
    const gfx::TPoint d = kDirs[dir(rng)];
    for (int k = run(rng); k > 0; --k) w.steps.push_back(d);
  }
  return w;
}

// The walk as step codes, two equal steps in a row as one doubled code, packed
// two to a byte with the first in the low nibble.
std::vector<std::uint8_t> Pack(const Walk& w, int& count) {
  std::vector<std::uint8_t> packed;
  count = 0;
  for (std::size_t i = 0; i < w.steps.size(); ++count) {
    int code = DirectionOf(w.steps[i++]);
    if (i < w.steps.size() && w.steps[i] == w.steps[i - 1]) ++i, code += 8;
    if (count % 2 == 0) packed.push_back(static_cast<std::uint8_t>(code));
    else packed.back() = static_cast<std::uint8_t>(packed.back() | code << 4);
  }
  return packed;
}

struct Case {
  const char* name;
  int width, height;  // of the surface
  gfx::TRect clip;    // surface pixels
  bool cleared;       // the clip filled first, so that the changed area covers it
  int maxSteps;
  int trials;  // per pen width
};

class LineStepsTest : public testing::TestWithParam<Case> {};

TEST_P(LineStepsTest, DrawsThePixelsOfOneLineToPerStep) {
  const Case& k = GetParam();
  std::mt19937 rng(20261215);
  for (int width = 1; width <= 10; ++width) {
    for (int trial = 0; trial < k.trials; ++trial) {
      const Walk w = RandomWalk(rng, k.width, k.height, k.maxSteps);
      gfx::Surface plain(k.width, k.height, gfx::clWhite), fast(k.width, k.height, gfx::clWhite);
      // Every third trial clips to a patch smaller than the pen's reach.
      const gfx::TRect clip = trial % 3 == 2 ? gfx::TRect{14, 12, 17, 14} : k.clip;
      gfx::TCanvas a(plain, {2, 1}, clip), b(fast, {2, 1}, clip);
      for (gfx::TCanvas* c : {&a, &b}) {
        if (k.cleared) {
          c->Brush.Color = gfx::clWhite;
          c->FillRect(c->ClipRect());
        }
        c->Pen = {0x3366CC, width};
        c->MoveTo(w.start.x, w.start.y);
      }
      for (auto d : w.steps) a.LineTo(a.PenPos().x + d.x, a.PenPos().y + d.y);
      int count = 0;
      const std::vector<std::uint8_t> codes = Pack(w, count);
      b.LineSteps(codes.data(), count);

      ASSERT_EQ(a.PenPos(), b.PenPos());
      for (int y = 0; y < k.height; ++y) {
        for (int x = 0; x < k.width; ++x) {
          const bool same = plain.PixelAt(x, y) == fast.PixelAt(x, y);
          const bool marked = fast.PixelAt(x, y) == gfx::clWhite || fast.Dirty().Contains({x, y});
          if (!same || !marked)
            FAIL() << (same ? "unmarked" : "differs") << ": width " << width << " trial " << trial
                   << " at " << x << "," << y;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, LineStepsTest,
                         testing::Values(Case{"Small", 40, 30, {3, 2, 35, 27}, false, 300, 150},
                                         Case{"SmallCleared", 40, 30, {3, 2, 35, 27}, true, 300, 150},
                                         Case{"Large", 160, 120, {5, 4, 150, 117}, false, 600, 30},
                                         Case{"LargeCleared", 160, 120, {5, 4, 150, 117}, true, 600, 30}),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
