// The bevel rings the controls and the board frame draw, against hand-worked art.
#include <gtest/gtest.h>

#include "gfx/bevel.h"
#include "pixel_fixture.h"

namespace {

// 'o' light, '#' dark. In each ring the top-right pixel is light and the
// bottom-left dark.
TEST(Bevel, TwoRingsLightTopLeftDarkBottomRight) {
  gfx::Surface s(8, 7, fixture::kPaper);
  gfx::TCanvas canvas(s, {0, 0}, s.Bounds());
  canvas.Pen = {fixture::kPaper, 5};
  gfx::PaintBevel(canvas, {1, 1, 7, 6}, 2, fixture::kOther, fixture::kInk);
  EXPECT_TRUE(fixture::Matches(s, {
                                      "........",
                                      ".oooooo.",
                                      ".ooooo#.",
                                      ".oo..##.",
                                      ".o#####.",
                                      ".######.",
                                      "........",
                                  }));
  // What a caller drawing over the bevel finds on the canvas.
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_EQ(canvas.Pen.Color, fixture::kInk);
  EXPECT_EQ(canvas.PenPos(), (gfx::TPoint{5, 2}));
}

TEST(Bevel, NoRingsDrawNothing) {
  gfx::Surface s(8, 7, fixture::kPaper);
  gfx::TCanvas canvas(s, {0, 0}, s.Bounds());
  gfx::PaintBevel(canvas, {1, 1, 7, 6}, 0, fixture::kOther, fixture::kInk);
  EXPECT_TRUE(fixture::Matches(s, fixture::Art(7, "........")));
}

}  // namespace
