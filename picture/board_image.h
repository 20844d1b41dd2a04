#pragma once
#include "gfx/surface.h"
#include "stroke/stroke_store.h"

namespace picture {

// The board as a replay of `store` paints it (cleared, then slots 1..9 in
// order), BoardWidth x BoardHeight pixels off screen; what export, copy and
// print show whatever the screen holds. Throws std::bad_alloc without memory.
gfx::Surface BoardImage(const stroke::StrokeStore& store);

}  // namespace picture
