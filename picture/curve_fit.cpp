#include "picture/curve_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "gfx/unit_steps.h"
#include "picture/cubic_fit.h"
#include "picture/path_data.h"
#include "picture/path_geometry.h"

// A stroke's step centres become its fitted path in stages, each a function
// that fills one field of the fit's record (Fit) from the fields before it;
// FitCentres and FitStages call them in this order (n centres):
//   0. NewFit             loop       a loop or an open stroke, by where its ends lie        O(1)
//   1. WeighExactRuns     exact      the exact runs and the path data the fit must beat     O(n)
//   2. FindCorners        bounds     corner test by turning angle over a reach              O(n)
//   3. FindStraightRuns   straight   chord test of each stretch between corners             O(n)
//   4. SmoothStretches    smoothed   weighted smoothing of the stretches that are curved    O(n)
//   5. FindEndTangents    tangents   chord over a few steps at each curved stretch's end    O(corners)
//   6. FitPieces          fitted     Schneider's least-squares cubics, Newton
//                                    reparametrisation, pieces found by doubling and halving  O(n log n)
//   7. ChoosePath         path       the fit or the exact runs, by the size of path data    O(n)
// A stroke taken for a loop whose joint turns out a corner (stage 2) or has no
// direction (stage 5) is fitted again, from stage 0, as an open stroke.

