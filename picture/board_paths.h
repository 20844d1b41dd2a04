#pragma once
#include <vector>

#include "gfx/color.h"
#include "picture/curve_fit.h"
#include "stroke/stroke_store.h"

namespace picture {

// How a stroke leaves the program as a vector: through every run of equal
// steps as the board replays it, or fitted with smooth curves.
enum class PathStyle { kExact, kSmooth };

// One stroke's path with its pen: drawn with `width`, round caps and joins.
struct StrokePath {
  gfx::TColor color = 0;
  int width = 1;
  FittedPath path;
};

// The stroke in `slot` as straight lines, one per run of equal steps, through
// the pen's disc centres.
FittedPath ExactPath(const stroke::StrokeStore& store, int slot);

// Every stroke that holds codes, in slot order, in `style`. May throw std::bad_alloc.
std::vector<StrokePath> BoardPaths(const stroke::StrokeStore& store, PathStyle style);

}  // namespace picture
