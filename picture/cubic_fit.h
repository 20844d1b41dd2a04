#pragma once
#include <vector>

#include "picture/curve_fit.h"

namespace picture {

// How closely a fitted piece must follow its points, in pixels.
struct FitTolerance {
  double points = 0.9;  // each point from the curve at its parameter
  double curve = 0.85;  // each sample of the curve from the polyline through the points
};

// Least-squares cubic fitting in the manner of Schneider (1990), pieces
// grown greedily: from p[lo] on to p[hi] (hi > lo), each piece is one cubic whose end handles
// lie along fixed unit tangents (both pointing forward), parameterised by
// chord length and refined by Newton steps, as long as it keeps the
// tolerance; its length is found by doubling and then halving, so a piece
// costs its length times a logarithm. Where one piece ends the next starts
// along the same tangent (the chord over kTangentReach points either side,
// within p[lo..hi], a corner-free stretch), so the pieces join smoothly; the
// first leaves along startTangent and the last arrives at p[hi] along
// endTangent. A step no cubic fits becomes a straight line. Appends the
// pieces to `out` in order.
// The fit follows q, the points smoothed (q equals p at lo and hi, and no q
// is more than half the tolerance from its p), so that the one-pixel
// staircase does not pull the curve; the tolerance holds against p and the
// polyline through p.
void FitCubics(const std::vector<PathPoint>& p, const std::vector<PathPoint>& q, int lo, int hi,
               PathPoint startTangent, PathPoint endTangent, const FitTolerance& tolerance,
               std::vector<PathPiece>& out);

}  // namespace picture
