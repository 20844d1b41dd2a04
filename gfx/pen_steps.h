#pragma once
#include <array>
#include <cstddef>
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
  // The same pixels one by one as offsets from the new point, every list
  // padded with repeats to addedCount so that a step is a fixed run of stores.
  std::array<std::vector<std::ptrdiff_t>, 9> addedPixels;
  int addedCount = 0;

  static int StepIndex(int dx, int dy) { return (dx + 1) * 3 + (dy + 1); }
  static PenSteps For(int width, int pitch);
};

}  // namespace gfx
