/*
 * Draws a bevel 2 pixels wide on the board inflated by 2, which leaves the board's own pixels
 * alone.
 */
#include "window/board_frame.h"

#include "gfx/bevel.h"

namespace window {

void PaintBoardFrame(gfx::TCanvas& canvas, const gfx::TRect& board) {
  gfx::PaintBevel(canvas, board.Inflate(2), 2, 0x80FF80, gfx::clGreen);
}

}  // namespace window
