#pragma once
#include "gfx/canvas.h"

namespace window {

// Two one-pixel rings just outside `board`: light green on the top and left,
// dark green on the bottom and right, so the board looks raised.
void PaintBoardFrame(gfx::TCanvas& canvas, const gfx::TRect& board);

}  // namespace window
