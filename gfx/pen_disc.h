#pragma once
#include <array>

namespace gfx {

inline constexpr int kMaxPenWidth = 64;  // wider pens are drawn at this width

// The pixels a round pen of width w covers around a point (x, y): pixel
// (x+dx, y+dy) is covered when (2dx+e)^2 + (2dy+e)^2 <= w^2, e = 1 - w mod 2.
// Odd widths are centred on the pixel, even widths on its top-left corner.
struct PenDisc {
  int top = 0;     // first row offset: -(w / 2)
  int rows = 1;    // w
  std::array<int, kMaxPenWidth> left{};   // per row, first covered dx
  std::array<int, kMaxPenWidth> right{};  // per row, last covered dx (inclusive)

  static PenDisc For(int width);
};

}  // namespace gfx
