// Encoding segments and replaying the stored codes gives back the path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "stroke/segment_encoder.h"
#include "stroke/stroke_store.h"

namespace {

using gfx::TPoint;

constexpr int kBoardWidth = 800;
constexpr int kBoardHeight = 500;

// Direction of a code's low three bits, y downward: E NE N NW W SW S SE.
constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDy[8] = {0, -1, -1, -1, 0, 1, 1, 1};

// Every pixel the replay of slot 1 passes, one per single step, start first.
std::vector<TPoint> ReplayPath(const stroke::StrokeStore& store) {
  const stroke::StrokeHeader& h = store.Header(1);
  std::vector<TPoint> path{{h.StartX, h.StartY}};
  for (int i = 0; i < store.Count(1); ++i) {
    const int c = store.Code(1, i);
    for (int k = 0; k < (c >= 8 ? 2 : 1); ++k)
      path.push_back({path.back().x + kDx[c & 7], path.back().y + kDy[c & 7]});
  }
  return path;
}

void StartStroke(stroke::StrokeStore& store, TPoint start) {
  ASSERT_TRUE(store.NewStroke());
  store.Header(1).StartX = start.x;
  store.Header(1).StartY = start.y;
}

// One segment in a fresh stroke: the replay takes max(|dx|, |dy|) steps, each
// moving one pixel on the major axis toward the end, keeps within half a pixel
// (plus float drift) of the ideal line, and ends exactly at the end point.
void ExpectSegmentReplays(TPoint from, TPoint to) {
  SCOPED_TRACE(::testing::Message() << "(" << from.x << "," << from.y << ") -> (" << to.x << ","
                                    << to.y << ")");
  stroke::StrokeStore store;
  StartStroke(store, from);
  ASSERT_TRUE(stroke::EncodeSegment(from, to, store));
  const std::vector<TPoint> path = ReplayPath(store);

  const int dx = to.x - from.x, dy = to.y - from.y;
  const bool xMajor = std::abs(dx) > std::abs(dy);
  const int n = std::max(std::abs(dx), std::abs(dy));
  ASSERT_EQ(static_cast<int>(path.size()), n + 1);
  for (int i = 1; i <= n; ++i) {
    const TPoint p = path[i];
    const int major = xMajor ? p.x - from.x : p.y - from.y;
    const int majorStep = xMajor ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
    ASSERT_EQ(major, i * majorStep) << "step " << i;
    const double ideal = xMajor ? from.y + static_cast<double>(i) * dy / n
                                : from.x + static_cast<double>(i) * dx / n;
    ASSERT_LE(std::abs((xMajor ? p.y : p.x) - ideal), 0.55) << "step " << i;
  }
  EXPECT_EQ(path.back(), to);
}

TEST(RoundTrip, SegmentsStartingAtNegativePositions) {
  ExpectSegmentReplays({-7, -3}, {5, 4});
  ExpectSegmentReplays({-20, 10}, {3, 10});
  ExpectSegmentReplays({-3, -40}, {2, 6});
  ExpectSegmentReplays({-1, -1}, {0, 0});
}

TEST(RoundTrip, RandomSegments) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> x(0, kBoardWidth - 1), y(0, kBoardHeight - 1);
  std::uniform_int_distribution<int> outside(-300, -1);
  for (int i = 0; i < 3000; ++i) {
    TPoint from{x(rng), y(rng)}, to{x(rng), y(rng)};
    if (i % 10 == 0) (i % 20 == 0 ? from.x : from.y) = outside(rng);  // a drag from outside
    if (from == to) continue;
    ExpectSegmentReplays(from, to);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// A chain of points in one stroke. Where the last step of one segment and the
// first of the next fold into a diagonal, the replay cuts that point's corner:
// it passes diagonally between the two pixels that have the point as their
// shared neighbour. Every other recorded point is passed through, in order,
// and the replay ends exactly at the last point.
void ExpectChainReplays(const std::vector<TPoint>& points) {
  stroke::StrokeStore store;
  StartStroke(store, points.front());
  for (std::size_t i = 1; i < points.size(); ++i)
    ASSERT_TRUE(stroke::EncodeSegment(points[i - 1], points[i], store));
  const std::vector<TPoint> path = ReplayPath(store);

  std::size_t at = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const TPoint p = points[i];
    bool found = false;
    for (; at < path.size() && !found; ++at) {
      if (path[at] == p) {
        found = true;
      } else if (at + 1 < path.size()) {
        const TPoint a = path[at], b = path[at + 1];
        const bool diagonal = a.x != b.x && a.y != b.y;
        found = diagonal && ((p == TPoint{b.x, a.y}) || (p == TPoint{a.x, b.y}));
      }
    }
    ASSERT_TRUE(found) << "point " << i << " (" << p.x << "," << p.y << ") not reached in order";
    --at;  // the next point may be reached from this pixel on
  }
  EXPECT_EQ(path.back(), points.back());
}

TEST(RoundTrip, RandomChainsInOneStroke) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> x(0, kBoardWidth - 1), y(0, kBoardHeight - 1);
  std::uniform_int_distribution<int> hop(-3, 3), longLength(2, 7), shortLength(2, 60);
  for (int chain = 0; chain < 400; ++chain) {
    // Long chains of far points, and mouse-like chains of small hops where
    // segment ends fold together often. At most 4794 steps: below the limit.
    const bool far = chain % 2 == 0;
    const int length = far ? longLength(rng) : shortLength(rng);
    std::vector<TPoint> points{{x(rng), y(rng)}};
    while (static_cast<int>(points.size()) < length) {
      TPoint next = far ? TPoint{x(rng), y(rng)}
                        : TPoint{std::clamp(points.back().x + hop(rng), 0, kBoardWidth - 1),
                                 std::clamp(points.back().y + hop(rng), 0, kBoardHeight - 1)};
      if (next != points.back()) points.push_back(next);
    }
    SCOPED_TRACE(::testing::Message() << "chain " << chain);
    ExpectChainReplays(points);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(RoundTrip, CornerCutAtASegmentJoin) {
  // East into (7, 6), then north out of it: the two steps fold into one
  // north-east step from (6, 6) to (7, 5), so (7, 6) itself is not passed.
  stroke::StrokeStore store;
  StartStroke(store, {5, 5});
  ASSERT_TRUE(stroke::EncodeSegment({5, 5}, {6, 6}, store));
  ASSERT_TRUE(stroke::EncodeSegment({6, 6}, {7, 6}, store));
  ASSERT_TRUE(stroke::EncodeSegment({7, 6}, {7, 5}, store));
  EXPECT_EQ(ReplayPath(store), (std::vector<TPoint>{{5, 5}, {6, 6}, {7, 5}}));
}

}  // namespace
