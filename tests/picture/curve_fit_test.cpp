// Fitted strokes against the exact path through their step centres: the
// distances both ways (on the written path data, read back), corners kept,
// no staircase on smooth shapes, the size against the exact path data, and
// the same bytes every time.
#include "picture/curve_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "picture/cubic_fit.h"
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

// A circle the written curve must keep to: every point of it within
// kRoundness of the radius (the centres themselves lie up to 0.71 px off it,
// the pixels they round to).
struct Round {
  double cx = 0, cy = 0, r = 0;  // in pixels; r = 0: no circle
};
constexpr double kRoundness = 1.0;

struct Case {
  const char* name;
  Pixels pixels;
  bool smooth;                       // drawn with no sharp turn: no staircase along the written curve
  std::vector<gfx::TPoint> corners;  // interior corners that must end a piece
  double maxBytes;                   // smooth path data / exact path data
  Round round{};                     // a circle drawn: the curve keeps to it
  int pieceCorners = -1;             // the joins of pieces that turn sharply (-1: not counted)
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

// A zigzag of 60 teeth, each three diagonal steps up or down: every stretch
// between its corners is a short straight line.
Pixels Zigzag() {
  std::vector<gfx::TPoint> corners{{100, 300}};
  for (int i = 0; i < 60; ++i) corners.push_back({corners.back().x + 3, 300 + (i % 2 ? 0 : -3)});
  return shapes::Polyline(corners);
}

// A row of scallops: kScallops arcs of 120 degrees and radius 12 px, each
// bulging 6 px up, joined where the path turns by 120 degrees. Many short
// curved stretches: the fit has some 70 pieces or more before its last
// stretch, so its path data is weighed against the exact runs' on the way,
// and it still writes far less than they do.
constexpr int kScallops = 70;
constexpr double kScallopRadius = 12, kScallopChord = kScallopRadius * 1.7320508075688772;  // r sqrt 3
constexpr gfx::TPoint kScallopsFrom{20, 200};
Pixels Scallops() {
  return shapes::Trace(
      [](double t) {
        const int i = std::min(kScallops - 1, static_cast<int>(t * kScallops));
        const double a = shapes::kPi * (5.0 / 6 - 2.0 / 3 * (t * kScallops - i));  // 150 down to 30 degrees
        const double cx = kScallopsFrom.x + kScallopChord * (i + 0.5), cy = kScallopsFrom.y + kScallopRadius / 2;
        return shapes::Point{cx + kScallopRadius * std::cos(a), cy - kScallopRadius * std::sin(a)};
      },
      300 * kScallops);
}

// Where the scallops meet, rounded to pixels as the trace rounds them.
std::vector<gfx::TPoint> ScallopJoins() {
  std::vector<gfx::TPoint> joins;
  for (int i = 1; i < kScallops; ++i)
    joins.push_back(shapes::Nearest(kScallopsFrom.x + kScallopChord * i, kScallopsFrom.y));
  return joins;
}

// A circle of radius r about (cx, cy), traced pixel by pixel from its
// rightmost point round and back to it (the last pixel is the first).
Case Loop(const char* name, double cx, double cy, double r, double maxBytes) {
  return {name, shapes::Trace(shapes::Circle(cx, cy, r)), true, {}, maxBytes, {cx, cy, r}, 0};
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
       {{200, 100}, {200, 200}, {100, 200}}, 1.0, {}, 4},  // three inside, one where the ends meet
      {"letter L", Polyline({{50, 40}, {52, 140}, {110, 138}}), false, {{52, 140}}, 1.0, {}, 1},
      {"letter Z", Polyline({{50, 40}, {120, 42}, {48, 130}, {122, 128}}), false, {{120, 42}, {48, 130}}, 1.0,
       {}, 2},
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
      {"longest", LongWalk(), false, {}, 1.05},
      // Small loops: the loop of a written o, e or a, a dot drawn as a circle.
      // No corner and no point where the ends meet; a few bytes more than the
      // exact runs of the smallest, whose runs are one or two steps long.
      Loop("loop r3", 100, 100, 3, 1.2),
      Loop("loop r3.5 off the grid", 200.3, 99.8, 3.5, 1.2),
      Loop("loop r4", 300, 100, 4, 1.2),
      Loop("loop r5 off the grid", 400.4, 100.3, 5, 1.1),
      Loop("loop r6", 500, 100, 6, 1.0),
      Loop("loop r7 off the grid", 600.3, 99.8, 7, 1.0),
      Loop("loop r8", 700, 100, 8, 1.0),
      Loop("loop r10", 100, 300, 10, 0.5),
      Loop("loop r12 off the grid", 300.2, 300.4, 12, 0.5),
      Loop("loop r14", 500, 300, 14, 0.5),
      // A circle of radius 12 drawn with the mouse, closed where it started.
      {"mouse loop r12", Mouse(Circle(300, 200, 12), 4, 0.0, 16), true, {}, 0.6, {300, 200, 12}, 0},
      // One loop and a bit more, open: the loop of a written e.
      {"open loop r5", Trace([](double t) { return shapes::Circle(150, 150, 5)(1.3 * t); }), true, {}, 1.0,
       {150, 150, 5}, 0},
      // Drawn as one closed stroke from the middle of a side: four corners,
      // the joint on the side smooth.
      {"square from a side", Polyline({{150, 100}, {200, 100}, {200, 150}, {100, 150}, {100, 100}, {150, 100}}),
       false, {{200, 100}, {200, 150}, {100, 150}, {100, 100}}, 1.0, {}, 4},
      {"letter V", Polyline({{50, 40}, {70, 100}, {90, 40}}), false, {{70, 100}}, 1.0, {}, 1},
      {"letter N", Polyline({{40, 100}, {40, 40}, {75, 100}, {75, 40}}), false, {{40, 40}, {75, 100}}, 1.0, {}, 2},
      {"figure 4", Polyline({{70, 40}, {40, 90}, {85, 90}}), false, {{40, 90}}, 1.0, {}, 1},
      // Noise and a zigzag: no curve saves anything, so the path data is
      // the exact runs' (never more than 5 % over the exact path data).
      {"random walk", RandomWalk(stroke::MaxCodes, 99, {400, 250}), false, {}, 1.05},
      // The fit, one or two cubics an arc, writes well under 0.8 of the exact
      // path data; the exact runs (about 10 an arc) would write over 0.9.
      {"scallops", Scallops(), false, ScallopJoins(), 0.8, {}, kScallops - 1},
      {"zigzag", Zigzag(), false, {}, 1.05},
  };
}

