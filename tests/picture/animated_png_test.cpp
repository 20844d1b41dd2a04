// The animated PNG read back by a reader of the test's own: every frame the
// drawing cut at its time, stored as exactly the rectangle that changed, in
// chunks whose CRCs and sequence numbers hold; the default image and the last
// frame the still export.
#include "picture/animated_png.h"

#include <gtest/gtest.h>

#include "tests/picture/animation_drawings.h"
#include "tests/picture/apng_reader.h"
#include "picture/board_image.h"

namespace {

using anim_test::Pixels;

// The smallest rectangle holding every pixel where `a` and `b` differ within
// `f`'s rectangle, as {x, y, width, height}; nothing outside it can differ.
std::vector<std::uint32_t> ChangedBox(const Pixels& a, const Pixels& b, const apng::Frame& f) {
  std::uint32_t left = UINT32_MAX, top = UINT32_MAX, right = 0, bottom = 0;
  for (std::uint32_t y = f.y; y < f.y + f.height; ++y)
    for (std::uint32_t x = f.x; x < f.x + f.width; ++x) {
      if (a[y * 800 + x] == b[y * 800 + x]) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  if (right == 0) return {0, 0, 0, 0};
  return {left, top, right - left, bottom - top};
}

// Whether `canvas` holds the board `s` as the file keys it.
bool Shows(const Pixels& canvas, const gfx::Surface& s, bool background) {
  const std::uint32_t board = gfx::ToPixel(picture::BoardColor);
  for (int y = 0; y < s.Height(); ++y) {
    const std::uint32_t* row = s.Scanline(y);
    const std::uint32_t* got = canvas.data() + static_cast<std::size_t>(y) * s.Width();
    for (int x = 0; x < s.Width(); ++x)
      if (got[x] != (!background && row[x] == board ? 0 : row[x])) return false;
  }
  return true;
}

TEST(AnimatedPng, EveryFrameIsTheDrawingCutAtItsTime) {
  for (const anim_test::Drawing& d : anim_test::Drawings()) {
    stroke::StrokeStore store;
    ASSERT_TRUE(anim_test::Fill(store, d)) << d.name;
    const std::int64_t S = d.stepsPerFrame;
    const std::int64_t lastTick = (d.steps + S - 1) / S;  // the tick the whole drawing shows from
    for (const bool background : {true, false}) {
      SCOPED_TRACE(std::string(d.name) + (background ? ", board colour" : ", transparent"));
      const apng::Image img = apng::Read(picture::AnimatedPng(store, background));
      ASSERT_EQ(img.error, "");
      ASSERT_EQ(img.width, 800u);
      ASSERT_EQ(img.height, 500u);
      EXPECT_EQ(img.numPlays, 1u);
      EXPECT_EQ(img.numFrames, img.frames.size());
      EXPECT_FALSE(img.defaultIsFrame);
      const Pixels still = anim_test::Keyed(picture::BoardImage(store), background);
      EXPECT_TRUE(img.defaultImage == still) << "the default image is not the still export";

      anim_test::StepReplay reference(d);
      Pixels canvas(800 * 500, 0);
      std::int64_t tick = 0;  // frame times of 1/30 s from the start
      for (std::size_t k = 0; k < img.frames.size(); ++k) {
        const apng::Frame& f = img.frames[k];
        SCOPED_TRACE("frame " + std::to_string(k));
        const Pixels before = canvas;
        apng::Compose(img, f, canvas);
        const std::vector<std::uint32_t> box = {f.x, f.y, f.width, f.height};
        if (k == 0)
          EXPECT_EQ(box, (std::vector<std::uint32_t>{0, 0, 800, 500}));
        else
          EXPECT_EQ(box, ChangedBox(before, canvas, f)) << "not exactly the changed rectangle";
        // At most 30 frames a second: a delay of whole frame times.
        ASSERT_GT(f.delayDen, 0);
        ASSERT_EQ(f.delayNum * 30 % f.delayDen, 0) << f.delayNum << "/" << f.delayDen;
        const std::int64_t ticks = f.delayNum * 30 / f.delayDen;
        ASSERT_GE(ticks, 1);
        // Shown from `tick` on, while the replay runs S steps a frame time on:
        // the cut at its first and at its last frame time.
        for (const std::int64_t t : {tick, std::min(tick + ticks - 1, lastTick)}) {
          reference.To(std::min(d.steps, t * S));
          ASSERT_TRUE(Shows(canvas, reference.Image(), background)) << "tick " << t;
        }
        tick += ticks;
      }
      EXPECT_GT(tick, lastTick) << "the animation ends before the drawing is whole";
      EXPECT_LE(tick, 20 * 30) << "longer than 20 s";
      EXPECT_TRUE(canvas == still) << "the last frame is not the still export";
    }
  }
}

// Frames after the first store only what changed, so the file grows with the
// ink: a stroke going round the same loop five times is no bigger than once.
TEST(AnimatedPng, RetracingAddsNoFrames) {
  const std::vector<int> loop = {0, 8, 2, 10, 4, 12, 6, 14, 1, 9, 5, 13};  // 18 steps back to the start
  const auto frames = [](const std::vector<int>& codes) {
    stroke::StrokeStore store;
    EXPECT_TRUE(anim_test::Fill(store, {"", {{300, 300, 1, 0x0000FF, codes}}, 0, 0}));
    return apng::Read(picture::AnimatedPng(store)).frames.size();
  };
  const std::size_t once = frames(loop), fiveTimes = frames(anim_test::Repeat(loop, 5));
  EXPECT_EQ(once, 1u + 2u);  // the empty board, 10 steps, 18 steps
  EXPECT_EQ(fiveTimes, once);
}

}  // namespace
