#pragma once
#include <vector>

#include "picture/curve_fit.h"

namespace picture {

// How closely a fitted piece must follow its points, in pixels: 0.9, so that
// after rounding to tenths (0.071 px at most) the written curve stays within
// 1 px both ways.
struct FitTolerance {
  double points = 0.9;  // each point from the curve at its parameter
  double curve = 0.85;  // each sample of the curve from the polyline: 0.9 between samples
};

// Least-squares cubic fitting in the manner of Schneider (1990), one piece
// after another from p[lo] on to p[hi] (hi > lo): each piece is one cubic
// whose end handles lie along fixed unit tangents (both pointing forward),
// parameterised by chord length and refined by Newton steps, kept when it
// keeps the tolerance. A piece's end is searched by doubling its length, then
// halving the gap between an end that fits and one that misses: the end
// chosen fits and the one after it misses (a longer piece may still fit: fits
// do not shrink steadily with the length). A trial costs its length, so a
// piece of L points costs about L log L. Where one piece ends the next starts
// along the same tangent (the chord over kTangentReach points either side,
// within p[lo..hi], a corner-free stretch), so the pieces join smoothly; the
// first leaves along startTangent and the last arrives at its end along
// endTangent. A step no cubic fits becomes a straight line. Appends the
// pieces to `out` in order.
// The fit follows q, the points smoothed, so that the one-pixel staircase
// does not pull the curve: the pieces run from q[lo] to q[hi] through ends
// that are q's. Every q must lie within 0.55 px of its p, so that a line
// between two q keeps both tolerances; the tolerance holds against p and the
// polyline through p (the curve's distance sampled, at most 0.05 px beyond
// it between samples).
void FitCubics(const std::vector<PathPoint>& p, const std::vector<PathPoint>& q, int lo, int hi,
               PathPoint startTangent, PathPoint endTangent, const FitTolerance& tolerance,
               std::vector<PathPiece>& out);

}  // namespace picture
