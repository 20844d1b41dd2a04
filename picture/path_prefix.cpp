/*
 * Cuts a fitted path at a fraction of its length. PathPrefix first adds up the piece lengths, then
 * walks the pieces again, copying whole ones and using up the length left, until one is longer
 * than what remains; that one is shortened and ends the result.
 */
#include "picture/path_prefix.h"

#include <array>

#include "picture/path_geometry.h"

namespace picture {

namespace {

constexpr int kChords = 16;  // a cubic's length measured on this many chords

// Lengths along the cubic at t = i / kChords, i = 0..kChords.
std::array<double, kChords + 1> ChordLengths(const Cubic& c) {
  std::array<double, kChords + 1> at{};
  PathPoint prev = c.p0;
  for (int i = 1; i <= kChords; ++i) {
    const PathPoint p = c.At(static_cast<double>(i) / kChords);
    at[i] = at[i - 1] + Length(p - prev);
    prev = p;
  }
  return at;
}

// The cubic's first part, up to t, by de Casteljau's construction.
PathPiece CubicUpTo(const Cubic& c, double t) {
  // The same t on each level of interpolation gives the controls of the first part; the last point
  // made lies on the curve at t and becomes its end.
  const auto lerp = [t](PathPoint a, PathPoint b) { return a + t * (b - a); };
  const PathPoint a = lerp(c.p0, c.c1), b = lerp(c.c1, c.c2), d = lerp(c.c2, c.p3);
  const PathPoint ab = lerp(a, b), bd = lerp(b, d);
  return {true, a, ab, lerp(ab, bd)};
}

// Measures a cubic with the same chord table that later places the cut, so a piece longer than the
// length left is sure to have a chord where the cut falls.
double PieceLength(PathPoint from, const PathPiece& p) {
  if (!p.cubic) return Length(p.end - from);
  return ChordLengths({from, p.c1, p.c2, p.end})[kChords];
}

}  // namespace

FittedPath PathPrefix(const FittedPath& path, double fraction) {
  if (fraction >= 1) return path;
  FittedPath out{path.start, {}};
  if (fraction <= 0) return out;
  double total = 0;
  PathPoint from = path.start;
  for (const PathPiece& p : path.pieces) {
    total += PieceLength(from, p);
    from = p.end;
  }
  double left = fraction * total;
  from = path.start;
  for (const PathPiece& p : path.pieces) {
    const double length = PieceLength(from, p);
    if (length <= left) {
      out.pieces.push_back(p);
      left -= length;
      from = p.end;
      continue;
    }
    if (!p.cubic) {
      // Here length > left >= 0, so the division never meets a zero length.
      out.pieces.push_back({false, {}, {}, from + (left / length) * (p.end - from)});
      break;
    }
    const Cubic c{from, p.c1, p.c2, p.end};
    const std::array<double, kChords + 1> at = ChordLengths(c);
    int i = 1;
    while (i < kChords && at[i] < left) ++i;
    const double span = at[i] - at[i - 1];
    // Interpolates within chord i. With 10 px at i = 4, 14 px at i = 5 and 11 px left, t is (4 +
    // 1/4) / 16 = 0.265625.
    const double t = (i - 1 + (span > 0 ? (left - at[i - 1]) / span : 0)) / kChords;
    out.pieces.push_back(CubicUpTo(c, t));
    break;
  }
  return out;
}

}  // namespace picture
