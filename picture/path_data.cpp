#include "picture/path_data.h"

#include <charconv>
#include <cmath>

namespace picture {

namespace {

// v rounded to hundredths, as the shortest decimal text.
void Number(std::string& out, long long hundredths) {
  if (hundredths < 0) {
    out += '-';
    hundredths = -hundredths;
  }
  out += std::to_string(hundredths / 100);
  const int frac = static_cast<int>(hundredths % 100);
  if (frac == 0) return;
  out += '.';
  out += static_cast<char>('0' + frac / 10);
  if (frac % 10) out += static_cast<char>('0' + frac % 10);
}

long long Hundredths(double v) { return std::llround(v * 100); }

}  // namespace

std::string SmoothPathData(const FittedPath& path) {
  std::string d = "M";
  long long x = Hundredths(path.start.x), y = Hundredths(path.start.y);
  Number(d, x);
  d += ' ';
  Number(d, y);
  for (const PathPiece& p : path.pieces) {
    const long long ex = Hundredths(p.end.x), ey = Hundredths(p.end.y);
    if (p.cubic) {
      d += 'c';
      Number(d, Hundredths(p.c1.x) - x);
      d += ' ';
      Number(d, Hundredths(p.c1.y) - y);
      d += ' ';
      Number(d, Hundredths(p.c2.x) - x);
      d += ' ';
      Number(d, Hundredths(p.c2.y) - y);
      d += ' ';
    } else {
      d += 'l';
    }
    Number(d, ex - x);
    d += ' ';
    Number(d, ey - y);
    x = ex;
    y = ey;
  }
  return d;
}

}  // namespace picture
