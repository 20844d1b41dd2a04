#pragma once
#include <array>

namespace stroke {

// The eight step directions of a code's bits 0..2, in board pixels (y down).
struct Step {
  int dx;
  int dy;
};
inline constexpr std::array<Step, 8> kSteps{{
    {+1, 0},   // 0 east
    {+1, -1},  // 1 north-east
    {0, -1},   // 2 north
    {-1, -1},  // 3 north-west
    {-1, 0},   // 4 west
    {-1, +1},  // 5 south-west
    {0, +1},   // 6 south
    {+1, +1},  // 7 south-east
}};

}  // namespace stroke
