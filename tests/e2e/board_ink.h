#pragma once
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace e2e {

struct Point {
  int x, y;
};

// Which board pixels a drawing must have inked, built from the drags that made
// it. The pen is 2 pixels wide: each point of a line inks the 2x2 block at
// offsets -1..0, both end points included. Only horizontal, vertical and 45°
// lines, whose points are plain to list.
class BoardInk {
 public:
  static constexpr int kWidth = 800, kHeight = 500;

  BoardInk() : ink_(kWidth * kHeight, false) {}

  void Line(Point a, Point b) {
    const int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int t = 0; t <= steps; ++t) Stamp(a.x + t * dx, a.y + t * dy);
  }
  void Polyline(const std::vector<Point>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i]);
  }
  bool Inked(int x, int y) const { return ink_[y * kWidth + x]; }
  // Keeps only the ink inside board pixels [left, right) x [top, bottom).
  void KeepOnly(int left, int top, int right, int bottom) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (x < left || x >= right || y < top || y >= bottom) ink_[y * kWidth + x] = false;
  }

 private:
  void Stamp(int x, int y) {
    for (int yy = y - 1; yy <= y; ++yy)
      for (int xx = x - 1; xx <= x; ++xx)
        if (xx >= 0 && yy >= 0 && xx < kWidth && yy < kHeight) ink_[yy * kWidth + xx] = true;
  }
  std::vector<bool> ink_;
};

}  // namespace e2e
