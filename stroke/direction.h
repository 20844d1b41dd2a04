#pragma once
#include <array>

#include "gfx/unit_steps.h"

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

// The replay hands codes to the canvas as they are, so both tables must agree.
constexpr bool SameAsCanvasSteps() {
  for (int d = 0; d < 8; ++d)
    if (kSteps[d].dx != gfx::kUnitSteps[d].x || kSteps[d].dy != gfx::kUnitSteps[d].y) return false;
  return true;
}
static_assert(SameAsCanvasSteps());

}  // namespace stroke
