#pragma once
#include <cstdint>
#include <cstdlib>

#include "gfx/geometry.h"
#include "stroke/stroke_store.h"

namespace stroke {

// Direction code per movement index: x field 0 / 2 (+1) / 3 (-1), plus y field
// 0 / 8 (+1) / 12 (-1). Indices no step produces map to 0.
inline constexpr int StepCodeTable[16] = {0, 0, 0, 4, 0, 0, 0, 0, 6, 0, 7, 5, 2, 0, 1, 3};

// floor(f + 0.5) with the sum exact in double precision; |f| < 2^62.
inline std::int64_t RoundHalfUp(float f) {
  const double v = static_cast<double>(f) + 0.5;
  const auto t = static_cast<std::int64_t>(v);  // toward zero
  return t > v ? t - 1 : t;
}

namespace walk {

struct Setup {
  std::int64_t n;  // steps, at least 1
  bool xMajor;
  float sx, sy;    // per-step increments, each quotient rounded to 32 bits once
};

inline Setup Prepare(gfx::TPoint from, gfx::TPoint to) {
  const std::int64_t ix = std::int64_t{to.x} - from.x;
  const std::int64_t iy = std::int64_t{to.y} - from.y;
  const bool xMajor = std::llabs(ix) > std::llabs(iy);
  const std::int64_t n = xMajor ? std::llabs(ix) : std::llabs(iy);
  const float sx = xMajor ? (ix >= 0 ? 1.0f : -1.0f) : static_cast<float>(ix) / static_cast<float>(n);
  const float sy = xMajor ? static_cast<float>(iy) / static_cast<float>(n) : (iy >= 0 ? 1.0f : -1.0f);
  return {n, xMajor, sx, sy};
}

// Both axes in floats, each position rounded: the walk as defined.
template <class AddFn>
bool Plain(gfx::TPoint from, const Setup& w, AddFn&& add) {
  float fx = static_cast<float>(from.x), fy = static_cast<float>(from.y);
  std::int64_t cx = from.x, cy = from.y;
  for (std::int64_t i = 0; i < w.n; ++i) {
    fx += w.sx;
    fy += w.sy;
    const std::int64_t nx = RoundHalfUp(fx);
    const std::int64_t ny = RoundHalfUp(fy);
    const int index = (nx > cx ? 2 : nx < cx ? 3 : 0) + (ny > cy ? 8 : ny < cy ? 12 : 0);
    if (!add(StepCodeTable[index])) return false;
    cx = nx;
    cy = ny;
  }
  return true;
}

// Where floats hold every integer the major axis moves exactly one pixel a
// step, so only the minor axis needs rounding: the same codes, half the work.
inline bool ExactMajorApplies(gfx::TPoint from, gfx::TPoint to) {
  constexpr std::int64_t kExact = std::int64_t{1} << 24;
  auto exact = [](std::int64_t v) { return v > -kExact && v < kExact; };
  return exact(from.x) && exact(from.y) && exact(to.x) && exact(to.y);
}

template <class AddFn>
bool ExactMajor(gfx::TPoint from, const Setup& w, AddFn&& add) {
  const bool up = (w.xMajor ? w.sx : w.sy) > 0;
  const int major = w.xMajor ? (up ? 2 : 3) : (up ? 8 : 12);
  const int minorUp = w.xMajor ? 8 : 2, minorDown = w.xMajor ? 12 : 3;
  const float s = w.xMajor ? w.sy : w.sx;
  float f = static_cast<float>(w.xMajor ? from.y : from.x);
  std::int64_t c = w.xMajor ? from.y : from.x;
  for (std::int64_t i = 0; i < w.n; ++i) {
    f += s;
    const std::int64_t next = RoundHalfUp(f);
    const int index = major + (next > c ? minorUp : next < c ? minorDown : 0);
    if (!add(StepCodeTable[index])) return false;
    c = next;
  }
  return true;
}

}  // namespace walk

// Walks the segment from `from` to `to` (which differ) in one-pixel steps with
// 32-bit float increments along the major axis (y on ties), rounding each
// position with floor(f + 0.5) in double precision, and hands every step's
// direction to add(d). Stops and returns false at the first add that fails.
template <class AddFn>
bool WalkSegment(gfx::TPoint from, gfx::TPoint to, AddFn&& add) {
  const walk::Setup w = walk::Prepare(from, to);
  return walk::ExactMajorApplies(from, to) ? walk::ExactMajor(from, w, add) : walk::Plain(from, w, add);
}

// Records the segment into the newest stroke of the store.
inline bool EncodeSegment(gfx::TPoint from, gfx::TPoint to, StrokeStore& store) {
  CodeAppender append = store.BeginAppend();
  const bool stored = WalkSegment(from, to, append);
  store.EndAppend(append);
  return stored;
}

}  // namespace stroke
