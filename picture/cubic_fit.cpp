#include "picture/cubic_fit.h"

#include <algorithm>
#include <cmath>

#include "picture/path_geometry.h"

namespace picture {

namespace {

constexpr int kTangentReach = 6;     // steps either side for the tangent at a split
constexpr int kNewtonRounds = 4;     // reparameterisations before a piece is split
constexpr double kNewtonWindow = 4;  // errors up to this times the tolerance try Newton first
constexpr double kSampleSpacing = 0.1;  // px of control polygon per curve sample

// Chord-length parameters of p[first..last] in [0, 1].
void ChordLengths(const std::vector<PathPoint>& p, int first, int last, std::vector<double>& u) {
  u.assign(static_cast<std::size_t>(last - first + 1), 0.0);
  for (int i = first + 1; i <= last; ++i) u[i - first] = u[i - first - 1] + Length(p[i] - p[i - 1]);
  const double total = u.back();
  for (double& v : u) v = total > 0 ? v / total : 0;
}

// The cubic from p[first] to p[last] along the tangents whose handle lengths
// minimise the squared distances of the points from it at their parameters.
// Handles too short or negative fall back to a third of the chord.
Cubic LeastSquares(const std::vector<PathPoint>& p, int first, int last, const std::vector<double>& u,
                   PathPoint t0, PathPoint t1) {
  const PathPoint p0 = p[first], p3 = p[last];
  double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
  for (int i = first; i <= last; ++i) {
    const double t = u[i - first], s = 1 - t;
    const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
    const PathPoint a0 = b1 * t0, a1 = -b2 * t1;
    c00 += Dot(a0, a0);
    c01 += Dot(a0, a1);
    c11 += Dot(a1, a1);
    const PathPoint r = p[i] - ((b0 + b1) * p0 + (b2 + b3) * p3);
    x0 += Dot(a0, r);
    x1 += Dot(a1, r);
  }
  const double chord = Length(p3 - p0);
  const double det = c00 * c11 - c01 * c01;
  double alpha0 = 0, alpha1 = 0;
  if (std::abs(det) > 1e-12 * (c00 * c11 + 1e-300)) {
    alpha0 = (x0 * c11 - x1 * c01) / det;
    alpha1 = (c00 * x1 - c01 * x0) / det;
  }
  const double least = 1e-3 * chord;
  if (!(alpha0 > least && alpha1 > least) || alpha0 > 4 * chord + 4 || alpha1 > 4 * chord + 4)
    alpha0 = alpha1 = chord / 3;
  return {p0, p0 + alpha0 * t0, p3 - alpha1 * t1, p3};
}

// The worst distance of a point from the curve at its parameter, and where
// (the ends too: a piece may end on a smoothed point).
double WorstPoint(const std::vector<PathPoint>& p, int first, int last, const std::vector<double>& u,
                  const Cubic& c, int& worst) {
  double most = -1;
  worst = (first + last) / 2;
  for (int i = first; i <= last; ++i) {
    const double d = Length(c.At(u[i - first]) - p[i]);
    if (d > most) most = d, worst = i;
  }
  return std::max(most, 0.0);
}

// One Newton step per parameter towards the nearest point of the curve.
void Reparameterise(const std::vector<PathPoint>& p, int first, int last, std::vector<double>& u,
                    const Cubic& c) {
  for (int i = first + 1; i < last; ++i) {
    double& t = u[i - first];
    const PathPoint d = c.At(t) - p[i], v = c.Velocity(t), a = c.Acceleration(t);
    const double den = Dot(v, v) + Dot(d, a);
    if (den > 1e-12) t = std::clamp(t - Dot(d, v) / den, 0.0, 1.0);
  }
}

// Whether every sample of the curve, a quarter pixel apart at most, lies within
// `tol` of the polyline p[first..last]. A sample is measured against the
// segments near the points whose parameters surround it (u ascending enough:
// a sample only moves the search forward), which can only overstate.
bool CurveNearPolyline(const std::vector<PathPoint>& p, int first, int last, const std::vector<double>& u,
                       const Cubic& c, double tol) {
  const double polygon = Length(c.c1 - c.p0) + Length(c.c2 - c.c1) + Length(c.p3 - c.c2);
  const int samples = std::clamp(static_cast<int>(std::ceil(polygon / kSampleSpacing)), 4,
                                 64 * (last - first) + 64);
  constexpr int kWindow = 4;
  int j = first;
  for (int k = 1; k < samples; ++k) {
    const double t = static_cast<double>(k) / samples;
    while (j + 1 < last && u[j + 1 - first] <= t) ++j;
    const PathPoint q = c.At(t);
    double nearest = HUGE_VAL;
    for (int s = std::max(first, j - kWindow); s <= std::min(last - 1, j + kWindow); ++s)
      nearest = std::min(nearest, SegmentDistance(q, p[s], p[s + 1]));
    if (nearest > tol) return false;
  }
  return true;
}

// The unit tangent at p[i] from the points up to kTangentReach either side within p[lo..hi].
PathPoint SplitTangent(const std::vector<PathPoint>& p, int lo, int hi, int i) {
  for (int k = std::min({kTangentReach, i - lo, hi - i}); k >= 1; --k) {
    const PathPoint t = Unit(p[i + k] - p[i - k]);
    if (t.x != 0 || t.y != 0) return t;
  }
  return Unit(p[i + 1] - p[i]);
}

struct Span {
  int first, last;
  PathPoint t0, t1;
  bool cubic = false;  // fitted: c holds it; else a straight line
  Cubic c{};
};

// Fits s.first..s.last as one cubic along its tangents; true when it keeps the
// tolerance (s.c then holds it), else `worst` is the point to split at.
bool TryFit(const std::vector<PathPoint>& p, const std::vector<PathPoint>& q, Span& s,
            const FitTolerance& tolerance, std::vector<double>& u, int& worst) {
  ChordLengths(q, s.first, s.last, u);
  Cubic c = LeastSquares(q, s.first, s.last, u, s.t0, s.t1);
  double error = WorstPoint(p, s.first, s.last, u, c, worst);
  for (int round = 0; round < kNewtonRounds && error > tolerance.points && error < kNewtonWindow * tolerance.points;
       ++round) {
    Reparameterise(q, s.first, s.last, u, c);
    c = LeastSquares(q, s.first, s.last, u, s.t0, s.t1);
    error = WorstPoint(p, s.first, s.last, u, c, worst);
  }
  if (error > tolerance.points || !CurveNearPolyline(p, s.first, s.last, u, c, tolerance.curve)) return false;
  s.c = c;
  s.cubic = true;
  return true;
}

}  // namespace

void FitCubics(const std::vector<PathPoint>& p, std::vector<PathPoint>& q, int lo, int hi, int first,
               int last, PathPoint startTangent, PathPoint endTangent, const FitTolerance& tolerance,
               std::vector<PathPiece>& out) {
  // Split until every piece fits, leftmost first.
  std::vector<Span> todo{{first, last, startTangent, endTangent}};  // next on top
  std::vector<Span> done;
  std::vector<double> u;
  while (!todo.empty()) {
    Span s = todo.back();
    todo.pop_back();
    int worst = 0;
    if (TryFit(p, q, s, tolerance, u, worst) || s.last - s.first == 1) {  // one step that misses: a line
      done.push_back(s);
      continue;
    }
    // Split at the worst point, kept off the ends so that the halves stay balanced.
    const int margin = std::max(1, (s.last - s.first) / 8);
    const int at = std::clamp(worst, s.first + margin, s.last - margin);
    // A split ends two pieces: on the smoothed point unless smoothing moved it far.
    if (Length(q[at] - p[at]) > tolerance.points / 2) q[at] = p[at];
    const PathPoint t = SplitTangent(q, lo, hi, at);
    todo.push_back({at, s.last, t, s.t1});
    todo.push_back({s.first, at, s.t0, t});
  }
  // Worst-point splits leave more pieces than needed: join neighbours while
  // one cubic still fits both. Each try either removes a piece or moves on.
  std::size_t i = 0;
  while (i + 1 < done.size()) {
    Span joined{done[i].first, done[i + 1].last, done[i].t0, done[i + 1].t1};
    int worst = 0;
    if (done[i].cubic && done[i + 1].cubic && TryFit(p, q, joined, tolerance, u, worst)) {
      done[i] = joined;
      done.erase(done.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    } else {
      ++i;
    }
  }
  for (const Span& s : done)
    out.push_back(s.cubic ? PathPiece{true, s.c.c1, s.c.c2, s.c.p3} : PathPiece{false, {}, {}, q[s.last]});
}

}  // namespace picture
