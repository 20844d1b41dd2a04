#pragma once
#include "gfx/geometry.h"

namespace gfx {

// The eight one-pixel steps (y down) in the order step codes name them:
// east, north-east, north, north-west, west, south-west, south, south-east.
// A step code's bits 0-2 index this table; bit 3 (value 8) takes the step twice.
inline constexpr TPoint kUnitSteps[8] = {{1, 0},  {1, -1}, {0, -1}, {-1, -1},
                                         {-1, 0}, {-1, 1}, {0, 1},  {1, 1}};

}  // namespace gfx
