/*
 * Paints each occupied slot onto a fresh board-coloured surface, in ascending order so later
 * strokes cover earlier ones where they cross.
 */
#include "picture/board_image.h"

#include "picture/board_geometry.h"

namespace picture {

gfx::Surface BoardImage(const stroke::StrokeStore& store) {
  gfx::Surface image(BoardWidth, BoardHeight, BoardColor);
  gfx::TCanvas canvas(image, {0, 0}, image.Bounds());
  for (int slot = 1; slot <= stroke::MaxStrokes; ++slot)
    if (store.HasBlock(slot)) store.DrawStroke(slot, canvas);
  return image;
}

}  // namespace picture
