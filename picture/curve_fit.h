#pragma once
#include <string>
#include <vector>

#include "stroke/stroke_store.h"

namespace picture {

// A point in board pixels; pen disc centres sit on pixel centres (x + 0.5)
// for odd widths and on pixel corners for even ones.
struct PathPoint {
  double x = 0;
  double y = 0;
};

// One piece of a fitted path, starting where the piece before ended: a
// straight line to `end`, or a cubic Bezier through controls c1, c2 to `end`.
struct PathPiece {
  bool cubic = false;
  PathPoint c1, c2, end;
};

// A stroke as a start and a chain of pieces; no pieces: a dot at `start`.
struct FittedPath {
  PathPoint start;
  std::vector<PathPiece> pieces;
};

// The disc centres a stroke's replay passes: its start, then one point per
// one-pixel step (a doubled code gives two). Empty for an empty slot.
std::vector<PathPoint> StepCentres(const stroke::StrokeStore& store, int slot);

// Centres fitted with straight lines and cubic curves: a piece boundary at
// every corner (a sharp turn within a short distance; a tight curve such as a
// loop of radius 3 is none), smooth joins (collinear handles) elsewhere (but
// around a single step no cubic fits, which becomes a line), each centre
// within 0.9 px of the curve and the curve within 0.9 px of the polyline
// through the centres (so within 1 px after rounding to tenths).
// A stroke's curved ends may move up to 0.55 px across the path. A stroke
// that comes back to its start (its last centre the first or a step from it)
// without a corner there is a loop: the path ends exactly on its start, both
// ends along one tangent, the start up to 0.55 px from the first centre (the
// curve may also cross the closing step). Where the fit's path data would be
// more than 5 % and 48 bytes longer than that of the straight runs through the
// centres (noise, a zigzag), the path is those runs. One centre: no pieces;
// two: one line. Deterministic; time grows as n log n in the n centres (each
// piece's length found by doubling and halving), and the curve's distance is
// sampled a bounded number of times per pixel of its length.
FittedPath FitCentres(const std::vector<PathPoint>& centres);

// The stroke's step centres fitted as FitCentres does.
FittedPath FitStroke(const stroke::StrokeStore& store, int slot);

}  // namespace picture
