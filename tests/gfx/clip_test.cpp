// Origin and clip: every primitive lands only inside the clip, and the
// surface's dirty rectangle covers what changed without leaving the clip.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gfx/canvas.h"
#include "pixel_fixture.h"

namespace {

// A 12 x 10 surface seen with client (0, 0) at surface (2, 1) and a clip of
// surface columns 3..8, rows 2..7 (client columns 1..6, rows 1..6).
constexpr gfx::TPoint kOrigin{2, 1};
// Half-open and in surface pixels: column 9 and row 8 are the first ones outside.
constexpr gfx::TRect kClip{3, 2, 9, 8};

// draw works in client pixels while art pictures the whole surface, so a point drawn at client (1,
// 1) shows up in the art at column 3, row 2.
struct ClipCase {
  // Becomes part of the gtest name, so it may hold only letters, digits and underscores and has to
  // be unique in the table.
  const char* name;
  std::function<void(gfx::TCanvas&)> draw;
  fixture::Art art;
};

// The larger round rect covers surface columns 1..10 and rows 1..8, so its whole outline is
// clipped and only the brush shows. The smaller covers columns 4..7 and rows 3..9, so its bottom
// edge is lost and its sides run down to the clip's last row.
const ClipCase kClipCases[] = {
    {"fill_beyond_every_side", [](gfx::TCanvas& c) { c.FillRect({-5, -5, 50, 50}); }, {
        "............",
        "............",
        "...oooooo...",
        "...oooooo...",
        "...oooooo...",
        "...oooooo...",
        "...oooooo...",
        "...oooooo...",
        "............",
        "............",
    }},
    {"thin_lines_across",
     [](gfx::TCanvas& c) {
       c.MoveTo(-20, 3);
       c.LineTo(30, 3);
       c.MoveTo(4, 30);
       c.LineTo(4, -20);
     }, {
        "............",
        "............",
        "......#.....",
        "......#.....",
        "...######...",
        "......#.....",
        "......#.....",
        "......#.....",
        "............",
        "............",
    }},
    {"wide_diagonal_through_corners",
     [](gfx::TCanvas& c) {
       // Both ends, surface (2, 1) and (9, 8), lie just outside the clip's corners, yet the wide
       // pen reaches in. Unclipped, row 3 would span columns 2..6; the clip takes off column 2.
       c.Pen.Width = 3;
       c.MoveTo(0, 0);
       c.LineTo(7, 7);
     }, {
        "............",
        "............",
        "...###......",
        "...####.....",
        "...#####....",
        "....#####...",
        ".....####...",
        "......###...",
        "............",
        "............",
    }},
    {"round_rect_larger_than_clip",
     [](gfx::TCanvas& c) { c.RoundRect(-1, 0, 9, 8, 0, 0); }, {
        "............",
        "............",
        "...oooooo...",
        "...oooooo...",
        "...oooooo...",
        "...oooooo...",
        "...oooooo...",
        "...oooooo...",
        "............",
        "............",
    }},
    {"round_rect_edges_inside_clip",
     [](gfx::TCanvas& c) { c.RoundRect(2, 2, 6, 9, 0, 0); }, {
        "............",
        "............",
        "............",
        "....####....",
        "....#oo#....",
        "....#oo#....",
        "....#oo#....",
        "....#oo#....",
        "............",
        "............",
    }},
    {"entirely_outside",
     [](gfx::TCanvas& c) {
       c.Pen.Width = 5;
       c.MoveTo(-10, -3);
       c.LineTo(20, -3);
       // Starts at surface column 9, the first one right of the clip, where the surface still has
       // pixels that must stay paper.
       c.FillRect({7, 0, 20, 20});
       c.RoundRect(-9, -9, 0, 0, 4, 4);
     },
     fixture::Art(10, "............")},
};

class Clipping : public ::testing::TestWithParam<ClipCase> {};
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(Clipping, ChangesOnlyPixelsInsideTheClip) {
  const ClipCase& c = GetParam();
  gfx::Surface s(12, 10, fixture::kPaper);
  gfx::TCanvas canvas(s, kOrigin, kClip);
  canvas.Pen.Color = fixture::kInk;
  canvas.Brush.Color = fixture::kOther;
  c.draw(canvas);
  EXPECT_TRUE(fixture::Matches(s, c.art));
}

// The dirty rectangle holds every changed pixel and stays inside the clip.
TEST_P(Clipping, DirtyRectCoversTheChangeAndStaysInTheClip) {
  const ClipCase& c = GetParam();
  gfx::Surface s(12, 10, fixture::kPaper);
  gfx::TCanvas canvas(s, kOrigin, kClip);
  canvas.Pen.Color = fixture::kInk;
  canvas.Brush.Color = fixture::kOther;
  c.draw(canvas);
  const gfx::TRect dirty = s.TakeDirty();
  bool changed = false;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.PixelAt(x, y) != fixture::kPaper) {
        changed = true;
        EXPECT_TRUE(dirty.Contains({x, y})) << x << "," << y;
      }
  // Intersecting with the clip leaves dirty unchanged only if it lies wholly inside. It may be
  // larger than the change itself, but when nothing was drawn it has to be empty, so creating a
  // surface must not mark it dirty.
  if (changed) EXPECT_EQ(dirty.Intersect(kClip), dirty);
  else EXPECT_TRUE(dirty.Empty());
  EXPECT_TRUE(s.Dirty().Empty());  // taken
}

