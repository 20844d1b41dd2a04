#pragma once
#include <cassert>
#include <cstdint>
#include <vector>

#include "gfx/color.h"
#include "gfx/geometry.h"

namespace gfx {

// A 32-bit pixel buffer (0xFFRRGGBB, rows `Pitch()` pixels apart) plus the
// rectangle changed since a host last took it. Canvases draw on it.
class Surface {
 public:
  Surface(int width, int height, TColor fill = clBlack);  // throws std::length_error if oversized

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Pitch() const { return width_; }
  TRect Bounds() const { return {0, 0, width_, height_}; }

  std::uint32_t* Scanline(int y) {
    assert(y >= 0 && y < height_);
    return pixels_.data() + static_cast<std::size_t>(y) * Pitch();
  }
  const std::uint32_t* Scanline(int y) const {
    assert(y >= 0 && y < height_);
    return pixels_.data() + static_cast<std::size_t>(y) * Pitch();
  }
  const std::uint32_t* Bits() const { return pixels_.data(); }

  TColor PixelAt(int x, int y) const { return FromPixel(Scanline(y)[x]); }  // unchecked x

  // Changed-area tracking: primitives add what they wrote; the host takes it.
  void MarkDirty(const TRect& r) { dirty_ = dirty_.Unite(r.Intersect(Bounds())); }
  TRect Dirty() const { return dirty_; }
  TRect TakeDirty() {
    TRect r = dirty_;
    dirty_ = {};
    return r;
  }

  SystemColors& Colors() { return colors_; }
  const SystemColors& Colors() const { return colors_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  TRect dirty_;
  SystemColors colors_;
};

}  // namespace gfx
