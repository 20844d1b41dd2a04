#include "gfx/surface.h"

#include <stdexcept>

namespace gfx {

namespace {
std::size_t CheckedArea(int width, int height) {
  constexpr int kMaxSide = 1 << 15;
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
    throw std::length_error("surface size out of range");
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}
}  // namespace

Surface::Surface(int width, int height, TColor fill)
    : width_(width),
      height_(height),
      // colors_ is built after pixels_, so resolve through a default table.
      pixels_(CheckedArea(width, height), ToPixel(SystemColors{}.Resolve(fill))) {}

}  // namespace gfx
