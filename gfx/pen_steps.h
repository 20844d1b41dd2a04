#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/pen_disc.h"

namespace gfx {

// A round pen laid out for one surface pitch: its disc, and for each unit step
// (dx, dy) the pixels the disc at the new point adds to the disc at the old
// one, as runs at pixel offsets from the new point.
struct PenSteps {
  struct Run {
    int dy;
    int x0;
    int len;
    std::ptrdiff_t offset;  // dy * pitch + x0
  };

  int width = 0;
  int pitch = 0;
  PenDisc disc;
  std::array<std::vector<Run>, 9> added;  // by StepIndex

  // For each byte of two step codes (the first in the low nibble), what a
  // replay from point p writes: entry b starts at b * pairStride and holds the
  // move in pixels, then pairCount pixel offsets from p (each pixel once,
  // padded with repeats) so that a byte is a fixed run of stores. Empty until
  // LayOutPairs, and for pens wider than kMaxPairWidth, which replay one step
  // at a time.
  static constexpr int kMaxPairWidth = 8;
  std::vector<std::int32_t> pairs;
  int pairStride = 0;
  int pairCount = 0;

  static int StepIndex(int dx, int dy) { return (dx + 1) * 3 + (dy + 1); }
  static PenSteps For(int width, int pitch);  // pitch at most 2^15; no pairs yet
  void LayOutPairs();  // fills pairs, once; nothing for wide pens
};

}  // namespace gfx
