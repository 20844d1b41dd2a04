#include "picture/curve_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "gfx/unit_steps.h"
#include "picture/cubic_fit.h"
#include "picture/path_data.h"
#include "picture/path_geometry.h"

namespace picture {

namespace {

// Corners are measured between the chords to the centres this many steps
// either side: far enough to see past the staircase of a one-pixel path
// (single steps turn by 45 degrees on any slope), near enough to keep a
// written character's short strokes apart.
constexpr int kCornerReach = 6;
constexpr int kCornerLeast = 2;          // nearer a stroke's end than this: no corner
constexpr double kCornerCos = 0.5735764363510461;  // cos 55 degrees: turns sharper than that
// A corner turns within a short distance, not along an arc: over half the
// reach it turns by at least kCornerShort of its turn over the whole reach
// (along an arc, by about half: the turn grows with the reach), and half the
// reach before and after it the turn over the whole reach has fallen to at
// most kCornerPeak of its own (at a corner between straight arms, to about
// half; along an arc it stays). Drawn corners measure 0.86-1 and 0.50-0.66,
// traced circles of radius 3-8 at most 0.80 and at least 0.76.
constexpr double kCornerShort = 0.72;
constexpr double kCornerPeak = 0.72;
// A stroke whose last centre is its first or a step from it, with at least
// this many steps (a circle of radius 2 takes 12), is a loop: fitted round
// through the point where its ends meet.
constexpr int kLeastLoop = 12;
// Smoothing shrinks a circle of radius r by about 1.5 / r px: loops of fewer
// steps than this (a circle of radius 15) lose more than 0.1 px and are
// smoothed with the means regrown (Smooth).
constexpr int kTightLoop = 96;
// The fit's path data may exceed the exact runs' by this share and these
// bytes before the exact runs are written instead (Thrifty); the bytes are
// about two cubics, what the smallest loops' curves take beyond their runs.
constexpr double kThriftShare = 1.05;
constexpr double kThriftSlack = 48;
constexpr int kEndTangentReach = 5;      // steps from a stretch's end to its end tangent
constexpr int kSmoothReach = 3;          // steps either side averaged before fitting
// Smoothing moves a point at most this far (px), so that any smoothed point
// can end a piece: a line between two of them stays this close to the step
// between their centres. A one-pixel zigzag smooths by 0.5 px.
constexpr double kMostMoved = 0.55;

// The angle in radians between the chords a-b and b-c; pi where one has length zero.
double Turn(PathPoint a, PathPoint b, PathPoint c) {
  const PathPoint u = b - a, v = c - b;
  const double lu = Length(u), lv = Length(v);
  return lu > 0 && lv > 0 ? std::acos(std::clamp(Dot(u, v) / (lu * lv), -1.0, 1.0)) : std::acos(-1.0);
}

// Stage 1: the centres where the path turns sharply. The turn at centre i is
// the angle between the chords from i - k to i and from i to i + k; a corner
// is a turn sharper than the threshold that is the sharpest within k either
// side (the first of equals) and turns within a short distance (kCornerShort,
// kCornerPeak). A path that turns back on itself has a chord of
// length zero there: that is a corner too. Open (`closed` false): the
// centres p, the ends kept as corners. Closed: p[n] is p[0] and the chords
// run on round the joint; the corners in [0, n). Linear in the centres.
std::vector<int> Corners(const std::vector<PathPoint>& p, bool closed) {
  const int n = static_cast<int>(p.size()) - (closed ? 1 : 0);
  auto at = [&](int i) -> PathPoint { return p[closed ? (i % n + n) % n : i]; };
  const int from = closed ? 0 : kCornerLeast, to = closed ? n : n - kCornerLeast;  // to: past the last
  std::vector<double> cosTurn(p.size(), 1.0);
  std::vector<int> reach(p.size(), 0);
  for (int i = from; i < to; ++i) {
    const int k = closed ? std::min(kCornerReach, (n - 1) / 2) : std::min({kCornerReach, i, n - 1 - i});
    const PathPoint a = at(i) - at(i - k), b = at(i + k) - at(i);
    const double la = Length(a), lb = Length(b);
    cosTurn[i] = la > 0 && lb > 0 ? Dot(a, b) / (la * lb) : -1.0;
    reach[i] = k;
  }
  std::vector<int> corners;
  if (!closed) corners.push_back(0);
  for (int i = from; i < to; ++i) {
    if (cosTurn[i] >= kCornerCos) continue;
    bool sharpest = true;
    for (int j = i - reach[i]; j <= i + reach[i] && sharpest; ++j) {
      const int w = closed ? (j % n + n) % n : j;
      if (w < 0 || w >= n || w == i) continue;
      if (cosTurn[w] < cosTurn[i] || (cosTurn[w] == cosTurn[i] && w < i)) sharpest = false;
    }
    if (!sharpest || (!corners.empty() && i <= corners.back())) continue;
    const int h = (reach[i] + 1) / 2;
    const double turn = std::acos(std::max(-1.0, cosTurn[i]));
    auto turnAt = [&](int j) {  // the turn over the whole reach at centre j; none beyond an open end
      const int w = closed ? (j % n + n) % n : j;
      return w < 0 || w >= n ? 0.0 : std::acos(std::clamp(cosTurn[w], -1.0, 1.0));
    };
    const bool concentrated = cosTurn[i] <= -1.0 ||  // turned right back: a corner however it got there
                              (Turn(at(i - h), at(i), at(i + h)) >= kCornerShort * turn &&
                               std::max(turnAt(i - h), turnAt(i + h)) <= kCornerPeak * turn);
    if (concentrated) corners.push_back(i);
  }
  if (!closed && n > 1) corners.push_back(n - 1);
  return corners;
}

// The direction from p[from] towards p[to], or the nearest nonzero one short of it.
PathPoint Towards(const std::vector<PathPoint>& p, int from, int to) {
  const int dir = to > from ? 1 : -1;
  for (int j = to; j != from; j -= dir) {
    const PathPoint t = Unit(p[j] - p[from]);
    if (t.x != 0 || t.y != 0) return dir > 0 ? t : -1.0 * t;
  }
  return {};
}

// Whether every centre of p[lo..hi] lies within tol of the chord p[lo]-p[hi]
// (the chord is then within tol of the polyline too: the polyline is
// continuous and runs from one end of the chord to the other).
bool Straight(const std::vector<PathPoint>& p, int lo, int hi, double tol) {
  for (int i = lo + 1; i < hi; ++i)
    if (SegmentDistance2(p[i], p[lo], p[hi]) > tol * tol) return false;
  return true;
}

// The weighted mean of a[i] and its neighbours up to kSmoothReach away within
// lo..hi (weights falling off linearly).
PathPoint Mean(const std::vector<PathPoint>& a, int lo, int hi, int i) {
  PathPoint sum{};
  double weights = 0;
  if (i - kSmoothReach >= lo && i + kSmoothReach <= hi) {  // the whole reach (a fixed loop, unrolled)
    for (int k = -kSmoothReach; k <= kSmoothReach; ++k)
      sum = sum + static_cast<double>(kSmoothReach + 1 - std::abs(k)) * a[i + k];
    weights = (kSmoothReach + 1) * (kSmoothReach + 1);
  } else {
    for (int j = std::max(lo, i - kSmoothReach); j <= std::min(hi, i + kSmoothReach); ++j) {
      const double w = kSmoothReach + 1 - std::abs(i - j);
      sum = sum + w * a[j];
      weights += w;
    }
  }
  return (1 / weights) * sum;
}

// p[lo..hi] with each inner point replaced by its Mean, the ends kept: the
// staircase of a one-pixel path averages out while a circle of radius 20
// shrinks by less than 0.1 px. With `regrow`, the means are moved out again
// by what a second mean would shrink them (m + (m - mean of m)), which takes
// the shrinking from about 0.45 px to under 0.1 on a circle of radius 3 while
// the staircase stays averaged out (though more of a tremor stays); tight
// loops use it.
// A point moved more than kMostMoved (on a jagged path) stays where it is,
// so that every smoothed point can end a piece.
void Smooth(const std::vector<PathPoint>& p, int lo, int hi, std::vector<PathPoint>& q, bool regrow = false) {
  std::vector<PathPoint> mean;
  if (regrow) {
    mean.assign(p.begin() + lo, p.begin() + hi + 1);  // mean[i - lo]
    for (int i = lo + 1; i < hi; ++i) mean[i - lo] = Mean(p, lo, hi, i);
  }
  q[lo] = p[lo];
  q[hi] = p[hi];
  for (int i = lo + 1; i < hi; ++i) {
    if (regrow) {
      const PathPoint m = mean[i - lo];
      q[i] = m + (m - Mean(mean, 0, hi - lo, i - lo));
    } else {
      q[i] = Mean(p, lo, hi, i);
    }
    const PathPoint moved = q[i] - p[i];
    if (Dot(moved, moved) > kMostMoved * kMostMoved) q[i] = p[i];
  }
}

// Straight lines for p[lo..hi] when the centres lie within tol of one chord,
// allowing up to two single steps at either end before or after it (the
// diagonal step where a drawn corner was folded); false, adding nothing, when not.
bool StraightLines(const std::vector<PathPoint>& p, int lo, int hi, double tol, std::vector<PathPiece>& out) {
  constexpr int kTrims[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}, {2, 1}, {1, 2}, {2, 2}};
  for (const auto& trim : kTrims) {
    const int a = lo + trim[0], b = hi - trim[1];
    if ((trim[0] || trim[1]) && b - a < 4) break;
    if (!Straight(p, a, b, tol)) continue;
    for (int i = lo + 1; i <= a; ++i) out.push_back({false, {}, {}, p[i]});
    out.push_back({false, {}, {}, p[b]});
    for (int i = b + 1; i <= hi; ++i) out.push_back({false, {}, {}, p[i]});
    return true;
  }
  return false;
}

// The raw end p[end] moved across the path onto the line through the
// smoothed q[next] along q[next] -> q[far]: along the path it stays put.
// Moved no more than kMostMoved that way.
PathPoint OntoCurve(const std::vector<PathPoint>& p, const std::vector<PathPoint>& q, int end, int next, int far) {
  const PathPoint t = Unit(q[far] - q[next]);
  if (far == next || (t.x == 0 && t.y == 0)) return p[end];
  const PathPoint moved = q[next] + Dot(p[end] - q[next], t) * t;
  const double by = Length(moved - p[end]);
  return by <= kMostMoved ? moved : p[end] + (kMostMoved / by) * (moved - p[end]);
}

bool Same(PathPoint a, PathPoint b) { return a.x == b.x && a.y == b.y; }

// Whether the stroke through the centres comes back to where it started: its
// last centre its first, or one step from it with that closing step turning
// by at most 45 degrees from the step before it and the one after (no hook
// beside the start), after at least kLeastLoop steps.
bool Closes(const std::vector<PathPoint>& c) {
  const int n = static_cast<int>(c.size());
  if (n <= kLeastLoop) return false;
  const PathPoint gap = c.front() - c.back();
  if (std::abs(gap.x) > 1 || std::abs(gap.y) > 1) return false;
  if (Same(c.front(), c.back())) return true;
  auto gentle = [](PathPoint a, PathPoint b) { return Dot(a, b) > 0.7 * Length(a) * Length(b); };  // under 45.6 degrees
  return gentle(c[n - 1] - c[n - 2], gap) && gentle(gap, c[1] - c[0]);
}

// A stroke that closes, fitted as a loop: its centres as a cycle p[0..n]
// (p[n] = p[0], the closing step added when the end is a step short), the
// stretch through the joint smoothed as one and crossed along one tangent, so
// that the path ends exactly where it starts, without a point there (its round
// caps then lie inside its own stroke). False, adding nothing, when the stroke
// does not close or turns sharply at the joint: its ends are then free ends.
bool FitLoop(const std::vector<PathPoint>& centres, FittedPath& path) {
  if (!Closes(centres)) return false;
  std::vector<PathPoint> p(centres);
  if (!Same(p.back(), p.front())) p.push_back(p.front());
  const int n = static_cast<int>(p.size()) - 1;
  const std::vector<int> corners = Corners(p, true);
  if (!corners.empty() && (corners.front() <= kCornerLeast || corners.back() >= n - kCornerLeast)) return false;
  // The stretch through the joint, from the last corner round to the first
  // (without corners: the whole cycle and kSmoothReach beyond either side),
  // smoothed in one piece.
  const int from = corners.empty() ? -kSmoothReach : corners.back() - n;
  const int to = corners.empty() ? n + kSmoothReach : corners.front();
  std::vector<PathPoint> around, q(p.size());
  for (int j = from; j <= to; ++j) around.push_back(p[(j % n + n) % n]);
  std::vector<PathPoint> smoothed(around.size());
  const bool tight = n < kTightLoop;
  Smooth(around, 0, to - from, smoothed, tight);
  for (int j = corners.empty() ? 0 : from; j <= (corners.empty() ? n - 1 : to); ++j)
    q[(j % n + n) % n] = smoothed[j - from];
  q[n] = q[0];
  const int reach = corners.empty() ? std::min(kEndTangentReach, n / 2)
                                    : std::min({kEndTangentReach, corners.front(), n - corners.back()});
  const PathPoint tangent = Unit(q[reach] - q[n - reach]);
  if (tangent.x == 0 && tangent.y == 0) return false;

  const FitTolerance tolerance;
  path.start = q[0];
  std::vector<int> bounds{0};
  bounds.insert(bounds.end(), corners.begin(), corners.end());
  bounds.push_back(n);
  for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
    const int lo = bounds[k], hi = bounds[k + 1];
    if (StraightLines(p, lo, hi, tolerance.points, path.pieces)) continue;
    if (lo != 0 && hi != n) Smooth(p, lo, hi, q, tight);  // the joint's stretch is smoothed already
    const PathPoint t0 = lo == 0 ? tangent : Towards(q, lo, std::min(hi, lo + kEndTangentReach));
    const PathPoint t1 = hi == n ? tangent : Towards(q, hi, std::max(lo, hi - kEndTangentReach));
    FitCubics(p, q, lo, hi, t0, t1, tolerance, path.pieces);
  }
  path.pieces.back().end = path.start;  // lines end on p[n]: moved onto the joint, less than kMostMoved
  return true;
}

