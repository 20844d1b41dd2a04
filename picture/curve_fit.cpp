#include "picture/curve_fit.h"

#include <algorithm>
#include <cmath>

#include "gfx/unit_steps.h"
#include "picture/cubic_fit.h"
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
constexpr int kEndTangentReach = 5;      // steps from a stretch's end to its end tangent
constexpr int kSmoothReach = 3;          // steps either side averaged before fitting
// Smoothing moves a point at most this far (px), so that any smoothed point
// can end a piece: a line between two of them stays this close to the step
// between their centres. A one-pixel zigzag smooths by 0.5 px.
constexpr double kMostMoved = 0.55;

// Stage 1: the centres where the path turns sharply. The turn at centre i is
// the angle between the chords from i - k to i and from i to i + k; a corner
// is a turn sharper than the threshold that is the sharpest within k either
// side (the first of equals). A path that turns back on itself has a chord of
// length zero there: that is a corner too. Linear in the centres.
std::vector<int> Corners(const std::vector<PathPoint>& p) {
  const int n = static_cast<int>(p.size());
  std::vector<double> cosTurn(p.size(), 1.0);
  std::vector<int> reach(p.size(), 0);
  for (int i = kCornerLeast; i + kCornerLeast < n; ++i) {
    const int k = std::min({kCornerReach, i, n - 1 - i});
    const PathPoint a = p[i] - p[i - k], b = p[i + k] - p[i];
    const double la = Length(a), lb = Length(b);
    cosTurn[i] = la > 0 && lb > 0 ? Dot(a, b) / (la * lb) : -1.0;
    reach[i] = k;
  }
  std::vector<int> corners{0};
  for (int i = kCornerLeast; i + kCornerLeast < n; ++i) {
    if (cosTurn[i] >= kCornerCos) continue;
    bool sharpest = true;
    for (int j = std::max(0, i - reach[i]); j <= std::min(n - 1, i + reach[i]) && sharpest; ++j)
      if (j != i && (cosTurn[j] < cosTurn[i] || (cosTurn[j] == cosTurn[i] && j < i))) sharpest = false;
    if (sharpest && i > corners.back()) corners.push_back(i);
  }
  if (n > 1) corners.push_back(n - 1);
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

// p[lo..hi] with each inner point replaced by a weighted mean of its
// neighbours up to kSmoothReach away within lo..hi (weights falling off
// linearly), the ends kept: the staircase of a one-pixel path averages out
// while a circle of radius 20 shrinks by less than 0.1 px. A point the mean
// moves more than kMostMoved (on a jagged path) stays where it is, so that every
// smoothed point can end a piece.
void Smooth(const std::vector<PathPoint>& p, int lo, int hi, std::vector<PathPoint>& q) {
  q[lo] = p[lo];
  q[hi] = p[hi];
  for (int i = lo + 1; i < hi; ++i) {
    PathPoint sum{};
    double weights = 0;
    if (i - kSmoothReach >= lo && i + kSmoothReach <= hi) {  // the whole reach (a fixed loop, unrolled)
      for (int k = -kSmoothReach; k <= kSmoothReach; ++k)
        sum = sum + static_cast<double>(kSmoothReach + 1 - std::abs(k)) * p[i + k];
      weights = (kSmoothReach + 1) * (kSmoothReach + 1);
    } else {
      for (int j = std::max(lo, i - kSmoothReach); j <= std::min(hi, i + kSmoothReach); ++j) {
        const double w = kSmoothReach + 1 - std::abs(i - j);
        sum = sum + w * p[j];
        weights += w;
      }
    }
    q[i] = (1 / weights) * sum;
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
  const FitTolerance tolerance;
  const std::vector<int> corners = Corners(centres);
  const int last = static_cast<int>(centres.size()) - 1;
  std::vector<PathPoint> smooth(centres.size());
  // Stage 2: each stretch between corners is a straight line when it is
  // straight enough, else cubics along the tangents at its ends.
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
  return path;
}

FittedPath FitStroke(const stroke::StrokeStore& store, int slot) { return FitCentres(StepCentres(store, slot)); }

}  // namespace picture
