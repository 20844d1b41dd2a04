// The step-run fast path must draw exactly what one LineTo per step draws.
#include <gtest/gtest.h>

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

// Random walks that wander in and out of a 40 x 30 surface's clip.
Walk RandomWalk(std::mt19937& rng) {
  std::uniform_int_distribution<int> dir(0, 7), len(0, 300), sx(-8, 48), sy(-8, 38), run(1, 6);
  Walk w{{sx(rng), sy(rng)}, {}};
  const int n = len(rng);
  while (static_cast<int>(w.steps.size()) < n) {
    const gfx::TPoint d = kDirs[dir(rng)];
    for (int k = run(rng); k > 0; --k) w.steps.push_back(d);
  }
  return w;
}

TEST(LineSteps, DrawsThePixelsOfOneLineToPerStep) {
  std::mt19937 rng(20261215);
  for (int width = 1; width <= 6; ++width) {
    for (int trial = 0; trial < 150; ++trial) {
      const Walk w = RandomWalk(rng);
      gfx::Surface plain(40, 30, gfx::clWhite), fast(40, 30, gfx::clWhite);
      // Every third trial clips to a patch smaller than the pen's reach.
      const gfx::TRect clip = trial % 3 == 2 ? gfx::TRect{14, 12, 17, 14} : gfx::TRect{3, 2, 35, 27};
      gfx::TCanvas a(plain, {2, 1}, clip), b(fast, {2, 1}, clip);
      for (gfx::TCanvas* c : {&a, &b}) {
        c->Pen = {0x3366CC, width};
        c->MoveTo(w.start.x, w.start.y);
      }
      for (auto d : w.steps) a.LineTo(a.PenPos().x + d.x, a.PenPos().y + d.y);
      std::size_t i = 0;
      b.LineSteps([&](int& code) {
        if (i == w.steps.size()) return false;
        const gfx::TPoint d = w.steps[i++];
        code = DirectionOf(d);
        if (i < w.steps.size() && w.steps[i] == d) ++i, code += 8;
        return true;
      });

      ASSERT_EQ(a.PenPos(), b.PenPos());
      for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
          ASSERT_EQ(plain.PixelAt(x, y), fast.PixelAt(x, y))
              << "width " << width << " trial " << trial << " at " << x << "," << y;
          if (fast.PixelAt(x, y) != gfx::clWhite) {
            ASSERT_TRUE(fast.Dirty().Contains({x, y}));
          }
        }
      }
    }
  }
}

}  // namespace
