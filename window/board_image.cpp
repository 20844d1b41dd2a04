/*
 * Renders the stored strokes on a fresh surface of the board's colour in slot order, so higher
 * slots are painted later.
 */
#include "window/board_image.h"

#include "window/drawing_board.h"

namespace window {

gfx::Surface BoardImage(const stroke::StrokeStore& store) {
  gfx::Surface image(BoardWidth, BoardHeight, BoardColor);
  gfx::TCanvas canvas(image, {0, 0}, image.Bounds());
  for (int slot = 1; slot <= stroke::MaxStrokes; ++slot)
    if (store.HasBlock(slot)) store.DrawStroke(slot, canvas);
  return image;
}

}  // namespace window