// Straight lines through the centres where their direction changes: the
// exact path, as the exact export writes it.
FittedPath ExactRuns(const std::vector<PathPoint>& c) {
  FittedPath path{c.front(), {}};
  for (std::size_t i = 1; i < c.size(); ++i)
    if (i + 1 == c.size() || !Same(c[i] - c[i - 1], c[i + 1] - c[i])) path.pieces.push_back({false, {}, {}, c[i]});
  return path;
}

// Stage 3: the fitted path, or the exact runs through the centres where the
// fit would write more than kThriftShare of their path data and kThriftSlack
// bytes besides: on a noise-like stroke no curve shortens anything, while a
// tiny loop's few runs are cheap and its curve is worth a few bytes more.
FittedPath Thrifty(const std::vector<PathPoint>& centres, FittedPath fitted) {
  FittedPath exact = ExactRuns(centres);
  const double exactBytes = static_cast<double>(SmoothPathDataSize(exact, SIZE_MAX));
  const auto most = static_cast<std::size_t>(kThriftShare * exactBytes + kThriftSlack);
  return SmoothPathDataSize(fitted, most) > most ? std::move(exact) : std::move(fitted);
}

}  // namespace

std::vector<PathPoint> StepCentres(const stroke::StrokeStore& store, int slot) {
  std::vector<PathPoint> centres;
  if (!store.HasBlock(slot)) return centres;
  const stroke::StrokeHeader& h = store.Header(slot);
  const double offset = h.PenWidth % 2 != 0 ? 0.5 : 0.0;
  double x = h.StartX, y = h.StartY;
  centres.reserve(2 * static_cast<std::size_t>(store.Count(slot)) + 1);
  centres.push_back({x + offset, y + offset});
  for (int i = 0; i < store.Count(slot); ++i) {
    const int code = store.Code(slot, i);
    for (int t = code & 8 ? 2 : 1; t > 0; --t) {
      x += gfx::kUnitSteps[code & 7].x;
      y += gfx::kUnitSteps[code & 7].y;
      centres.push_back({x + offset, y + offset});
    }
  }
  return centres;
}

