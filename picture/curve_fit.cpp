#include "picture/curve_fit.h"

#include "gfx/unit_steps.h"

namespace picture {

std::vector<PathPoint> StepCentres(const stroke::StrokeStore& store, int slot) {
  std::vector<PathPoint> centres;
  if (!store.HasBlock(slot)) return centres;
  const stroke::StrokeHeader& h = store.Header(slot);
  const double offset = h.PenWidth % 2 != 0 ? 0.5 : 0.0;
  int x = h.StartX, y = h.StartY;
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

FittedPath FitStroke(const stroke::StrokeStore& store, int slot) {
  FittedPath path;
  const std::vector<PathPoint> centres = StepCentres(store, slot);
  if (centres.empty()) return path;
  path.start = centres.front();
  for (std::size_t i = 1; i < centres.size(); ++i) path.pieces.push_back({false, {}, {}, centres[i]});
  return path;
}

}  // namespace picture
