#pragma once
#include <vector>

#include "picture/curve_fit.h"

namespace picture {

// How closely a fitted piece must follow its points, in pixels.
struct FitTolerance {
  double points = 0.9;  // each point from the curve at its parameter
  double curve = 0.85;  // each sample of the curve from the polyline through the points
};

// Least-squares cubic fitting in the manner of Schneider (1990): the points
// p[first..last] (last > first) get one cubic from p[first] to p[last] whose
// end handles lie along the given unit tangents (startTangent leaving
// p[first], endTangent arriving at p[last], both pointing forward),
// parameterised by chord length and refined by Newton steps; a piece that
// misses the tolerance is split at its worst point with one tangent for both
// halves there, so the pieces join smoothly. Tangents near a split reach over
// p[lo..hi] at most (the corner-free stretch around the points). Appends the
// pieces to `out` in order. Each split leaves fewer points per piece, so it
// ends; a piece of one step that still misses becomes a straight line.
// The fit follows q, the points smoothed (equal to p at lo and hi), so that
// the one-pixel staircase does not pull the curve; the tolerance holds
// against p and the polyline through p. A split point that smoothing moved
// more than half the tolerance goes back to p there (q changes).
void FitCubics(const std::vector<PathPoint>& p, const std::vector<PathPoint>& q, int lo, int hi, int first,
               int last, PathPoint startTangent, PathPoint endTangent, const FitTolerance& tolerance,
               std::vector<PathPiece>& out);

}  // namespace picture