INSTANTIATE_TEST_SUITE_P(Cases, Clipping, ::testing::ValuesIn(kClipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clipping, ClipIsCutToTheSurfaceAndReportedInClientPixels) {
  gfx::Surface s(12, 10, fixture::kPaper);
  // Cut to the 12 x 10 surface this is {0, 4, 12, 10}; taking off the origin (2, 1) gives the {-2,
  // 3, 10, 9} expected below.
  gfx::TCanvas canvas(s, kOrigin, {-5, 4, 100, 100});
  EXPECT_EQ(canvas.ClipRect(), (gfx::TRect{-2, 3, 10, 9}));
  canvas.SetClip(kClip);
  EXPECT_EQ(canvas.ClipRect(), (gfx::TRect{1, 1, 7, 7}));
}

TEST(Clipping, PixelsReadsThroughTheOriginAndIsBlackOutsideTheClip) {
  gfx::Surface s(12, 10, fixture::kPaper);
  gfx::TCanvas canvas(s, kOrigin, kClip);
  canvas.Brush.Color = fixture::kOther;
  canvas.FillRect({1, 1, 2, 2});  // surface (3, 2)
  EXPECT_EQ(s.PixelAt(3, 2), fixture::kOther);
  EXPECT_EQ(canvas.Pixels(1, 1), fixture::kOther);
  EXPECT_EQ(canvas.Pixels(2, 1), fixture::kPaper);
  EXPECT_EQ(canvas.Pixels(0, 1), gfx::clBlack);  // surface (2, 2): left of the clip
  EXPECT_EQ(canvas.Pixels(1, 7), gfx::clBlack);  // surface (3, 8): below it
}

// The fill and the line lie far apart, so the test fails if the second drawing replaces the first
// one's rectangle instead of growing it. Only containment is checked, as one rectangle around both
// also holds untouched pixels.
TEST(DirtyRect, AccumulatesUntilTaken) {
  gfx::Surface s(12, 10, fixture::kPaper);
  gfx::TCanvas canvas(s, {0, 0}, s.Bounds());
  canvas.FillRect({1, 1, 3, 2});
  canvas.MoveTo(8, 7);
  canvas.LineTo(8, 9);  // one-pixel pen: sets (8, 7) and (8, 8)
  const gfx::TRect d = s.TakeDirty();
  EXPECT_TRUE(d.Contains({1, 1}));
  EXPECT_TRUE(d.Contains({2, 1}));
  EXPECT_TRUE(d.Contains({8, 8}));
  EXPECT_TRUE(s.Dirty().Empty());
}

}  // namespace