// The fitted path's direction between samples 0.5 px apart along it: the
// largest turn in degrees from one such chord to the next, and the largest
// change of that turn from one chord to the next (a kink however tight the
// curve: along a circle of radius 3 every chord turns by 9.5 degrees).
struct Turns {
  double worst = 0, worstJump = 0;
};
Turns WorstTurn(const std::vector<P>& fine) {
  std::vector<P> even{fine.front()};
  double since = 0;
  for (std::size_t i = 1; i < fine.size(); ++i) {
    since += std::hypot(fine[i].x - fine[i - 1].x, fine[i].y - fine[i - 1].y);
    if (since >= 0.5) even.push_back(fine[i]), since = 0;
  }
  Turns t;
  double before = -1;
  for (std::size_t i = 2; i < even.size(); ++i) {
    const double a = std::atan2(even[i - 1].y - even[i - 2].y, even[i - 1].x - even[i - 2].x);
    const double b = std::atan2(even[i].y - even[i - 1].y, even[i].x - even[i - 1].x);
    double d = std::abs(b - a) * 180 / shapes::kPi;
    if (d > 180) d = 360 - d;
    t.worst = std::max(t.worst, d);
    if (before >= 0) t.worstJump = std::max(t.worstJump, std::abs(d - before));
    before = d;
  }
  return t;
}

// The turns in degrees where the fitted pieces meet: between the direction in
// which one piece arrives and the next leaves (a cubic along its handles, a
// line along itself), and where a path that ends on its start closes.
std::vector<double> JoinTurns(const picture::FittedPath& path) {
  struct Dir {
    double x, y;
  };
  auto unit = [](double x, double y) {
    const double l = std::hypot(x, y);
    return l > 0 ? Dir{x / l, y / l} : Dir{0, 0};
  };
  std::vector<Dir> leaves, arrives;
  picture::PathPoint from = path.start;
  for (const picture::PathPiece& p : path.pieces) {
    const picture::PathPoint a = p.cubic ? p.c1 : p.end, b = p.cubic ? p.c2 : from;
    leaves.push_back(unit(a.x - from.x, a.y - from.y));
    arrives.push_back(unit(p.end.x - b.x, p.end.y - b.y));
    from = p.end;
  }
  auto turn = [](Dir u, Dir v) { return std::acos(std::clamp(u.x * v.x + u.y * v.y, -1.0, 1.0)) * 180 / shapes::kPi; };
  std::vector<double> turns;
  for (std::size_t i = 1; i < leaves.size(); ++i) turns.push_back(turn(arrives[i - 1], leaves[i]));
  if (leaves.size() > 1 && from.x == path.start.x && from.y == path.start.y)
    turns.push_back(turn(arrives.back(), leaves.front()));
  return turns;
}

