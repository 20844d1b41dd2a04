// Fitted strokes against the exact path through their step centres: the
// distances both ways (on the written path data, read back), corners kept,
// no staircase on smooth shapes, the size against the exact path data, and
// the same bytes every time.
#include "picture/curve_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "picture/path_data.h"
#include "tests/picture/path_check.h"
#include "tests/picture/shapes.h"

namespace {

using pathcheck::P;
using shapes::Pixels;

constexpr gfx::TPoint kDirs[8] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

int DirectionOf(int dx, int dy) {
  for (int k = 0; k < 8; ++k)
    if (kDirs[k].x == dx && kDirs[k].y == dy) return k;
  return -1;
}

// A record of one stroke through the pixels with the given pen width.
bool Record(stroke::StrokeStore& store, const Pixels& px, int width) {
  if (!store.NewStroke()) return false;
  store.Header(1) = {gfx::clBlack, static_cast<std::uint8_t>(width), px[0].x, px[0].y};
  for (std::size_t i = 1; i < px.size(); ++i)
    if (!store.AddCode(DirectionOf(px[i].x - px[i - 1].x, px[i].y - px[i - 1].y))) return false;
  store.FinishStroke();
  return true;
}

struct Case {
  const char* name;
  Pixels pixels;
  bool smooth;                       // drawn with no sharp turn: no staircase along the written curve
  std::vector<gfx::TPoint> corners;  // interior corners that must end a piece
  double maxBytes;                   // smooth path data / exact path data
};

// Mostly straight runs of doubled steps with turns of 45 degrees, the last
// code single: the longest stroke the store holds.
Pixels LongWalk() {
  std::uint32_t s = 7;
  auto next = [&] { return s ^= s << 13, s ^= s >> 17, s ^= s << 5, s; };
  Pixels px{{400, 250}};
  int heading = 0;
  for (int i = 0; i < stroke::MaxCodes; ++i) {
    const std::uint32_t r = next() % 8;
    heading = (heading + (r == 0 ? 1 : r == 1 ? 7 : 0)) % 8;
    for (int k = i + 1 < stroke::MaxCodes ? 2 : 1; k > 0; --k)
      px.push_back({px.back().x + kDirs[heading].x, px.back().y + kDirs[heading].y});
  }
  return px;
}

// A one-pixel sawtooth, north-east and south-east in turn: a straight stroke
// to the eye, every step a turn of 90 degrees.
Pixels Sawtooth() {
  Pixels px{{100, 300}};
  for (int i = 0; i < 400; ++i) px.push_back({px.back().x + 1, px.back().y + (i % 2 ? 1 : -1)});
  return px;
}

std::vector<Case> Cases() {
  using namespace shapes;
  return {
      {"circle r20", Trace(Circle(100, 100, 20)), true, {}, 0.4},
      {"circle r80", Trace(Circle(300, 200, 80)), true, {}, 0.25},
      {"ellipse", Trace(Ellipse(400, 250, 150, 60, 0.3)), true, {}, 0.25},
      {"sine", Trace(Sine(50, 250, 600, 60, 2.5)), true, {}, 0.25},
      {"spiral", Trace(Spiral(400, 250, 20, 120, 3)), true, {}, 0.25},
      {"letter S", Trace(LetterS(200, 200, 40)), true, {}, 0.25},
      {"sawtooth", Sawtooth(), true, {}, 0.25},
      {"square", Polyline({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}}), false,
       {{200, 100}, {200, 200}, {100, 200}}, 1.0},
      {"letter L", Polyline({{50, 40}, {52, 140}, {110, 138}}), false, {{52, 140}}, 1.0},
      {"letter Z", Polyline({{50, 40}, {120, 42}, {48, 130}, {122, 128}}), false, {{120, 42}, {48, 130}}, 1.0},
      {"mouse circle", Mouse(Circle(400, 250, 90), 6, 0.0, 11), true, {}, 0.25},
      {"mouse sine", Mouse(Sine(60, 300, 650, 80, 2), 5, 0.0, 12), true, {}, 0.25},
      {"mouse spiral", Mouse(Spiral(400, 250, 25, 150, 2.5), 7, 0.0, 13), true, {}, 0.25},
      {"mouse S", Mouse(LetterS(300, 250, 60), 4, 0.0, 14), true, {}, 0.25},
      // A tremor of 0.6 px on every event: the curve follows more of it.
      {"shaky circle", Mouse(Circle(300, 200, 70), 5, 0.6, 15), true, {}, 0.35},
      {"off the board", Trace(Circle(-10, 520, 60)), true, {}, 0.25},
      {"far off", Polyline({{-100000, 2000000}, {-99900, 2000040}, {-99950, 2000100}}), false,
       {{-99900, 2000040}}, 1.0},
      {"one step", Polyline({{10, 10}, {11, 11}}), false, {}, 2.0},
      {"longest", LongWalk(), false, {}, 4.0},
  };
}

// The fitted path's direction between samples 0.5 px apart along it, as the
// largest turn in degrees from one such chord to the next.
double WorstTurn(const std::vector<P>& fine) {
  std::vector<P> even{fine.front()};
  double since = 0;
  for (std::size_t i = 1; i < fine.size(); ++i) {
    since += std::hypot(fine[i].x - fine[i - 1].x, fine[i].y - fine[i - 1].y);
    if (since >= 0.5) even.push_back(fine[i]), since = 0;
  }
  double worst = 0;
  for (std::size_t i = 2; i < even.size(); ++i) {
    const double a = std::atan2(even[i - 1].y - even[i - 2].y, even[i - 1].x - even[i - 2].x);
    const double b = std::atan2(even[i].y - even[i - 1].y, even[i].x - even[i - 1].x);
    double d = std::abs(b - a) * 180 / shapes::kPi;
    if (d > 180) d = 360 - d;
    worst = std::max(worst, d);
  }
  return worst;
}