namespace picture {

namespace {

// Stage 0: loops.
// A stroke whose last centre is its first or a step from it, with at least
// this many steps (a circle of radius 2 takes 12), is a loop: fitted round
// through the point where its ends meet.
constexpr int kLeastLoop = 12;
// The closing step of a loop a step short turns by less than this from the
// steps either side (cos 45.6 degrees): a one-pixel path turns by 45 degrees
// at every bend of its staircase, a hook beside the start by 90 or more.
constexpr double kGentleCos = 0.7;

// Stage 2: corners.
// Corners are measured between the chords to the centres this many steps
// either side: far enough to see past the staircase of a one-pixel path
// (single steps turn by 45 degrees on any slope), near enough to keep a
// written character's short strokes apart.
constexpr int kCornerReach = 6;
// Centres fewer steps than this from a stroke's end are no corners: there the
// reach shrinks to a single step, whose turn is the staircase's own.
constexpr int kCornerLeast = 2;
// A corner turns by more than 55 degrees over the reach (this is its cosine).
// Between chords of s px an arc of radius r turns by about s / r radians, so
// arcs of radius over 6-9 px (the reach's 6 steps, straight or diagonal)
// never reach it; tighter ones are told apart by the two tests below.
constexpr double kCornerCos = 0.5735764363510461;
// A corner turns within a short distance, not along an arc: over half the
// reach it turns by at least kCornerShort of its turn over the whole reach
// (along an arc, by about half: the turn grows with the reach), and half the
// reach before and after it the turn over the whole reach has fallen to at
// most kCornerPeak of its own (at a corner between straight arms, to about
// half; along an arc it stays). Drawn corners measure 0.86-1 and 0.50-0.66,
// traced circles of radius 3-8 at most 0.80 and at least 0.76.
constexpr double kCornerShort = 0.72;
constexpr double kCornerPeak = 0.72;

// Stage 3: straight stretches.
// The ends of a stretch the straight test may leave out of the chord, as
// (steps off the start, steps off the end), in the order tried: the single
// steps where a drawn corner was folded into a diagonal.
constexpr int kTrims[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}, {2, 1}, {1, 2}, {2, 2}};
// A trimmed chord keeps at least this many steps: trimming is for the folded
// ends of a long straight run, not for cutting a short curved stretch into lines.
constexpr int kLeastTrimmedChord = 4;

// Stage 4: smoothing.
// Steps either side averaged into each centre, with weights falling off
// linearly: enough to average out the staircase of a one-pixel path, while a
// circle of radius 20 shrinks by less than 0.1 px.
constexpr int kSmoothReach = 3;
// Smoothing moves a point at most this far (px), so that any smoothed point
// can end a piece: a line between two of them stays this close to the step
// between their centres, within both tolerances. A one-pixel zigzag smooths
// by 0.5 px.
constexpr double kMostMoved = 0.55;
// Smoothing shrinks a circle of radius r by about 1.5 / r px: loops of fewer
// steps than this (a circle of radius 15) lose more than 0.1 px and are
// smoothed with the means regrown (Smooth).
constexpr int kTightLoop = 96;

// Stage 5: end tangents.
// Steps from a stretch's end to the smoothed point its end tangent is taken
// towards: past a step or two of the staircase, near enough to follow the
// stretch's own bend at its end.
constexpr int kEndTangentReach = 5;

// Stages 1, 6 and 7: path data.
// The fit's path data may exceed the exact runs' by this share and these
// bytes before the exact runs are written instead (ChoosePath); the bytes are
// about two cubics, what the smallest loops' curves take beyond their runs.
constexpr double kThriftShare = 1.05;
constexpr double kThriftSlack = 48;
// Pieces fitted before their path data is first weighed against the most the
// fit may write (FitPieces), then again each time their number doubles: the
// weighing costs at most about twice the path data, and a fit that cannot
// win (noise) stops early.
constexpr std::size_t kFirstWeighing = 64;

// The chord a straight stretch's lines run along: from p[a] to p[b], with
// single steps before and after it; a < 0: the stretch is not straight.
struct Chord {
  int a = -1, b = -1;
};

// The directions a curved stretch's fit leaves its start and reaches its end along.
struct EndTangents {
  PathPoint start, end;
};

// The straight runs through the centres, and the most path data a fit may
// write before they are written instead.
struct ExactRuns {
  FittedPath path;
  std::size_t mostBytes = 0;
};

// A stroke's fit, filled in stage by stage. Stretch k runs from
// p[bounds[k]] to p[bounds[k + 1]].
struct Fit {
  const std::vector<PathPoint>* centres = nullptr;  // the step centres as given
  bool loop = false;                   // 0. fitted round through its joint
  // A loop's centres as a cycle p[0..n], p[n] = p[0] (the closing step added
  // when the end is a step short).
  std::vector<PathPoint> cycle;
  ExactRuns exact;                     // 1. the runs, and the most the fit may write
  std::vector<int> bounds;             // 2. corners, with p's ends: where stretches end
  std::vector<Chord> straight;         // 3. per stretch: its straight lines' chord, or none
  std::vector<PathPoint> smoothed;     // 4. p, the curved stretches smoothed
  std::vector<EndTangents> tangents;   // 5. per curved stretch: its fit's end directions
  FittedPath fitted;                   // 6. lines and cubics (cut short when they write too much)
  FittedPath path;                     // 7. the fitted path, or the exact runs where those are cheaper

