// Wide pens: the disc each width stamps, and lines that stamp it at every step.
#include <gtest/gtest.h>

#include <string>

#include "gfx/canvas.h"
#include "gfx/pen_disc.h"
#include "pixel_fixture.h"

namespace {

struct DiscCase {
  int width;
  int top;            // row offset of the disc's first row
  fixture::Art art;   // rows top.., columns from dx = top
};

// Worked from (2dx+e)^2 + (2dy+e)^2 <= w^2, e = 1 - w mod 2.
const DiscCase kDiscs[] = {
    {1, 0, {"#"}},
    {2, -1, {"##", "##"}},
    {3, -1, {"###", "###", "###"}},
    {4, -2, {".##.", "####", "####", ".##."}},
    {5, -2, {".###.", "#####", "#####", "#####", ".###."}},
    {0, 0, {"#"}},   // below 1 draws as 1
    {-3, 0, {"#"}},
};

class Disc : public ::testing::TestWithParam<DiscCase> {};
void PrintTo(const DiscCase& c, std::ostream* os) { *os << "width " << c.width; }  // in failure messages

TEST_P(Disc, CoversThePixelsOfTheRoundPenRule) {
  const DiscCase& c = GetParam();
  const gfx::PenDisc d = gfx::PenDisc::For(c.width);
  ASSERT_EQ(d.top, c.top);
  ASSERT_EQ(d.rows, static_cast<int>(c.art.size()));
  fixture::Art art(d.rows, std::string(c.art.size(), '.'));
  for (int r = 0; r < d.rows; ++r)
    for (int dx = d.left[r]; dx <= d.right[r]; ++dx) {
      ASSERT_GE(dx - c.top, 0);
      ASSERT_LT(dx - c.top, static_cast<int>(c.art.size()));
      art[r][dx - c.top] = '#';
    }
  EXPECT_EQ(art, c.art);
}

TEST_P(Disc, OneStepLineStampsItAtBothEnds) {
  // The expected pixels are the disc art overlaid on itself one column right.
  const DiscCase& c = GetParam();
  const int size = static_cast<int>(c.art.size());
  gfx::Surface s(size + 5, size + 4, fixture::kPaper);
  gfx::TCanvas canvas(s, {0, 0}, s.Bounds());
  canvas.Pen.Width = c.width;
  canvas.MoveTo(2 - c.top, 2 - c.top);
  canvas.LineTo(3 - c.top, 2 - c.top);
  fixture::Art expected(size + 4, std::string(size + 5, '.'));
  for (int r = 0; r < size; ++r)
    for (int col = 0; col < size; ++col)
      if (c.art[r][col] == '#') expected[2 + r][2 + col] = expected[2 + r][3 + col] = '#';
  if (c.width <= 1) expected[2][3] = '.';  // a one-pixel pen leaves the end out
  EXPECT_TRUE(fixture::Matches(s, expected));
}

INSTANTIATE_TEST_SUITE_P(Widths, Disc, ::testing::ValuesIn(kDiscs), [](const auto& info) {
  const int w = info.param.width;
  return (w < 0 ? "minus" : "width") + std::to_string(w < 0 ? -w : w);
});

struct WideCase {
  const char* name;
  int width;
  gfx::TPoint from, to;
  fixture::Art art;
};

const WideCase kWide[] = {
    // Even widths sit on the pixel's top-left corner: offsets -1..0.
    {"w2_east", 2, {3, 3}, {6, 3}, {
        "........",
        "........",
        "..#####.",
        "..#####.",
        "........",
    }},
    {"w3_diagonal", 3, {2, 2}, {5, 5}, {
        "........",
        ".###....",
        ".####...",
        ".#####..",
        "..#####.",
        "...####.",
        "....###.",
        "........",
    }},
    {"w4_south", 4, {4, 2}, {4, 5}, {
        "...##...",
        "..####..",
        "..####..",
        "..####..",
        "..####..",
        "..####..",
        "...##...",
        "........",
    }},
    {"w5_west", 5, {6, 4}, {3, 4}, {
        "...........",
        "...........",
        "..######...",
        ".########..",
        ".########..",
        ".########..",
        "..######...",
        "...........",
        "...........",
    }},
};

class WideLine : public ::testing::TestWithParam<WideCase> {};
void PrintTo(const WideCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(WideLine, StampsTheDiscAtBothEnds) {
  const WideCase& c = GetParam();
  gfx::Surface s = fixture::PaperFor(c.art);
  gfx::TCanvas canvas(s, {0, 0}, s.Bounds());
  canvas.Pen.Width = c.width;
  canvas.MoveTo(c.from.x, c.from.y);
  canvas.LineTo(c.to.x, c.to.y);
  EXPECT_TRUE(fixture::Matches(s, c.art));
}

INSTANTIATE_TEST_SUITE_P(Cases, WideLine, ::testing::ValuesIn(kWide),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
