#pragma once
#include <cstdint>
#include <vector>

#include "gfx/color.h"

namespace stroke {

// Written once when its stroke begins.
struct StrokeHeader {
  gfx::TColor PenColor = gfx::clBlack;
  std::uint8_t PenWidth = 1;
  std::int32_t StartX = 0;
  std::int32_t StartY = 0;
};

// One finished stroke outside the store: its header and its block as the store
// packs it (count word, then ceil(count / 4) code words), unused nibbles zero.
struct StoredStroke {
  StrokeHeader header;
  std::vector<std::uint8_t> block;
};

}  // namespace stroke
