// libFuzzer entry for the curve fitting, over drawing files: every stroke of
// a drawing that decodes is fitted, and the fit keeps its promises. The path
// is finite and starts at the stroke's first disc centre, the same stroke
// gives the same path data twice, and (on strokes of up to kCheckedSteps
// steps, which keep a run fast) every centre lies within a pixel of the curve
// and every point of the curve within a pixel of the exact path (with the
// step that closes it, for a stroke fitted as a loop).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "picture/curve_fit.h"
#include "picture/path_data.h"
#include "stroke/drawing_file.h"
#include "stroke/stroke_store.h"

namespace {

constexpr std::size_t kCheckedSteps = 600;
constexpr double kSpacing = 0.2;  // the most a sample of the curve lies from the next

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

using picture::PathPoint;

double Distance(PathPoint a, PathPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// From p to the segment a-b.
double ToSegment(PathPoint p, PathPoint a, PathPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return Distance(p, {a.x + t * dx, a.y + t * dy});
}

// Points along the path no further than kSpacing apart, its ends included.
std::vector<PathPoint> Samples(const picture::FittedPath& path) {
  std::vector<PathPoint> out{path.start};
  PathPoint from = path.start;
  for (const picture::PathPiece& p : path.pieces) {
    // A cubic is no longer than its control polygon.
    const double reach =
        p.cubic ? Distance(from, p.c1) + Distance(p.c1, p.c2) + Distance(p.c2, p.end) : Distance(from, p.end);
    const int n = std::max(1, static_cast<int>(std::ceil(reach / kSpacing)));
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / n, u = 1 - t;
      out.push_back(p.cubic ? PathPoint{u * u * u * from.x + 3 * u * u * t * p.c1.x + 3 * u * t * t * p.c2.x +
                                            t * t * t * p.end.x,
                                        u * u * u * from.y + 3 * u * u * t * p.c1.y + 3 * u * t * t * p.c2.y +
                                            t * t * t * p.end.y}
                            : PathPoint{from.x + t * (p.end.x - from.x), from.y + t * (p.end.y - from.y)});
    }
    from = p.end;
  }
  return out;
}

bool Finite(PathPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void CheckStroke(const stroke::StrokeStore& store, int slot) {
  const std::vector<PathPoint> centres = picture::StepCentres(store, slot);
  const picture::FittedPath path = picture::FitStroke(store, slot);
  Check(Finite(path.start) && Distance(path.start, centres.front()) <= 1.0, "the path starts away from the stroke");
  for (const picture::PathPiece& p : path.pieces)
    Check(Finite(p.end) && (!p.cubic || (Finite(p.c1) && Finite(p.c2))), "a piece that is not finite");
  Check(picture::SmoothPathData(path) == picture::SmoothPathData(picture::FitStroke(store, slot)),
        "the same stroke gave other path data");
  if (centres.size() > kCheckedSteps + 1) return;

  const std::vector<PathPoint> samples = Samples(path);
  for (const PathPoint& c : centres) {
    double nearest = INFINITY;
    for (const PathPoint& s : samples) nearest = std::min(nearest, Distance(c, s));
    Check(nearest <= 1.0, "a step centre more than a pixel from the curve");
  }
  // A loop's path ends on its start and may cross the step that closes it.
  const bool loop = !path.pieces.empty() && path.pieces.back().end.x == path.start.x &&
                    path.pieces.back().end.y == path.start.y && centres.size() > 2;
  for (const PathPoint& s : samples) {
    double nearest = centres.size() == 1 ? Distance(s, centres[0]) : INFINITY;
    for (std::size_t i = 1; i < centres.size(); ++i) nearest = std::min(nearest, ToSegment(s, centres[i - 1], centres[i]));
    if (loop) nearest = std::min(nearest, ToSegment(s, centres.back(), centres.front()));
    Check(nearest <= 1.0, "the curve more than a pixel from the exact path");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<stroke::StoredStroke> strokes;
  if (stroke::DecodeDrawing(std::span<const std::uint8_t>(data, size), strokes) != stroke::DrawingError::kNone)
    return 0;
  stroke::StrokeStore store;
  Check(store.ReplaceAll(strokes), "a decoded drawing did not load");
  for (int slot = 1; slot <= store.StrokeCount(); ++slot) CheckStroke(store, slot);
  return 0;
}
