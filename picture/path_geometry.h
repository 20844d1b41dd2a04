#pragma once
#include <algorithm>
#include <cmath>

#include "picture/curve_fit.h"

// Plane arithmetic on board points, and the cubic Bezier's point and
// derivatives, for the curve fitting.
namespace picture {

inline PathPoint operator+(PathPoint a, PathPoint b) { return {a.x + b.x, a.y + b.y}; }
inline PathPoint operator-(PathPoint a, PathPoint b) { return {a.x - b.x, a.y - b.y}; }
inline PathPoint operator*(double s, PathPoint a) { return {s * a.x, s * a.y}; }
inline double Dot(PathPoint a, PathPoint b) { return a.x * b.x + a.y * b.y; }
inline double Length(PathPoint a) { return std::sqrt(a.x * a.x + a.y * a.y); }

// a scaled to length 1; (0, 0) stays (0, 0).
inline PathPoint Unit(PathPoint a) {
  const double l = Length(a);
  return l > 0 ? (1 / l) * a : PathPoint{};
}

// Squared distance from q to the segment a-b (to a when the segment is a point).
inline double SegmentDistance2(PathPoint q, PathPoint a, PathPoint b) {
  const PathPoint ab = b - a, aq = q - a;
  const double len2 = Dot(ab, ab);
  const double t = len2 > 0 ? std::clamp(Dot(aq, ab) / len2, 0.0, 1.0) : 0.0;
  const PathPoint d = aq - t * ab;
  return Dot(d, d);
}

// The cubic p0, c1, c2, p3 at t in [0, 1] and its first two derivatives there.
struct Cubic {
  PathPoint p0, c1, c2, p3;
  PathPoint At(double t) const {
    const double s = 1 - t;
    return (s * s * s) * p0 + (3 * s * s * t) * c1 + (3 * s * t * t) * c2 + (t * t * t) * p3;
  }
  PathPoint Velocity(double t) const {
    const double s = 1 - t;
    return (3 * s * s) * (c1 - p0) + (6 * s * t) * (c2 - c1) + (3 * t * t) * (p3 - c2);
  }
  PathPoint Acceleration(double t) const {
    return (6 * (1 - t)) * (c2 - 2 * c1 + p0) + (6 * t) * (p3 - 2 * c2 + c1);
  }
};

}  // namespace picture
