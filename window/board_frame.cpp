#include "window/board_frame.h"

namespace window {

void PaintBoardFrame(gfx::TCanvas& canvas, const gfx::TRect& board) {
  const int L = board.Left - 2, R = board.Right + 1, T = board.Top - 2, B = board.Bottom + 1;
  canvas.Pen.Width = 1;
  for (int i = 0; i < 2; ++i) {
    canvas.Pen.Color = 0x80FF80;
    canvas.MoveTo(R - i, T + i);
    canvas.LineTo(L + i, T + i);
    canvas.LineTo(L + i, B - i);
    canvas.Pen.Color = gfx::clGreen;
    canvas.LineTo(R - i, B - i);
    canvas.LineTo(R - i, T + i);
  }
}

}  // namespace window
