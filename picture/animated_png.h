#pragma once
#include <cstdint>
#include <vector>

#include "stroke/stroke_store.h"

namespace picture {

// The record's replay as an animated PNG of the board (BoardWidth x
// BoardHeight), played once at the pace of picture/animation_pace.h. The
// first frame is the empty board, each later one the record cut a frame's
// steps further (ReplayCursor), stored as only the rectangle that changed and
// blended over the frame before, its unchanged pixels fully transparent; the
// last is the finished drawing. The default image, which a viewer without
// animation shows, is the finished drawing too; it is not one of the frames.
// Pixels are palette indices (a clear entry, the board colour and the pens'
// colours) and exact. Without `background` the board colour is fully
// transparent and every other pixel opaque, as the still PNG export keys it.
// Throws std::bad_alloc without memory.
std::vector<std::uint8_t> AnimatedPng(const stroke::StrokeStore& store, bool background = true);

}  // namespace picture