struct Written {
  P start;
  std::vector<pathcheck::Piece> pieces;
};

// The path data read back, every centre within 1 px of its curve and every
// point of the curve within 1 px of the polyline through the centres.
Written ExpectClose(const std::vector<P>& centres, const std::string& data) {
  Written w{};
  bool ok = false;
  w.pieces = pathcheck::Parse(data, w.start, ok);
  EXPECT_TRUE(ok) << data.substr(0, 200);
  EXPECT_LE(std::hypot(w.start.x - centres[0].x, w.start.y - centres[0].y), 1.0);
  const std::vector<P> fine = pathcheck::Samples(w.pieces, w.start, 0.05);
  const pathcheck::Nearest toCurve(fine), toExact(centres);
  double worstCentre = 0, worstCurve = 0;
  for (P q : centres) worstCentre = std::max(worstCentre, toCurve.Distance(q));
  for (P q : fine) worstCurve = std::max(worstCurve, toExact.Distance(q));
  EXPECT_LE(worstCentre, 1.0);
  EXPECT_LE(worstCurve, 1.0);
  return w;
}

TEST(CurveFit, ShapesKeepCloseToTheExactPathKeepCornersAndShrink) {
  for (const Case& c : Cases()) {
    for (int width = 1; width <= 5; ++width) {
      if (c.pixels.size() > 5000 && width > 2) continue;  // the longest: one odd, one even width
      SCOPED_TRACE(std::string(c.name) + ", width " + std::to_string(width));
      stroke::StrokeStore store;
      ASSERT_TRUE(Record(store, c.pixels, width));
      const double off = width % 2 ? 0.5 : 0.0;
      std::vector<P> centres;
      for (gfx::TPoint q : c.pixels) centres.push_back({q.x + off, q.y + off});
      const std::vector<picture::PathPoint> got = picture::StepCentres(store, 1);
      ASSERT_EQ(got.size(), centres.size());
      for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_TRUE(got[i].x == centres[i].x && got[i].y == centres[i].y) << "centre " << i;

      const picture::FittedPath fitted = picture::FitStroke(store, 1);
      const std::string data = picture::SmoothPathData(fitted);
      EXPECT_EQ(picture::SmoothPathData(picture::FitStroke(store, 1)), data);

      // Distances both ways, on the numbers as written.
      const Written written = ExpectClose(centres, data);

      // One step stays a line so that its round caps make a dot.
      if (c.pixels.size() == 2) {
        ASSERT_EQ(fitted.pieces.size(), 1u);
        EXPECT_FALSE(fitted.pieces[0].cubic);
      }
      for (gfx::TPoint k : c.corners) {
        double nearest = 1e9;
        for (const picture::PathPiece& p : fitted.pieces)
          nearest = std::min(nearest, std::hypot(p.end.x - (k.x + off), p.end.y - (k.y + off)));
        EXPECT_LE(nearest, 1.0) << "corner " << k.x << "," << k.y;
      }
      if (c.smooth) {
        EXPECT_LE(WorstTurn(pathcheck::Samples(written.pieces, written.start, 0.02)), 3.0);
      }
      EXPECT_LE(static_cast<double>(data.size()) / pathcheck::ExactBytes(c.pixels, width), c.maxBytes);
    }
  }
}

// Any codes at all (doubled or not, turning back on themselves), from
// anywhere: the distances hold on every one.
TEST(CurveFit, RandomCodesKeepClose) {
  std::uint32_t s = 2026;
  auto next = [&] { return s ^= s << 13, s ^= s >> 17, s ^= s << 5, s; };
  for (int trial = 0; trial < 30; ++trial) {
    stroke::StrokeStore store;
    ASSERT_TRUE(store.NewStroke());
    const int width = 1 + trial % 5;
    store.Header(1) = {gfx::clBlack, static_cast<std::uint8_t>(width), static_cast<int>(next() % 1600) - 400,
                       static_cast<int>(next() % 1000) - 250};
    const int codes = 1 + static_cast<int>(next() % 600);
    int heading = static_cast<int>(next() % 8);
    for (int i = 0; i < codes; ++i) {
      const std::uint32_t r = next() % 16;  // mostly on, sometimes any direction
      if (r < 4) heading = static_cast<int>(next() % 8);
      else if (r < 7) heading = (heading + (r == 4 ? 1 : 7)) % 8;
      store.AddCode(heading);
    }
    store.FinishStroke();
    const double off = width % 2 ? 0.5 : 0.0;
    std::vector<P> centres{{store.Header(1).StartX + off, store.Header(1).StartY + off}};
    for (int i = 0; i < store.Count(1); ++i)
      for (int k = store.Code(1, i) & 8 ? 2 : 1; k > 0; --k)
        centres.push_back({centres.back().x + kDirs[store.Code(1, i) & 7].x,
                           centres.back().y + kDirs[store.Code(1, i) & 7].y});
    SCOPED_TRACE("trial " + std::to_string(trial));
    ExpectClose(centres, picture::SmoothPathData(picture::FitStroke(store, 1)));
  }
}

}  // namespace