// The corners where the fitted pieces meet: joins that turn by more than 3
// degrees, those no more than 2 px apart along the path taken together (a
// drawn corner folds into two turns of 45 degrees around a diagonal step),
// each group turning by more than 30 degrees in all. A join that turns by
// 3-30 degrees on its own is neither smooth nor a corner: counted as 100.
int SharpJoins(const picture::FittedPath& path) {
  const std::vector<double> turns = JoinTurns(path);
  std::vector<double> lengths;  // the chord of each piece
  picture::PathPoint from = path.start;
  for (const picture::PathPiece& p : path.pieces) {
    lengths.push_back(std::hypot(p.end.x - from.x, p.end.y - from.y));
    from = p.end;
  }
  int corners = 0;
  double group = 0;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    if (turns[i] <= 3) continue;
    group += turns[i];
    // Join i sits after piece i; the next join follows piece i + 1 (round to the first when closing).
    const bool nextNear = i + 1 < turns.size() && turns[i + 1] > 3 && i + 1 < lengths.size() && lengths[i + 1] <= 2;
    if (nextNear) continue;
    corners += group > 30 ? 1 : 100;
    group = 0;
  }
  return corners;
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
      // Smooth: no staircase, the written curve turning between chords half
      // a pixel apart by no more than 3 degrees; a small circle's curve
      // turns more, but never by 5 degrees more than at the chord before (a
      // cubic's bend varies a little along it; a kink jumps).
      if (c.smooth) {
        const Turns turns = WorstTurn(pathcheck::Samples(written.pieces, written.start, 0.02));
        if (c.round.r > 0)
          EXPECT_LE(turns.worstJump, 5.0);
        else
          EXPECT_LE(turns.worst, 3.0);
      }
      if (c.round.r > 0) {
        double worst = 0;
        for (P q : pathcheck::Samples(written.pieces, written.start, 0.05))
          worst = std::max(worst, std::abs(std::hypot(q.x - (c.round.cx + off), q.y - (c.round.cy + off)) - c.round.r));
        EXPECT_LE(worst, kRoundness) << "off the circle";
      }
      // Corners: sharp turns where pieces meet, and only there; elsewhere the
      // pieces meet along one tangent.
      if (c.pieceCorners >= 0) {
        EXPECT_EQ(SharpJoins(fitted), c.pieceCorners) << picture::SmoothPathData(fitted).substr(0, 300);
      }
      EXPECT_LE(static_cast<double>(data.size()) / pathcheck::ExactBytes(c.pixels, width), c.maxBytes);
    }
  }
}

// A stretch whose last step no cubic fits between its fixed tangents ends in
// a straight line to its last point, read from nothing beyond it (the points
// are held in vectors of their own size, so an overread shows under the
// address sanitizer). The step runs diagonally from p; the smoothed points sit
// 0.55 px to one side of it, and both tangents point across it to that side,
// so that a cubic with handles of a third of the chord bulges 0.55 + 0.25 x
// 1.41 = 0.90 px from the step, beyond the curve's 0.85.
TEST(CubicFit, ALastStepNoCubicFitsBecomesALine) {
  using picture::PathPoint;
  const double a = 0.55 / std::sqrt(2.0);  // 0.55 px across the diagonal step
  const PathPoint unitAcross{1 / std::sqrt(2.0), -1 / std::sqrt(2.0)};
  const PathPoint back{-unitAcross.x, -unitAcross.y};
  struct StepCase {
    const char* name;
    std::vector<PathPoint> p, q;
    int lo, hi;
  } cases[] = {
      {"a stretch of one step", {{10.5, 10.5}, {11.5, 11.5}}, {{10.5 + a, 10.5 - a}, {11.5 + a, 11.5 - a}}, 0, 1},
      {"the last step of a longer stretch",
       {{7.5, 10.5}, {8.5, 10.5}, {9.5, 10.5}, {10.5, 10.5}, {11.5, 11.5}},
       {{7.5, 10.5}, {8.5, 10.5}, {9.5, 10.5}, {10.5 + a, 10.5 - a}, {11.5 + a, 11.5 - a}}, 3, 4},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<picture::PathPiece> out;
    picture::FitCubics(c.p, c.q, c.lo, c.hi, unitAcross, back, picture::FitTolerance{}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FALSE(out[0].cubic);
    EXPECT_EQ(out[0].end.x, c.q[c.hi].x);
    EXPECT_EQ(out[0].end.y, c.q[c.hi].y);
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
