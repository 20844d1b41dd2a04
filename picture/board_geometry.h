#pragma once
#include "gfx/color.h"

namespace picture {

// The board every picture of the record shows: its size in pixels and the
// colour behind the strokes.
inline constexpr gfx::TColor BoardColor = 0xE0FFFF;  // pale yellow
inline constexpr int BoardWidth = 800, BoardHeight = 500;

}  // namespace picture
