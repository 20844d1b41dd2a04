#pragma once
// Independent yardsticks for fitted paths: SVG path data read back into
// absolute pieces, curves sampled densely, nearest distances through a grid,
// and the exact path data's size restated from its run-length rule.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gfx/geometry.h"

namespace pathcheck {

struct P {
  double x, y;
};

// A path as absolute pieces: a line is {from, from, to, to}, a cubic its four points.
struct Piece {
  P p0, c1, c2, p3;
};

// Reads M, L/l and C/c path data with implicit repetition. Sets ok false on anything else.
inline std::vector<Piece> Parse(const std::string& d, P& start, bool& ok) {
  std::vector<Piece> pieces;
  ok = true;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < d.size() && (d[i] == ' ' || d[i] == ',')) ++i;
  };
  auto number = [&](double& v) {
    skip();
    const std::size_t b = i;
    if (i < d.size() && d[i] == '-') ++i;
    while (i < d.size() && std::isdigit(static_cast<unsigned char>(d[i]))) ++i;
    if (i < d.size() && d[i] == '.') {
      ++i;
      while (i < d.size() && std::isdigit(static_cast<unsigned char>(d[i]))) ++i;
    }
    if (i == b || (i == b + 1 && (d[b] == '-' || d[b] == '.'))) return false;
    v = std::strtod(d.substr(b, i - b).c_str(), nullptr);
    return true;
  };
  char cmd = 0;
  P at{0, 0};
  while (true) {
    skip();
    if (i >= d.size()) break;
    if (std::isalpha(static_cast<unsigned char>(d[i]))) cmd = d[i++];
    const bool rel = std::islower(static_cast<unsigned char>(cmd));
    const P base = rel ? at : P{0, 0};
    double v[6];
    const int n = cmd == 'M' ? 2 : (cmd == 'l' || cmd == 'L') ? 2 : (cmd == 'c' || cmd == 'C') ? 6 : 0;
    if (n == 0 || (cmd == 'M' && !pieces.empty())) return ok = false, pieces;
    for (int k = 0; k < n; ++k)
      if (!number(v[k])) return ok = false, pieces;
    if (cmd == 'M') {
      at = start = {v[0], v[1]};
      continue;
    }
    if (n == 2) {
      const P to{base.x + v[0], base.y + v[1]};
      pieces.push_back({at, at, to, to});
      at = to;
    } else {
      const P c1{base.x + v[0], base.y + v[1]}, c2{base.x + v[2], base.y + v[3]}, to{base.x + v[4], base.y + v[5]};
      pieces.push_back({at, c1, c2, to});
      at = to;
    }
  }
  return pieces;
}

inline P At(const Piece& c, double t) {
  const double s = 1 - t, a = s * s * s, b = 3 * s * s * t, e = 3 * s * t * t, f = t * t * t;
  return {a * c.p0.x + b * c.c1.x + e * c.c2.x + f * c.p3.x, a * c.p0.y + b * c.c1.y + e * c.c2.y + f * c.p3.y};
}

// Points along the pieces at most `spacing` px apart (by control polygon), ends included.
inline std::vector<P> Samples(const std::vector<Piece>& pieces, P start, double spacing) {
  std::vector<P> out{start};
  for (const Piece& c : pieces) {
    const double len = std::hypot(c.c1.x - c.p0.x, c.c1.y - c.p0.y) + std::hypot(c.c2.x - c.c1.x, c.c2.y - c.c1.y) +
                       std::hypot(c.p3.x - c.c2.x, c.p3.y - c.c2.y);
    const int n = std::max(1, static_cast<int>(std::ceil(len / spacing)));
    for (int k = 1; k <= n; ++k) out.push_back(At(c, static_cast<double>(k) / n));
  }
  return out;
}

inline double SegmentDistance(P q, P a, P b) {
  const double abx = b.x - a.x, aby = b.y - a.y, len2 = abx * abx + aby * aby;
  double t = len2 > 0 ? ((q.x - a.x) * abx + (q.y - a.y) * aby) / len2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return std::hypot(q.x - a.x - t * abx, q.y - a.y - t * aby);
}

// The segments of a polyline filed by the 4 px cells they touch; answers the
// distance to the nearest segment when it is under 4 px (else 4 or more).
class Nearest {
 public:
  explicit Nearest(const std::vector<P>& line) : line_(line) {
    for (std::size_t i = 0; i + 1 < line.size() || (line.size() == 1 && i == 0); ++i) {
      const P a = line[i], b = line.size() == 1 ? line[i] : line[i + 1];
      for (long long cx = Cell(std::min(a.x, b.x)); cx <= Cell(std::max(a.x, b.x)); ++cx)
        for (long long cy = Cell(std::min(a.y, b.y)); cy <= Cell(std::max(a.y, b.y)); ++cy)
          cells_[{cx, cy}].push_back(i);
    }
  }
  double Distance(P q) const {
    double best = 1e9;
    for (long long cx = Cell(q.x) - 1; cx <= Cell(q.x) + 1; ++cx)
      for (long long cy = Cell(q.y) - 1; cy <= Cell(q.y) + 1; ++cy) {
        auto it = cells_.find({cx, cy});
        if (it == cells_.end()) continue;
        for (std::size_t i : it->second)
          best = std::min(best, SegmentDistance(q, line_[i], line_.size() == 1 ? line_[i] : line_[i + 1]));
      }
    return best;
  }

 private:
  static long long Cell(double v) { return static_cast<long long>(std::floor(v / 4)); }
  std::vector<P> line_;
  std::map<std::pair<long long, long long>, std::vector<std::size_t>> cells_;
};

// The exact SVG path data's length: "M x y", then "l dx dy" per run of equal
// steps, coordinates "n.5" for odd widths.
inline std::size_t ExactBytes(const std::vector<gfx::TPoint>& pixels, int width) {
  auto coordinate = [&](int v) -> std::size_t {  // the length of v, or of v + 0.5 as "n.5"
    if (width % 2 == 0) return std::to_string(v).size();
    const long long twice = 2LL * v + 1;
    return (twice < 0 ? 1 : 0) + std::to_string((twice < 0 ? -twice : twice) / 2).size() + 2;
  };
  std::size_t bytes = 2 + coordinate(pixels[0].x) + coordinate(pixels[0].y);
  std::size_t i = 1;
  while (i < pixels.size()) {
    const int sx = pixels[i].x - pixels[i - 1].x, sy = pixels[i].y - pixels[i - 1].y;
    int n = 0;
    while (i < pixels.size() && pixels[i].x - pixels[i - 1].x == sx && pixels[i].y - pixels[i - 1].y == sy) ++i, ++n;
    bytes += 2 + std::to_string(n * sx).size() + std::to_string(n * sy).size();
  }
  return bytes;
}

}  // namespace pathcheck