FittedPath FitCentres(const std::vector<PathPoint>& centres) {
  FittedPath path;
  if (centres.empty()) return path;
  path.start = centres.front();
  // A stroke that closes: stages 1 and 2 round the cycle of its centres.
  if (FitLoop(centres, path)) return Thrifty(centres, std::move(path));
  const FitTolerance tolerance;
  const std::vector<int> corners = Corners(centres, false);
  const int last = static_cast<int>(centres.size()) - 1;
  std::vector<PathPoint> smooth(centres.size());
  // Stage 2: each stretch between corners is a straight line when it is
  // straight enough, else smoothed and fitted with cubics along the tangents
  // at its ends.
  for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
    const int lo = corners[k], hi = corners[k + 1];
    if (StraightLines(centres, lo, hi, tolerance.points, path.pieces)) continue;
    Smooth(centres, lo, hi, smooth);
    // A stroke's own ends sit on the smoothed curve across the path, where
    // the staircase left them, so the curve does not hook to reach them.
    if (lo == 0) path.start = smooth[0] = OntoCurve(centres, smooth, 0, 1, std::min(hi, kEndTangentReach));
    if (hi == last) smooth[hi] = OntoCurve(centres, smooth, hi, hi - 1, std::max(lo, hi - kEndTangentReach));
    const PathPoint t0 = Towards(smooth, lo, std::min(hi, lo + kEndTangentReach));
    const PathPoint t1 = Towards(smooth, hi, std::max(lo, hi - kEndTangentReach));
    FitCubics(centres, smooth, lo, hi, t0, t1, tolerance, path.pieces);
  }
  return Thrifty(centres, std::move(path));
}

FittedPath FitStroke(const stroke::StrokeStore& store, int slot) { return FitCentres(StepCentres(store, slot)); }

}  // namespace picture
