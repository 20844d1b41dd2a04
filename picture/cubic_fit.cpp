#include "picture/cubic_fit.h"

#include <algorithm>
#include <cmath>

#include "picture/path_geometry.h"

namespace picture {

namespace {

// The pieces and where they join. Figures of path data below are for the
// smooth shapes of the curve fit tests and the curves bench (pens 1-3), times
// for the bench's worst case.
// Steps either side of a join whose chord is the tangent there, the corner
// test's reach: across 12 steps a one-pixel path's staircase (every centre
// within 0.5 px of the line drawn) tilts the chord by under 5 degrees.
// (4 writes 8 % more bytes, 8 writes 1 % fewer.)
constexpr int kTangentReach = 6;
// Steps of the first length tried for a piece, before doubling: 4 writes
// 0.1 % more bytes, 16 writes 1 % more, neither in less time.
constexpr int kFirstReach = 8;
// A last piece of fewer steps than this, between two fixed tangents, would
// wiggle: a few shorter pieces before it are tried, kShorterStep steps shorter
// each time, kShorterTries of them, so that the last one is longer.
constexpr int kLeastLastPiece = 8;
constexpr int kShorterStep = 4;
constexpr int kShorterTries = 4;

// The least-squares handles (px along the tangents). Beyond kMostHandleChords
// chords plus kMostHandlePx, or under kLeastHandle of the chord (zero or
// backwards), a handle is taken for a failed solve (nearly singular, or
// tangents that do not suit the points) rather than the points' shape (a
// handle four chords long carries the curve past its far end and back); both
// handles then fall back to a third of the chord. The
// path data is as long with a bound of 2 or 100 chords, or of no least handle.
constexpr double kMostHandleChords = 4;
constexpr double kMostHandlePx = 4;
constexpr double kLeastHandle = 1e-3;
// The 2 x 2 system is singular when its determinant is below this share of
// the product of its diagonal, far above rounding errors (about 1e-16);
// kLeastDiagonal keeps that test false when the diagonal is zero (two points).
constexpr double kSingular = 1e-12;
constexpr double kLeastDiagonal = 1e-300;

// Newton reparametrisation.
// Rounds of Newton steps and refits before a length is given up: 2 writes
// 2 % more bytes in 15 % less time, 8 writes 1 % fewer in 5-10 % more.
constexpr int kNewtonRounds = 4;
// Fits whose worst point error is up to this many times the points'
// tolerance try Newton steps; farther ones are given up at once: 2 writes
// 3 % more bytes in 15 % less time, 8 writes 0.1 % fewer.
constexpr double kNewtonWindow = 4;
// The rounds go on while each cuts the worst point error below this share of
// the error before: a round that gains under 3 % has stalled. 0.9 writes 2 %
// more bytes in 15 % less time; 1.0 (any gain) 0.3 % fewer in 5 % more.
constexpr double kNewtonGain = 0.97;
// A parameter is left as it is where Newton's denominator (px^2 per unit t^2)
// is below this: the squared distance is not convex there, and the step
// would be unbounded or head away from the nearest point.
constexpr double kLeastNewtonDenominator = 1e-12;

// The curve's distance from the polyline, sampled.
constexpr double kSampleSpacing = 1.0;  // px of curve between samples at most
constexpr double kLeastSpacing = 0.05;  // and at least: the most a point between samples may stray beyond the tolerance
// Segments either side of a sample's own one that it is measured against:
// where a curve crosses a bend of the polyline its nearest segment may be a
// neighbour's; a narrower window can only overstate the distance.
constexpr int kSampleWindow = 3;
// The least speed (px per unit t) a curve is taken to have, so that a curve
// of length zero has a finite sample step.
constexpr double kLeastSpeed = 1e-9;

// Chord-length parameters in [0, 1] of the points first..last, from the
// length of the polyline up to each point (along[i - base]).
void ChordLengths(const std::vector<double>& along, int base, int first, int last, std::vector<double>& u) {
  u.resize(static_cast<std::size_t>(last - first + 1));
  const double from = along[first - base], total = along[last - base] - from;
  for (int i = first; i <= last; ++i) u[i - first] = total > 0 ? (along[i - base] - from) / total : 0;
}

// Schneider's least-squares cubic: the one from p[first] to p[last] along the
// tangents whose handle lengths minimise the squared distances of the points
// from it at their parameters, a 2 x 2 linear system; linear in the points.
// Handles too short, negative or too long fall back to a third of the chord,
// so neither is ever longer than kMostHandleChords chords plus kMostHandlePx.
Cubic LeastSquares(const std::vector<PathPoint>& p, int first, int last, const std::vector<double>& u,
                   PathPoint t0, PathPoint t1) {
  const PathPoint p0 = p[first], p3 = p[last];
  // The tangents come out of the sums: only the Bernstein weights are summed.
  double b11 = 0, b12 = 0, b22 = 0;
  PathPoint r1{}, r2{};
  for (int i = first; i <= last; ++i) {
    const double t = u[i - first], s = 1 - t, st = s * t;
    const double b1 = 3 * st * s, b2 = 3 * st * t, b3 = t * t * t, b01 = 1 - b2 - b3;
    b11 += b1 * b1;
    b12 += b1 * b2;
    b22 += b2 * b2;
    const PathPoint r = p[i] - (b01 * p0 + (b2 + b3) * p3);
    r1 = r1 + b1 * r;
    r2 = r2 + b2 * r;
  }
  const double c00 = b11 * Dot(t0, t0), c01 = -b12 * Dot(t0, t1), c11 = b22 * Dot(t1, t1);
  const double x0 = Dot(t0, r1), x1 = -Dot(t1, r2);
  const double chord = Length(p3 - p0);
  const double det = c00 * c11 - c01 * c01;
  double alpha0 = 0, alpha1 = 0;
  if (std::abs(det) > kSingular * (c00 * c11 + kLeastDiagonal)) {
    alpha0 = (x0 * c11 - x1 * c01) / det;
    alpha1 = (c00 * x1 - c01 * x0) / det;
  }
  const double least = kLeastHandle * chord, most = kMostHandleChords * chord + kMostHandlePx;
  if (!(alpha0 > least && alpha1 > least) || alpha0 > most || alpha1 > most)
    alpha0 = alpha1 = chord / 3;
  return {p0, p0 + alpha0 * t0, p3 - alpha1 * t1, p3};
}

// The worst distance of a point from the curve at its parameter (the ends
// too: a piece may end on a smoothed point); once one point is farther than
// `enough`, infinity (the rest are not looked at). The curve's points at
// the parameters are left in onCurve (all of them unless cut short).
double WorstPoint(const std::vector<PathPoint>& p, int first, int last, const std::vector<double>& u,
                  const Cubic& c, double enough, std::vector<PathPoint>& onCurve) {
  const double enough2 = enough * enough;
  onCurve.resize(u.size());
  // The cubic in powers of t: p0 + t (k1 + t (k2 + t k3)).
  const PathPoint k1 = 3.0 * (c.c1 - c.p0), k2 = 3.0 * ((c.c2 - c.c1) - (c.c1 - c.p0)),
                  k3 = (c.p3 - c.p0) - 3.0 * (c.c2 - c.c1);
  double most = 0;
  for (int i = first; i <= last; ++i) {
    const double t = u[i - first];
    const PathPoint at = c.p0 + t * (k1 + t * (k2 + t * k3));
    onCurve[i - first] = at;
    const PathPoint d = at - p[i];
    most = std::max(most, Dot(d, d));
    if (most > enough2) return HUGE_VAL;
  }
  return std::sqrt(most);
}

// Newton reparametrisation: one Newton step per parameter towards the
// nearest point of the curve c, whose points at the parameters are onCurve;
// the ends keep 0 and 1. Linear in the points.
void Reparameterise(const std::vector<PathPoint>& p, int first, int last, std::vector<double>& u,
                    const std::vector<PathPoint>& onCurve, const Cubic& c) {
  // The derivatives in powers of t, once: v = k1 + t (2 k2 + t 3 k3), a = 2 k2 + t 6 k3.
  const PathPoint k1 = 3.0 * (c.c1 - c.p0), k2 = 3.0 * ((c.c2 - c.c1) - (c.c1 - c.p0)),
                  k3 = (c.p3 - c.p0) - 3.0 * (c.c2 - c.c1);
  const PathPoint v2 = 2.0 * k2, v3 = 3.0 * k3, a3 = 6.0 * k3;
  for (int i = first + 1; i < last; ++i) {
    double& t = u[i - first];
    const PathPoint d = onCurve[i - first] - p[i], v = k1 + t * (v2 + t * v3), a = v2 + t * a3;
    const double den = Dot(v, v) + Dot(d, a);
    if (den > kLeastNewtonDenominator) t = std::clamp(t - Dot(d, v) / den, 0.0, 1.0);
  }
}

// Whether the curve's points for t in [a, b] lie within `tol` of the
// polyline, sampled. The distance changes no faster than the curve moves,
// and the curve moves no faster than `speed` px per unit of t, so after a
// sample at distance d the next may be (tol - d) px of curve further on, kept
// between kLeastSpacing and kSampleSpacing px (a point between two samples is
// then at most kLeastSpacing beyond tol). Where the curve bends less than
// `bend` (px per unit of t squared), a longer step of h is tried first: the
// distance from one segment is convex, and the curve strays from its chord
// between two samples by at most h^2 / 8 times `bend`, so the step holds
// when both samples' distances from the first one's nearest segment plus
// that stay within tol; h is chosen so that h^2 / 8 times `bend` is half
// the room left. A sample is measured against the segments up to
// kSampleWindow either side of segment s (the one whose points' parameters
// bound [a, b]), which can only overstate. Every step moves t on by at least
// kLeastSpacing / speed or ends at b: at most (b - a) speed / kLeastSpacing + 1
// samples, each against 2 kSampleWindow + 1 segments at most.
bool SamplesNearPolyline(const std::vector<PathPoint>& p, int first, int last, int s, const Cubic& c,
                         double speed, double bend, double a, double b, double tol) {
  const double least = kLeastSpacing / speed, most = kSampleSpacing / speed;
  const double tol2 = tol * tol;
  const int lo = std::max(first, s - kSampleWindow), hi = std::min(last - 1, s + kSampleWindow);
  double t = a;
  PathPoint at = c.At(t);
  for (;;) {
    // The segment itself first; the wider window only when it misses.
    int nearestSegment = s;
    double nearest2 = SegmentDistance2(at, p[s], p[s + 1]);
    if (nearest2 > tol2)
      for (int k = lo; k <= hi; ++k) {
        const double d2 = SegmentDistance2(at, p[k], p[k + 1]);
        if (d2 < nearest2) nearest2 = d2, nearestSegment = k;
      }
    const double nearest = std::sqrt(nearest2);
    if (nearest > tol) return false;
    if (t >= b) return true;
    const double step = std::clamp((tol - nearest) / speed, least, most);
    const double jump = bend > 0 ? std::sqrt(4 * (tol - nearest) / bend) : b - t;
    if (jump > step) {
      const double next = std::min(b, t + jump), h = next - t;
      const PathPoint there = c.At(next);
      const double away = std::sqrt(SegmentDistance2(there, p[nearestSegment], p[nearestSegment + 1]));
      if (std::max(nearest, away) + h * h / 8 * bend <= tol) {
        t = next;
        at = there;
        continue;
      }
    }
    t = std::min(b, t + step);
    at = c.At(t);
  }
}

// Whether every point of the curve lies within `tol` of the polyline
// p[first..last], given each point's parameter u (u = 0 at first and 1 at
// last). Between parameters u[i] and u[i + 1] the curve strays from the
// straight interpolation of its points there by at most h^2 / 8 times its
// largest second derivative (h = |u[i + 1] - u[i]|; the second derivative is
// linear in t, so largest at t = 0 or 1), and that interpolation stays
// within the larger of the two points' errors of the segment p[i]-p[i + 1].
// Consecutive intervals run from 0 to 1, so they cover the curve. Only an
// interval where that bound exceeds tol is sampled. The speed bound is at
// most 3 (2 kMostHandleChords + 1) chords plus 6 kMostHandlePx px (the
// handles' bound in LeastSquares), which bounds the samples by the piece's
// length: linear in the points, times the samples of intervals that miss.
bool CurveNearPolyline(const std::vector<PathPoint>& p, int first, int last, const std::vector<double>& u,
                       const Cubic& c, double tol) {
  const double speed = 3 * std::max({Length(c.c1 - c.p0), Length(c.c2 - c.c1), Length(c.p3 - c.c2), kLeastSpeed});
  const PathPoint e0 = 6.0 * ((c.c2 - c.c1) - (c.c1 - c.p0)), e1 = 6.0 * ((c.p3 - c.c2) - (c.c2 - c.c1));
  const double bend = std::max(Length(e0), Length(e1));  // the second derivative at its largest
  // Points that all share one parameter (no length between them) cover
  // nothing: the curve is then sampled whole, against the first segments.
  if (u[0] != 0 || u[last - first] != 1)
    return SamplesNearPolyline(p, first, last, first, c, speed, bend, 0, 1, tol);
  auto error2 = [&](int i) {
    const PathPoint d = c.At(u[i - first]) - p[i];
    return Dot(d, d);
  };
  double errorBefore2 = error2(first);
  for (int i = first; i < last; ++i) {
    const double ua = u[i - first], ub = u[i + 1 - first];
    const double errorAfter2 = error2(i + 1);
    const double h = std::abs(ub - ua), room = tol - h * h / 8 * bend;  // left for the points' errors
    if ((room < 0 || std::max(errorBefore2, errorAfter2) > room * room) &&
        !SamplesNearPolyline(p, first, last, i, c, speed, bend, std::min(ua, ub), std::max(ua, ub), tol))
      return false;
    errorBefore2 = errorAfter2;
  }
  return true;
}

// The unit tangent at p[i], lo <= i <= hi: the chord between the points up to
// kTangentReach either side within p[lo..hi] (for a circle's evenly spaced
// points, exact); at an end of lo..hi, the step there (nothing beyond is read).
PathPoint JoinTangent(const std::vector<PathPoint>& p, int lo, int hi, int i) {
  for (int k = std::min({kTangentReach, i - lo, hi - i}); k >= 1; --k) {
    const PathPoint t = Unit(p[i + k] - p[i - k]);
    if (t.x != 0 || t.y != 0) return t;
  }
  return i < hi ? Unit(p[i + 1] - p[i]) : Unit(p[i] - p[i - 1]);
}

struct Span {
  int first, last;
  PathPoint t0, t1;
  bool cubic = false;  // fitted: c holds it; else a straight line
  Cubic c{};
};

// Whether the handles p0-c1 and c2-p3 cross each other: the curve then makes
// a small loop or a cusp between its ends, a kink the tolerance can hide.
bool HandlesCross(const Cubic& c) {
  auto side = [](PathPoint a, PathPoint b, PathPoint q) {  // >0 left of a->b, <0 right
    const PathPoint ab = b - a, aq = q - a;
    return ab.x * aq.y - ab.y * aq.x;
  };
  auto apart = [](double u, double v) { return (u > 0 && v < 0) || (u < 0 && v > 0); };
  return apart(side(c.p0, c.c1, c.c2), side(c.p0, c.c1, c.p3)) && apart(side(c.c2, c.p3, c.p0), side(c.c2, c.p3, c.c1));
}

// Fits s.first..s.last as one cubic along its tangents; true when the points
// keep the tolerance, the handles do not cross and, with `curveToo`, the curve does (s.c then holds it).
// Newton rounds only from an error within kNewtonWindow tolerances, at most
// kNewtonRounds, each while the round before gained (kNewtonGain). Linear in
// the points, times the rounds.
bool TryFit(const std::vector<PathPoint>& p, const std::vector<PathPoint>& q, const std::vector<double>& along,
            int base, Span& s, const FitTolerance& tolerance, bool curveToo, std::vector<double>& u,
            std::vector<PathPoint>& onCurve) {
  ChordLengths(along, base, s.first, s.last, u);
  Cubic c = LeastSquares(q, s.first, s.last, u, s.t0, s.t1);
  const double hopeless = kNewtonWindow * tolerance.points;
  // An error that would both miss the tolerance and end the rounds need not
  // be measured to the end: the first point beyond both decides.
  auto decisive = [&](double before, bool lastRound) {
    return lastRound ? tolerance.points : std::max(tolerance.points, kNewtonGain * before);
  };
  double error = WorstPoint(p, s.first, s.last, u, c, decisive(hopeless, false), onCurve);
  double before = hopeless;
  for (int round = 0; round < kNewtonRounds && error > tolerance.points && error < kNewtonGain * before;
       ++round) {
    Reparameterise(q, s.first, s.last, u, onCurve, c);  // onCurve is whole: the rounds go on
    c = LeastSquares(q, s.first, s.last, u, s.t0, s.t1);
    before = error;
    error = WorstPoint(p, s.first, s.last, u, c, decisive(before, round + 1 == kNewtonRounds), onCurve);
  }
  if (error > tolerance.points || HandlesCross(c)) return false;
  if (curveToo && !CurveNearPolyline(p, s.first, s.last, u, c, tolerance.curve)) return false;
  s.c = c;
  s.cubic = true;
  return true;
}

}  // namespace

void FitCubics(const std::vector<PathPoint>& p, const std::vector<PathPoint>& q, int lo, int hi,
               PathPoint startTangent, PathPoint endTangent, const FitTolerance& tolerance,
               std::vector<PathPiece>& out) {
  const int first = lo, last = hi;
  std::vector<PathPoint> onCurve;  // the curve at the parameters, for the Newton steps
  std::vector<double> u, bestU, along(static_cast<std::size_t>(last - first + 1));  // q's polyline from first
  for (int i = first + 1; i <= last; ++i) along[i - first] = along[i - first - 1] + Length(q[i] - q[i - 1]);
  int start = first;
  PathPoint t0 = startTangent;
  while (start < last) {  // every piece, a line at least, moves start on by a step or more
    // A piece from `start` that fits and ends at `last` or one step short of
    // an end that misses: the length doubled from kFirstReach until a miss or
    // the rest, then the gap between the last fit and the first miss halved.
    // Not always the longest that fits: a longer piece may fit where a
    // shorter one misses. Fits of a length take time in proportion to it, so
    // a piece costs its length times log. The curve's own distance is checked
    // on the piece chosen; should it miss, the search runs again checking it
    // on every length.
    Span best{start, start + 1, t0, {}};
    int good = start;
    for (bool curveToo : {false, true}) {
      auto fits = [&](int end) {
        Span s{start, end, t0, end == last ? endTangent : JoinTangent(q, lo, hi, end)};
        if (!TryFit(p, q, along, first, s, tolerance, curveToo, u, onCurve)) return false;
        best = s;
        bestU.swap(u);  // the parameters the fit ended with, for the curve's check below
        return true;
      };
      best = {start, start + 1, t0, {}};
      good = start;
      int bad = last + 1;  // good: an end known to fit; bad: one known to miss beyond it
      for (int reach = kFirstReach;; reach *= 2) {  // until a miss or last: log2 of the stretch's steps
        const int end = std::min(start + reach, last);
        if (!fits(end)) {
          bad = end;
          break;
        }
        good = end;
        if (end == last) break;
      }
      while (bad - good > 1) {
        const int mid = good + (bad - good) / 2;
        (fits(mid) ? good : bad) = mid;
      }
      // A last piece of a few steps between two fixed tangents would wiggle:
      // leave it more, when one of a few shorter pieces still fits.
      if (good < last && last - good < kLeastLastPiece)
        for (int end = last - kLeastLastPiece, tries = 0; end > start && tries < kShorterTries && !fits(end);
             end -= kShorterStep, ++tries) {
        }
      if (good == start) break;
      if (curveToo || CurveNearPolyline(p, best.first, best.last, bestU, best.c, tolerance.curve)) break;
    }
    if (good == start)  // one step: a line, arriving along the end tangent when it is the last
      best = {start, start + 1, t0, start + 1 == last ? endTangent : JoinTangent(q, lo, hi, start + 1)};
    out.push_back(best.cubic ? PathPiece{true, best.c.c1, best.c.c2, best.c.p3}
                             : PathPiece{false, {}, {}, q[best.last]});
    t0 = best.t1;
    start = best.last;
  }
}

}  // namespace picture
