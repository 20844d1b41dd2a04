#pragma once
#include <cstdint>
#include <cstdlib>

#include "gfx/geometry.h"
#include "stroke/stroke_store.h"

namespace stroke {

// Direction code per movement index: x field 0 / 2 (+1) / 3 (-1), plus y field
// 0 / 8 (+1) / 12 (-1). Indices no step produces map to 0.
inline constexpr int StepCodeTable[16] = {0, 0, 0, 4, 0, 0, 0, 0, 6, 0, 7, 5, 2, 0, 1, 3};

// Walks the segment from `from` to `to` (which differ) in one-pixel steps with
// 32-bit float increments along the major axis (y on ties), rounding each
// position with floor(f + 0.5) in double precision, and hands every step's
// direction to add(d). Stops and returns false at the first add that fails.
// floor(f + 0.5) with the sum exact in double precision; |f| < 2^62.
inline std::int64_t RoundHalfUp(float f) {
  const double v = static_cast<double>(f) + 0.5;
  const auto t = static_cast<std::int64_t>(v);  // toward zero
  return t > v ? t - 1 : t;
}

template <class AddFn>
bool WalkSegment(gfx::TPoint from, gfx::TPoint to, AddFn&& add) {
  const std::int64_t ix = std::int64_t{to.x} - from.x;
  const std::int64_t iy = std::int64_t{to.y} - from.y;
  const float dx = static_cast<float>(ix), dy = static_cast<float>(iy);
  std::int64_t n;
  float sx, sy;
  if (std::llabs(ix) > std::llabs(iy)) {
    n = std::llabs(ix);
    sx = ix >= 0 ? 1.0f : -1.0f;
    sy = dy / static_cast<float>(n);
  } else {
    n = std::llabs(iy);
    sx = dx / static_cast<float>(n);
    sy = iy >= 0 ? 1.0f : -1.0f;
  }
  float fx = static_cast<float>(from.x), fy = static_cast<float>(from.y);
  std::int64_t cx = from.x, cy = from.y;
  for (std::int64_t i = 0; i < n; ++i) {
    fx += sx;
    fy += sy;
    const std::int64_t nx = RoundHalfUp(fx);
    const std::int64_t ny = RoundHalfUp(fy);
    const int index = (nx > cx ? 2 : nx < cx ? 3 : 0) + (ny > cy ? 8 : ny < cy ? 12 : 0);
    if (!add(StepCodeTable[index])) return false;
    cx = nx;
    cy = ny;
  }
  return true;
}

// Records the segment into the newest stroke of the store.
inline bool EncodeSegment(gfx::TPoint from, gfx::TPoint to, StrokeStore& store) {
  return WalkSegment(from, to, [&store](int d) { return store.AddCode(d); });
}

}  // namespace stroke
