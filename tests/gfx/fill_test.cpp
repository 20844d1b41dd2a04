// FillRect and RoundRect against hand-worked pixel art.
#include <gtest/gtest.h>

#include "gfx/canvas.h"
#include "pixel_fixture.h"

namespace {

gfx::TCanvas InkOnOther(gfx::Surface& s) {
  gfx::TCanvas canvas(s, {0, 0}, s.Bounds());
  canvas.Pen.Color = fixture::kInk;
  canvas.Brush.Color = fixture::kOther;
  return canvas;
}

TEST(FillRect, FillsLeftAndTopButNotRightAndBottom) {
  gfx::Surface s(7, 6, fixture::kPaper);
  gfx::TCanvas canvas = InkOnOther(s);
  canvas.FillRect({2, 1, 5, 4});
  EXPECT_TRUE(fixture::Matches(s, {
                                      ".......",
                                      "..ooo..",
                                      "..ooo..",
                                      "..ooo..",
                                      ".......",
                                      ".......",
                                  }));
}

TEST(FillRect, FillsNothingForAClearBrushOrAnEmptyRect) {
  const gfx::TRect kRects[] = {{2, 1, 5, 4}, {5, 1, 2, 4}, {2, 4, 5, 1}, {3, 3, 3, 5}};
  for (bool clear : {true, false}) {
    for (const gfx::TRect& r : kRects) {
      if (!clear && !r.Empty()) continue;
      gfx::Surface s(7, 6, fixture::kPaper);
      gfx::TCanvas canvas = InkOnOther(s);
      if (clear) canvas.Brush.Style = gfx::bsClear;
      canvas.FillRect(r);
      EXPECT_TRUE(fixture::Matches(s, fixture::Art(6, ".......")));
      EXPECT_TRUE(s.Dirty().Empty());
    }
  }
}

struct RoundCase {
  const char* name;
  int penWidth;
  gfx::TBrushStyle brush;
  gfx::TRect r;
  int w, h;
  fixture::Art art;  // '#' pen, 'o' brush
};

// Corner pixel (j, k) from the corner is cut when its centre lies outside the
// w x h ellipse in the corner box: (2j+1-w)^2/w^2 + (2k+1-h)^2/h^2 > 1. The
// outline is the band between that shape and the shape inset by the pen
// width whose corner ellipse is 2 * pen width smaller.
const RoundCase kRound[] = {
    {"pen1_corner4", 1, gfx::bsSolid, {1, 1, 11, 9}, 4, 4, {
        "............",
        "..########..",
        ".#oooooooo#.",
        ".#oooooooo#.",
        ".#oooooooo#.",
        ".#oooooooo#.",
        ".#oooooooo#.",
        ".#oooooooo#.",
        "..########..",
        "............",
    }},
    {"pen1_corner4_clear_brush", 1, gfx::bsClear, {1, 1, 11, 9}, 4, 4, {
        "............",
        "..########..",
        ".#........#.",
        ".#........#.",
        ".#........#.",
        ".#........#.",
        ".#........#.",
        ".#........#.",
        "..########..",
        "............",
    }},
    {"pen2_corner4", 2, gfx::bsSolid, {1, 1, 11, 9}, 4, 4, {
        "............",
        "..########..",
        ".##########.",
        ".##oooooo##.",
        ".##oooooo##.",
        ".##oooooo##.",
        ".##oooooo##.",
        ".##########.",
        "..########..",
        "............",
    }},
    {"pen2_corner8", 2, gfx::bsSolid, {1, 1, 13, 11}, 8, 8, {
        "..............",
        "...########...",
        "..##########..",
        ".###oooooo###.",
        ".##oooooooo##.",
        ".##oooooooo##.",
        ".##oooooooo##.",
        ".##oooooooo##.",
        ".###oooooo###.",
        "..##########..",
        "...########...",
        "..............",
    }},
    {"square_corners", 1, gfx::bsSolid, {1, 1, 5, 4}, 0, 0, {
        "......",
        ".####.",
        ".#oo#.",
        ".####.",
        "......",
    }},
    // A corner larger than the rectangle is clamped to it: an ellipse of 6 x 4.
    {"corner_clamped", 1, gfx::bsSolid, {0, 0, 6, 4}, 100, 100, {
        ".####.",
        "#oooo#",
        "#oooo#",
        ".####.",
    }},
};

class RoundRect : public ::testing::TestWithParam<RoundCase> {};
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(RoundRect, OutlinesInsideTheRectAndFillsTheRest) {
  const RoundCase& c = GetParam();
  gfx::Surface s = fixture::PaperFor(c.art);
  gfx::TCanvas canvas = InkOnOther(s);
  canvas.Pen.Width = c.penWidth;
  canvas.Brush.Style = c.brush;
  canvas.RoundRect(c.r.Left, c.r.Top, c.r.Right, c.r.Bottom, c.w, c.h);
  EXPECT_TRUE(fixture::Matches(s, c.art));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundRect, ::testing::ValuesIn(kRound),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
