// A path cut at a part of its length: whole pieces kept, the cut piece ended
// where its length reaches the cut; checked on shapes whose lengths are known.
#include <gtest/gtest.h>

#include <cmath>

#include "picture/path_prefix.h"

namespace {

using picture::FittedPath;
using picture::PathPiece;
using picture::PathPoint;

PathPiece Line(double x, double y) { return {false, {}, {}, {x, y}}; }

// An L of two lines, 30 then 10 long: a quarter of it ends on the first, at 10;
// 0.8 ends two pixels into the second; the ends give a dot and the whole path.
TEST(PathPrefix, LinesAreCutWhereTheirLengthReachesTheCut) {
  const FittedPath l{{0, 0}, {Line(30, 0), Line(30, 10)}};
  const struct {
    double fraction;
    std::size_t pieces;
    PathPoint end;
  } cases[] = {{0.25, 1, {10, 0}}, {0.8, 2, {30, 2}}, {1.0, 2, {30, 10}}, {0.0, 0, {0, 0}}, {-1, 0, {0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fraction);
    const FittedPath cut = picture::PathPrefix(l, c.fraction);
    ASSERT_EQ(cut.pieces.size(), c.pieces);
    const PathPoint end = cut.pieces.empty() ? cut.start : cut.pieces.back().end;
    EXPECT_NEAR(end.x, c.end.x, 1e-9);
    EXPECT_NEAR(end.y, c.end.y, 1e-9);
  }
}

// A cubic symmetric about x = 50 is cut at half its length on the axis of
// symmetry, and the first half keeps its start and its start's direction.
TEST(PathPrefix, ACubicIsSplitOnItself) {
  const FittedPath arch{{0, 0}, {{true, {0, 40}, {100, 40}, {100, 0}}}};
  const FittedPath half = picture::PathPrefix(arch, 0.5);
  ASSERT_EQ(half.pieces.size(), 1u);
  ASSERT_TRUE(half.pieces[0].cubic);
  EXPECT_NEAR(half.pieces[0].end.x, 50, 0.5);
  EXPECT_NEAR(half.pieces[0].end.y, 30, 0.5);  // the arch's top: 3/4 of its controls' height
  EXPECT_NEAR(half.pieces[0].c1.x, 0, 1e-9);   // still leaving straight up
  EXPECT_GT(half.pieces[0].c1.y, 0);
}

}  // namespace
