#pragma once
// The stored strokes as a peer would hand them to a drawing library (corner
// points, unit segments), and the pixels a floor writes in the replay's own
// path order. Worked out here from the record and the pen's disc formula, not
// by the canvas under test.
#include <cstdint>
#include <vector>

#include "bench/worst_case.h"
#include "gfx/geometry.h"
#include "stroke/stroke_store.h"

namespace bench {

struct StrokePath {
  std::vector<gfx::TPoint> steps;    // every point, start and end included
  std::vector<gfx::TPoint> corners;  // start, each change of direction, end
};

inline std::vector<StrokePath> StrokePaths(const stroke::StrokeStore& store) {
  std::vector<StrokePath> paths;
  for (int slot = 1; slot <= store.StrokeCount(); ++slot) {
    StrokePath path;
    path.steps.push_back({store.Header(slot).StartX, store.Header(slot).StartY});
    ForEachStep(store, slot, [&](gfx::TPoint, gfx::TPoint q) { path.steps.push_back(q); });
    path.corners.push_back(path.steps.front());
    for (std::size_t i = 1; i + 1 < path.steps.size(); ++i) {
      const gfx::TPoint a = path.steps[i - 1], b = path.steps[i], c = path.steps[i + 1];
      if (b.x - a.x != c.x - b.x || b.y - a.y != c.y - b.y) path.corners.push_back(b);
    }
    if (path.steps.size() > 1) path.corners.push_back(path.steps.back());
    paths.push_back(std::move(path));
  }
  return paths;
}

// The pixels a round pen of `width` covers around a point: (dx, dy) with
// (2dx + e)^2 + (2dy + e)^2 <= width^2, e = 1 - width mod 2.
inline std::vector<gfx::TPoint> DiscPixels(int width) {
  std::vector<gfx::TPoint> disc;
  const int e = 1 - width % 2;
  for (int dy = -width; dy <= width; ++dy)
    for (int dx = -width; dx <= width; ++dx)
      if ((2 * dx + e) * (2 * dx + e) + (2 * dy + e) * (2 * dy + e) <= width * width) disc.push_back({dx, dy});
  return disc;
}

// Surface offsets in the order a step-by-step replay reaches them: a 1-pixel
// pen writes the start of each step; a wider one its first disc, then per step
// what the disc at the new point adds to the disc at the old one. With `once`,
// a pixel already written is left out (the replay cannot know that without
// reading the surface). Strokes must lie inside the surface.
inline std::vector<std::uint32_t> PathOrderPixels(const std::vector<StrokePath>& paths, int width,
                                                  gfx::TPoint origin, int pitch, int rows, bool once) {
  const std::vector<gfx::TPoint> disc = DiscPixels(width);
  auto inDisc = [&](int dx, int dy) {
    for (gfx::TPoint d : disc)
      if (d.x == dx && d.y == dy) return true;
    return false;
  };
  std::vector<std::uint32_t> out;
  std::vector<bool> seen(static_cast<std::size_t>(pitch) * rows);
  auto write = [&](int x, int y) {
    const auto o = static_cast<std::uint32_t>((origin.y + y) * pitch + origin.x + x);
    if (once && seen[o]) return;
    seen[o] = true;
    out.push_back(o);
  };
  for (const StrokePath& path : paths) {
    const std::vector<gfx::TPoint>& s = path.steps;
    if (width == 1) {
      for (std::size_t i = 0; i + 1 < s.size(); ++i) write(s[i].x, s[i].y);
      continue;
    }
    for (gfx::TPoint d : disc) write(s[0].x + d.x, s[0].y + d.y);
    for (std::size_t i = 1; i < s.size(); ++i) {
      const int mx = s[i].x - s[i - 1].x, my = s[i].y - s[i - 1].y;
      for (gfx::TPoint d : disc)
        if (!inDisc(d.x + mx, d.y + my)) write(s[i].x + d.x, s[i].y + d.y);
    }
  }
  return out;
}

}  // namespace bench
