// One-pixel lines: which pixels a LineTo sets, with the end pixel left out.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "gfx/canvas.h"
#include "pixel_fixture.h"

namespace {

using gfx::TPoint;

// Art of a w x h paper surface with ink at the given pixels.
fixture::Art InkAt(int w, int h, const std::vector<TPoint>& pixels) {
  // Rows come first, so a point is looked up as [y][x]. There is no bounds check: every listed
  // point must lie inside w x h. A point listed twice shows once.
  fixture::Art art(h, std::string(w, '.'));
  for (TPoint p : pixels) art[p.y][p.x] = '#';
  return art;
}

// One line from the common start. The expected pixels include that start but leave out `to`, so
// their number is the larger of the two coordinate distances.
struct ThinCase {
  const char* name;
  TPoint to;  // from (5, 5)
  std::vector<TPoint> pixels;
};

// The longer axis moves one pixel a step and the other is rounded. For halves_up_left, 4 columns
// left and 2 rows up, the row offsets are 0, -0.5, -1, -1.5, rounded to 0, -1, -1, -2: rows 5, 4,
// 4, 3.
const ThinCase kThinCases[] = {
    {"east", {8, 5}, {{5, 5}, {6, 5}, {7, 5}}},
    {"north_east", {8, 2}, {{5, 5}, {6, 4}, {7, 3}}},
    {"north", {5, 2}, {{5, 5}, {5, 4}, {5, 3}}},
    {"north_west", {2, 2}, {{5, 5}, {4, 4}, {3, 3}}},
    {"west", {2, 5}, {{5, 5}, {4, 5}, {3, 5}}},
    {"south_west", {2, 8}, {{5, 5}, {4, 6}, {3, 7}}},
    {"south", {5, 8}, {{5, 5}, {5, 6}, {5, 7}}},
    {"south_east", {8, 8}, {{5, 5}, {6, 6}, {7, 7}}},
    // dy/dx = 2/5: offsets round(0.4) = 0, round(0.8) = 1, 1.2 -> 1, 1.6 -> 2.
    {"shallow_down", {10, 7}, {{5, 5}, {6, 5}, {7, 6}, {8, 6}, {9, 7}}},
    {"steep_down", {7, 10}, {{5, 5}, {5, 6}, {6, 7}, {6, 8}, {7, 9}}},
    {"shallow_up", {10, 3}, {{5, 5}, {6, 5}, {7, 4}, {8, 4}, {9, 3}}},
    {"shallow_up_left", {0, 7}, {{5, 5}, {4, 5}, {3, 6}, {2, 6}, {1, 7}}},
    {"steep_up_left", {3, 0}, {{5, 5}, {5, 4}, {4, 3}, {4, 2}, {3, 1}}},
    // Halves round away from the start, whichever way the line runs.
    {"half_down_right", {7, 6}, {{5, 5}, {6, 6}}},
    {"half_up_left", {3, 4}, {{5, 5}, {4, 4}}},
    {"halves_down_right", {9, 7}, {{5, 5}, {6, 6}, {7, 6}, {8, 7}}},
    {"halves_up_left", {1, 3}, {{5, 5}, {4, 4}, {3, 4}, {2, 3}}},
    {"single_step", {6, 5}, {{5, 5}}},
    {"zero_length", {5, 5}, {}},
};

class ThinLine : public ::testing::TestWithParam<ThinCase> {};
void PrintTo(const ThinCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(ThinLine, SetsExactlyTheStepPixelsAndMovesToTheEnd) {
  const ThinCase& c = GetParam();
  // With the start in the middle of 11 x 11, every end in the table, from 0 to 10, stays on the
  // surface, so clipping plays no part here.
  gfx::Surface s(11, 11, fixture::kPaper);
  gfx::TCanvas canvas(s, {0, 0}, s.Bounds());
  canvas.Pen.Color = fixture::kInk;
  canvas.MoveTo(5, 5);
  canvas.LineTo(c.to.x, c.to.y);
  EXPECT_TRUE(fixture::Matches(s, InkAt(11, 11, c.pixels)));
  // The end pixel is left unset, yet the pen must still arrive there for a following LineTo to
  // start from it.
  EXPECT_EQ(canvas.PenPos(), c.to);
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ThinLine, ::testing::ValuesIn(kThinCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each LineTo leaves its end pixel to the next one, which starts by setting it. The three lines
// give 3 pixels each, 9 in all, and the closing corner (1, 1) comes from the first line.
TEST(ThinLine, ConsecutiveLinesJoinWithoutGapsOrDoubles) {
  gfx::Surface s(8, 6, fixture::kPaper);
  gfx::TCanvas canvas(s, {0, 0}, s.Bounds());
  canvas.Pen.Color = fixture::kInk;
  canvas.MoveTo(1, 1);
  canvas.LineTo(4, 1);
  canvas.LineTo(4, 4);
  canvas.LineTo(1, 1);
  EXPECT_TRUE(fixture::Matches(s, {
                                      "........",
                                      ".####...",
                                      "..#.#...",
                                      "...##...",
                                      "....#...",
                                      "........",
                                  }));
}

struct FarCase {
  const char* name;
  int width;
  TPoint from, to;
  std::vector<TPoint> pixels;  // on a 20 x 10 surface
};

// Both ends are included; x1 below x0 gives no pixels.
std::vector<TPoint> Row(int y, int x0, int x1) {
  std::vector<TPoint> r;
  for (int x = x0; x <= x1; ++x) r.push_back({x, y});
  return r;
}

std::vector<TPoint> Diagonal(int n) {
  std::vector<TPoint> r;
  for (int i = 0; i < n; ++i) r.push_back({i, i});
  return r;
}

// Both corners are included, so a pen's reach can be written directly as its outermost pixels.
std::vector<TPoint> Block(int x0, int y0, int x1, int y1) {
  std::vector<TPoint> r;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) r.push_back({x, y});
  return r;
}

// Differences here can exceed an int: the whole-int diagonal spans 2^32 - 1 steps. In
// wide_from_far_left the 3-wide disc is also stamped at the end x = 5, so ink reaches column 6, in
// rows 4 to 6.
const FarCase kFarCases[] = {
    {"from_far_left", 1, {-1000000000, 5}, {10, 5}, Row(5, 0, 9)},
    {"whole_int_diagonal", 1, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, Diagonal(10)},
    // y = round(9 * (x + 2^31) / (2^32 - 1)) is just above 4.5 on the surface.
    {"whole_int_shallow", 1, {INT_MIN, 0}, {INT_MAX, 9}, Row(5, 0, 19)},
    {"far_vertical", 1, {3, 2000000000}, {3, -2000000000}, Block(3, 0, 3, 9)},
    {"wide_from_far_left", 3, {-1000000000, 5}, {5, 5}, Block(0, 4, 6, 6)},
    {"passes_by_outside", 5, {-1000000000, -50}, {1000000000, -50}, {}},
};

class FarSegment : public ::testing::TestWithParam<FarCase> {};
void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(FarSegment, DrawsOnlyTheVisiblePart) {
  const FarCase& c = GetParam();
  gfx::Surface s(20, 10, fixture::kPaper);
  gfx::TCanvas canvas(s, {0, 0}, s.Bounds());
  canvas.Pen.Color = fixture::kInk;
  canvas.Pen.Width = c.width;
  canvas.MoveTo(c.from.x, c.from.y);
  canvas.LineTo(c.to.x, c.to.y);
  EXPECT_TRUE(fixture::Matches(s, InkAt(20, 10, c.pixels)));
  // Clipping must affect only the pixels: the pen position is the requested end, even far off the
  // surface.
  EXPECT_EQ(canvas.PenPos(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Cases, FarSegment, ::testing::ValuesIn(kFarCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A default-constructed canvas has no surface, so LineTo must skip drawing but still update the
// position.
TEST(ThinLine, UnboundCanvasOnlyMovesThePen) {
  gfx::TCanvas canvas;
  canvas.MoveTo(1, 2);
  canvas.LineTo(30, 40);
  EXPECT_EQ(canvas.PenPos(), (TPoint{30, 40}));
  EXPECT_EQ(canvas.Target(), nullptr);
}

}  // namespace
