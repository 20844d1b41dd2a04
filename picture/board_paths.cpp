/*
 * Turns stored step codes into vector paths: BoardPaths picks the strokes and their pens,
 * ExactPath or FitStroke supplies the geometry.
 */
#include "picture/board_paths.h"

#include "gfx/unit_steps.h"

namespace picture {

FittedPath ExactPath(const stroke::StrokeStore& store, int slot) {
  FittedPath path;
  const stroke::StrokeHeader& h = store.Header(slot);
  // Odd widths centre on the middle of a pixel, even ones on its corner: width 3 at StartX 10
  // starts at 10.5.
  const double offset = h.PenWidth % 2 != 0 ? 0.5 : 0.0;
  double x = h.StartX + offset, y = h.StartY + offset;
  path.start = {x, y};
  const int n = store.Count(slot);
  int runCode = -1;
  for (int i = 0; i < n; ++i) {
    const int code = store.Code(slot, i);
    const int times = code & 8 ? 2 : 1;
    x += times * gfx::kUnitSteps[code & 7].x;
    y += times * gfx::kUnitSteps[code & 7].y;
    if ((code & 7) == runCode)
      path.pieces.back().end = {x, y};
    else
      path.pieces.push_back({false, {}, {}, {x, y}});
    runCode = code & 7;
  }
  return path;
}

std::vector<StrokePath> BoardPaths(const stroke::StrokeStore& store, PathStyle style) {
  std::vector<StrokePath> paths;
  for (int slot = 1; slot <= stroke::MaxStrokes; ++slot) {
    if (!store.HasBlock(slot) || store.Count(slot) == 0) continue;
    const stroke::StrokeHeader& h = store.Header(slot);
    paths.push_back({h.PenColor, h.PenWidth,
                     style == PathStyle::kSmooth ? FitStroke(store, slot) : ExactPath(store, slot)});
  }
  return paths;
}

}  // namespace picture
