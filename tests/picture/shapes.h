#pragma once
// Strokes drawn from our own curves for the curve-fitting tests and benches:
// a curve is traced pixel by pixel into 8-connected one-pixel steps (an axis
// step after a perpendicular axis step folds into the diagonal, as the store
// keeps them), or sampled like mouse events and joined by straight lines.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "gfx/geometry.h"

namespace shapes {

inline constexpr double kPi = 3.14159265358979323846;

struct Point {
  double x, y;
};

// The pixels a stroke visits, start first, each an 8-neighbour of the one before.
using Pixels = std::vector<gfx::TPoint>;

// Appends the pixels of a straight line to `to` (Bresenham), `to` included.
inline void LineTo(Pixels& px, gfx::TPoint to) {
  gfx::TPoint p = px.back();
  const int dx = std::abs(to.x - p.x), dy = -std::abs(to.y - p.y);
  const int sx = to.x > p.x ? 1 : -1, sy = to.y > p.y ? 1 : -1;
  int err = dx + dy;
  while (p.x != to.x || p.y != to.y) {
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, p.x += sx;
    if (e2 <= dx) err += dx, p.y += sy;
    px.push_back(p);
  }
}

// The pixel a point rounds to (halves up).
inline gfx::TPoint Nearest(double x, double y) {
  return {static_cast<int>(std::floor(x + 0.5)), static_cast<int>(std::floor(y + 0.5))};
}

// Drops the middle pixel of every L-shaped pair of axis steps (the store
// would fold the two into one diagonal step).
inline Pixels Folded(const Pixels& in) {
  Pixels out;
  for (gfx::TPoint p : in) {
    if (out.size() >= 2) {
      const gfx::TPoint a = out[out.size() - 2], b = out.back();
      const bool axis1 = (b.x - a.x == 0) != (b.y - a.y == 0), axis2 = (p.x - b.x == 0) != (p.y - b.y == 0);
      if (axis1 && axis2 && std::abs(p.x - a.x) == 1 && std::abs(p.y - a.y) == 1) out.pop_back();
    }
    out.push_back(p);
  }
  return out;
}

// The curve f(t), t from 0 to 1, traced through the pixels it rounds to.
inline Pixels Trace(const std::function<Point(double)>& f, int samples = 20000) {
  const Point p0 = f(0);
  Pixels px{Nearest(p0.x, p0.y)};
  for (int i = 1; i <= samples; ++i) {
    const Point p = f(static_cast<double>(i) / samples);
    const gfx::TPoint q = Nearest(p.x, p.y);
    if (q.x != px.back().x || q.y != px.back().y) LineTo(px, q);
  }
  return Folded(px);
}

// The curve sampled like mouse events (every `spacing` px of its length, each
// off by up to `jitter` px from a seeded generator), joined by straight lines.
inline Pixels Mouse(const std::function<Point(double)>& f, double spacing, double jitter, std::uint32_t seed) {
  std::uint32_t s = seed;
  auto noise = [&] {  // xorshift32 in [-1, 1]
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    return (s % 2001) / 1000.0 - 1;
  };
  const Point p0 = f(0);
  Pixels px{Nearest(p0.x, p0.y)};
  double since = 0;
  Point last = p0;
  constexpr int kFine = 20000;
  for (int i = 1; i <= kFine; ++i) {
    const Point q = f(static_cast<double>(i) / kFine);
    since += std::hypot(q.x - last.x, q.y - last.y);
    last = q;
    if (since < spacing && i < kFine) continue;
    since = 0;
    const double nx = jitter * noise(), ny = jitter * noise();
    LineTo(px, Nearest(q.x + nx, q.y + ny));
  }
  return Folded(px);
}

// A walk of `count` single steps, each in one of the eight directions at
// random (xorshift32 from `seed`), folded as the store keeps it: noise.
inline Pixels RandomWalk(int count, std::uint32_t seed, gfx::TPoint from) {
  constexpr gfx::TPoint kSteps[8] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  std::uint32_t s = seed;
  Pixels px{from};
  for (int i = 0; i < count; ++i) {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    px.push_back({px.back().x + kSteps[s % 8].x, px.back().y + kSteps[s % 8].y});
  }
  return Folded(px);
}

// A polyline through the given corners, drawn with straight lines.
inline Pixels Polyline(const std::vector<gfx::TPoint>& corners) {
  Pixels px{corners.front()};
  for (std::size_t i = 1; i < corners.size(); ++i) LineTo(px, corners[i]);
  return Folded(px);
}

inline std::function<Point(double)> Circle(double cx, double cy, double r) {
  return [=](double t) { return Point{cx + r * std::cos(2 * kPi * t), cy + r * std::sin(2 * kPi * t)}; };
}
inline std::function<Point(double)> Ellipse(double cx, double cy, double a, double b, double turn) {
  return [=](double t) {
    const double x = a * std::cos(2 * kPi * t), y = b * std::sin(2 * kPi * t);
    return Point{cx + x * std::cos(turn) - y * std::sin(turn), cy + x * std::sin(turn) + y * std::cos(turn)};
  };
}
inline std::function<Point(double)> Sine(double x0, double y0, double length, double amplitude, double waves) {
  return [=](double t) { return Point{x0 + length * t, y0 + amplitude * std::sin(2 * kPi * waves * t)}; };
}
inline std::function<Point(double)> Spiral(double cx, double cy, double r0, double r1, double turns) {
  return [=](double t) {
    const double r = r0 + (r1 - r0) * t, a = 2 * kPi * turns * t;
    return Point{cx + r * std::cos(a), cy + r * std::sin(a)};
  };
}
// A handwritten "S" of two arcs of radius r meeting at (cx, cy): the upper
// one from its upper right round the left, the lower one round the right.
inline std::function<Point(double)> LetterS(double cx, double cy, double r) {
  return [=](double t) {
    if (t < 0.5) {
      const double a = -kPi / 6 - (4 * kPi / 3) * (t / 0.5);
      return Point{cx + r * std::cos(a), cy - r + r * std::sin(a)};
    }
    const double a = -kPi / 2 + (4 * kPi / 3) * ((t - 0.5) / 0.5);
    return Point{cx + r * std::cos(a), cy + r + r * std::sin(a)};
  };
}

}  // namespace shapes