  // The centres fitted: a loop's cycle, an open stroke's as given.
  const std::vector<PathPoint>& Points() const { return loop ? cycle : *centres; }
};

bool Same(PathPoint a, PathPoint b) { return a.x == b.x && a.y == b.y; }

// Whether the stroke through the centres comes back to where it started: its
// last centre its first, or one step from it with that closing step turning
// by less than 45.6 degrees (kGentleCos) from the step before it and the one
// after (no hook beside the start), after at least kLeastLoop steps.
bool Closes(const std::vector<PathPoint>& c) {
  const int n = static_cast<int>(c.size());
  if (n <= kLeastLoop) return false;
  const PathPoint gap = c.front() - c.back();
  if (std::abs(gap.x) > 1 || std::abs(gap.y) > 1) return false;
  if (Same(c.front(), c.back())) return true;
  auto gentle = [](PathPoint a, PathPoint b) { return Dot(a, b) > kGentleCos * Length(a) * Length(b); };
  return gentle(c[n - 1] - c[n - 2], gap) && gentle(gap, c[1] - c[0]);
}

// Stage 0: the record of the centres, fitted as a loop (their cycle) or open.
Fit NewFit(const std::vector<PathPoint>& centres, bool loop) {
  Fit fit;
  fit.centres = &centres;
  fit.loop = loop;
  if (loop) {
    fit.cycle = centres;
    if (!Same(centres.back(), centres.front())) fit.cycle.push_back(centres.front());
  }
  return fit;
}

// Stage 1: straight lines through the centres where their direction changes
// (the exact path, as the exact export writes it), and the most path data the
// fit may write before those are written instead: kThriftShare of theirs and
// kThriftSlack bytes besides. On a noise-like stroke no curve shortens
// anything, while a tiny loop's few runs are cheap and its curve is worth a
// few bytes more. O(n).
void WeighExactRuns(Fit& fit) {
  const std::vector<PathPoint>& c = *fit.centres;
  FittedPath& path = fit.exact.path;
  path = {c.front(), {}};
  for (std::size_t i = 1; i < c.size(); ++i)
    if (i + 1 == c.size() || !Same(c[i] - c[i - 1], c[i + 1] - c[i])) path.pieces.push_back({false, {}, {}, c[i]});
  const double exactBytes = static_cast<double>(SmoothPathDataSize(path, SIZE_MAX));
  fit.exact.mostBytes = static_cast<std::size_t>(kThriftShare * exactBytes + kThriftSlack);
}

// The angle in radians between the chords a-b and b-c; pi where one has length zero.
double Turn(PathPoint a, PathPoint b, PathPoint c) {
  const PathPoint u = b - a, v = c - b;
  const double lu = Length(u), lv = Length(v);
  return lu > 0 && lv > 0 ? std::acos(std::clamp(Dot(u, v) / (lu * lv), -1.0, 1.0)) : std::acos(-1.0);
}

// The centres where the path turns sharply. The turn at centre i is the angle
// between the chords from i - k to i and from i to i + k (k up to
// kCornerReach); a corner is a turn sharper than kCornerCos that is the
// sharpest within k either side (the first of equals) and turns within a
// short distance (kCornerShort, kCornerPeak). A path that turns back on
// itself has a chord of length zero there: that is a corner too. Open
// (`closed` false): the centres p, the ends kept as corners. Closed: p[n] is
// p[0] and the chords run on round the joint; the corners in [0, n). Each
// centre is compared with at most 2 kCornerReach others: linear.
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

// Stage 2: where the stretches end, by the corner test by turning angle
// (Corners); O(n). An open stroke's ends end stretches too; a loop's cycle
// runs from 0 to n. False for a loop with a corner within kCornerLeast of its
// joint: its ends are then free ends.
bool FindCorners(Fit& fit) {
  const std::vector<int> corners = Corners(fit.Points(), fit.loop);
  if (!fit.loop) {
    fit.bounds = corners;
    return true;
  }
  const int n = static_cast<int>(fit.Points().size()) - 1;
  if (!corners.empty() && (corners.front() <= kCornerLeast || corners.back() >= n - kCornerLeast)) return false;
  fit.bounds = {0};
  fit.bounds.insert(fit.bounds.end(), corners.begin(), corners.end());
  fit.bounds.push_back(n);
  return true;
}

// Whether every centre of p[lo..hi] lies within tol of the chord p[lo]-p[hi]
// (the chord is then within tol of the polyline too: the polyline is
// continuous and runs from one end of the chord to the other).
bool Straight(const std::vector<PathPoint>& p, int lo, int hi, double tol) {
  for (int i = lo + 1; i < hi; ++i)
    if (SegmentDistance2(p[i], p[lo], p[hi]) > tol * tol) return false;
  return true;
}

// The chord of p[lo..hi] every centre between its ends lies within tol of,
// trimmed at its ends as kTrims allows; none when there is no such chord.
Chord StraightChord(const std::vector<PathPoint>& p, int lo, int hi, double tol) {
  for (const auto& trim : kTrims) {
    const int a = lo + trim[0], b = hi - trim[1];
    if ((trim[0] || trim[1]) && b - a < kLeastTrimmedChord) break;
    if (Straight(p, a, b, tol)) return {a, b};
  }
  return {};
}

// Stage 3: the stretches drawn as straight lines, by the chord test
// (StraightChord against the points' tolerance); each stretch passed at most
// once per trim, up to 9 times: O(n).
void FindStraightRuns(Fit& fit) {
  const FitTolerance tolerance;
  for (std::size_t k = 0; k + 1 < fit.bounds.size(); ++k)
    fit.straight.push_back(StraightChord(fit.Points(), fit.bounds[k], fit.bounds[k + 1], tolerance.points));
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

// A loop's joint: the stretch through it, from the last corner round to the
// first (without corners: the whole cycle and kSmoothReach beyond either
// side), smoothed in one piece into q, so that it is crossed without a point.
void SmoothJoint(const Fit& fit, std::vector<PathPoint>& q) {
  const std::vector<PathPoint>& p = fit.Points();
  const int n = static_cast<int>(p.size()) - 1;
  const bool cornerFree = fit.bounds.size() == 2;
  const int from = cornerFree ? -kSmoothReach : fit.bounds[fit.bounds.size() - 2] - n;
  const int to = cornerFree ? n + kSmoothReach : fit.bounds[1];
  std::vector<PathPoint> around;
  for (int j = from; j <= to; ++j) around.push_back(p[(j % n + n) % n]);
  std::vector<PathPoint> smoothed(around.size());
  Smooth(around, 0, to - from, smoothed, n < kTightLoop);
  for (int j = cornerFree ? 0 : from; j <= (cornerFree ? n - 1 : to); ++j) q[(j % n + n) % n] = smoothed[j - from];
  q[n] = q[0];
}

// Stage 4: the centres of every curved stretch smoothed by weighted means
// (Smooth), so that the one-pixel staircase does not pull the curve; O(n).
// An open stroke's own ends move across the path onto the smoothed curve,
// where the staircase left them, so that the curve does not hook to reach
// them. A loop's joint is smoothed round as one stretch, the loop's means
// regrown when it is tight (kTightLoop).
void SmoothStretches(Fit& fit) {
  const std::vector<PathPoint>& p = fit.Points();
  std::vector<PathPoint>& q = fit.smoothed;
  q = p;
  const int last = static_cast<int>(p.size()) - 1;
  if (fit.loop) SmoothJoint(fit, q);
  for (std::size_t k = 0; k + 1 < fit.bounds.size(); ++k) {
    const int lo = fit.bounds[k], hi = fit.bounds[k + 1];
    if (fit.straight[k].a >= 0) continue;
    if (fit.loop) {
      if (lo != 0 && hi != last) Smooth(p, lo, hi, q, last < kTightLoop);  // the joint's is done
      continue;
    }
    Smooth(p, lo, hi, q);
    if (lo == 0) q[0] = OntoCurve(p, q, 0, 1, std::min(hi, kEndTangentReach));
    if (hi == last) q[hi] = OntoCurve(p, q, hi, hi - 1, std::max(lo, hi - kEndTangentReach));
  }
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

// Stage 5: the direction each curved stretch's fit leaves and arrives along:
// the chord to the smoothed point kEndTangentReach steps inside (Towards);
// at most kEndTangentReach steps an end, O(corners). A loop's joint is crossed
// along one tangent, the chord between the points as far either side. False
// for a loop whose joint has no direction (those points coincide).
bool FindEndTangents(Fit& fit) {
  const std::vector<PathPoint>& q = fit.smoothed;
  const int n = static_cast<int>(q.size()) - 1;
  PathPoint joint{};
  if (fit.loop) {
    const int first = fit.bounds[1], lastCorner = fit.bounds[fit.bounds.size() - 2];
    const int reach = fit.bounds.size() == 2 ? std::min(kEndTangentReach, n / 2)
                                              : std::min({kEndTangentReach, first, n - lastCorner});
    joint = Unit(q[reach] - q[n - reach]);
    if (joint.x == 0 && joint.y == 0) return false;
  }
  fit.tangents.resize(fit.straight.size());
  for (std::size_t k = 0; k + 1 < fit.bounds.size(); ++k) {
    if (fit.straight[k].a >= 0) continue;
    const int lo = fit.bounds[k], hi = fit.bounds[k + 1];
    fit.tangents[k] = {fit.loop && lo == 0 ? joint : Towards(q, lo, std::min(hi, lo + kEndTangentReach)),
                       fit.loop && hi == n ? joint : Towards(q, hi, std::max(lo, hi - kEndTangentReach))};
  }
  return true;
}

// Stage 6: the lines and cubics, stretch by stretch: a straight stretch's
// lines along its chord, a curved one fitted by FitCubics (Schneider's
// least-squares cubics along the end tangents, Newton reparametrisation,
// each piece's length found by doubling and halving); O(n log n). The fit
// follows the smoothed points and keeps its tolerance against the centres.
// A loop's path ends exactly on its start: its last piece, which ends on the
// cycle's last point (a line's on the centre), ends on the joint's smoothed
// point instead, less than kMostMoved away.
// Path data is written piece by piece, each piece's text following from the
// pieces before it, so once the pieces of the stretches so far write more
// than the exact runs' bound, the whole fit would too: it stops there (the
// loop's change to its last piece comes after every weighing).
void FitPieces(Fit& fit) {
  const FitTolerance tolerance;
  const std::vector<PathPoint>& p = fit.Points();
  std::vector<PathPiece>& out = fit.fitted.pieces;
  fit.fitted.start = fit.smoothed[0];
  std::size_t weighAt = kFirstWeighing;
  for (std::size_t k = 0; k + 1 < fit.bounds.size(); ++k) {
    if (out.size() >= weighAt) {
      if (SmoothPathDataSize(fit.fitted, fit.exact.mostBytes) > fit.exact.mostBytes) return;
      weighAt = 2 * out.size();
    }
    const int lo = fit.bounds[k], hi = fit.bounds[k + 1];
    const Chord chord = fit.straight[k];
    if (chord.a < 0) {
      FitCubics(p, fit.smoothed, lo, hi, fit.tangents[k].start, fit.tangents[k].end, tolerance, out);
      continue;
    }
    for (int i = lo + 1; i <= chord.a; ++i) out.push_back({false, {}, {}, p[i]});
    out.push_back({false, {}, {}, p[chord.b]});
    for (int i = chord.b + 1; i <= hi; ++i) out.push_back({false, {}, {}, p[i]});
  }
  if (fit.loop) out.back().end = fit.fitted.start;
}

// Stage 7: the fitted path, or the exact runs where the fit writes more path
// data than their bound (or was cut short for that); O(n).
void ChoosePath(Fit& fit) {
  const std::size_t most = fit.exact.mostBytes;
  fit.path = SmoothPathDataSize(fit.fitted, most) > most ? std::move(fit.exact.path) : std::move(fit.fitted);
}

// Stages 1 to 7 on a record from stage 0; false when a loop's joint is a
// corner or has no direction.
bool FitStages(Fit& fit) {
  WeighExactRuns(fit);
  if (!FindCorners(fit)) return false;
  FindStraightRuns(fit);
  SmoothStretches(fit);
  if (!FindEndTangents(fit)) return false;
  FitPieces(fit);
  ChoosePath(fit);
  return true;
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
  if (centres.empty()) return {};
  Fit fit = NewFit(centres, Closes(centres));
  if (!FitStages(fit)) {  // a loop whose joint fails: an open stroke after all
    fit = NewFit(centres, false);
    FitStages(fit);
  }
  return std::move(fit.path);
}

FittedPath FitStroke(const stroke::StrokeStore& store, int slot) { return FitCentres(StepCentres(store, slot)); }

}  // namespace picture
