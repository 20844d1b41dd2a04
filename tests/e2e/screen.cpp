/*
 * Turns a dump of the X root window into a grid of 0xRRGGBB pixels that tests can read by
 * coordinate. Capture runs xwd and hands its raw output to FromXwd, which checks the header, finds
 * the pixel data and repacks each pixel by the header's byte order and colour masks. A failed
 * command or unsuitable dump throws, so no partly filled Screen is returned.
 */
#include "tests/e2e/screen.h"

#include <cstdio>
#include <stdexcept>

#include "tests/e2e/x_session.h"

namespace e2e {

namespace {

// XWD header fields are 32-bit big-endian, in this order.
enum XwdField {
  kHeaderSize, kFileVersion, kPixmapFormat, kPixmapDepth, kPixmapWidth, kPixmapHeight,
  kXOffset, kByteOrder, kBitmapUnit, kBitmapBitOrder, kBitmapPad, kBitsPerPixel,
  kBytesPerLine, kVisualClass, kRedMask, kGreenMask, kBlueMask, kBitsPerRgb,
  kColormapEntries, kNColors, kFieldCount
};

std::uint32_t Big32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// Counts the zero bits below the mask, so 0xFF00 gives 8. The zero test keeps an empty mask from
// looping forever; it gives 0.
int Shift(std::uint32_t mask) {
  int s = 0;
  while (mask != 0 && (mask & 1) == 0) mask >>= 1, ++s;
  return s;
}

}  // namespace

Screen Screen::FromXwd(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < kFieldCount * 4) throw std::runtime_error("short XWD file");
  std::uint32_t h[kFieldCount];
  for (int i = 0; i < kFieldCount; ++i) h[i] = Big32(&bytes[i * 4]);
  const std::uint32_t bytesPerPixel = h[kBitsPerPixel] / 8;  // Xvfb packs depth 24 in 3 bytes
  if (h[kPixmapFormat] != 2 || (bytesPerPixel != 3 && bytesPerPixel != 4) ||
      h[kBytesPerLine] < h[kPixmapWidth] * bytesPerPixel)
    throw std::runtime_error("XWD: expected a ZPixmap of 24- or 32-bit pixels");
  // Pixels follow the header, whose stated size also covers the window name, and a colour table of
  // 12 bytes per entry.
  const std::size_t start = h[kHeaderSize] + std::size_t{h[kNColors]} * 12;
  Screen s;
  s.width_ = static_cast<int>(h[kPixmapWidth]);
  s.height_ = static_cast<int>(h[kPixmapHeight]);
  if (bytes.size() < start + std::size_t{h[kBytesPerLine]} * s.height_)
    throw std::runtime_error("XWD: truncated pixels");
  const bool msbFirst = h[kByteOrder] == 1;
  const int rs = Shift(h[kRedMask]), gs = Shift(h[kGreenMask]), bs = Shift(h[kBlueMask]);
  s.pixels_.resize(static_cast<std::size_t>(s.width_) * s.height_);
  for (int y = 0; y < s.height_; ++y) {
    // Rows are stepped by the stored line length, which may include padding beyond the last pixel.
    const std::uint8_t* row = &bytes[start + std::size_t{h[kBytesPerLine]} * y];
    for (int x = 0; x < s.width_; ++x) {
      const std::uint8_t* p = row + x * bytesPerPixel;
      std::uint32_t v = 0;
      // Bytes 11 22 33 become 0x112233 when the most significant comes first, otherwise 0x332211.
      for (std::uint32_t i = 0; i < bytesPerPixel; ++i)
        v |= std::uint32_t{p[msbFirst ? bytesPerPixel - 1 - i : i]} << (8 * i);
      const std::uint32_t r = (v & h[kRedMask]) >> rs, g = (v & h[kGreenMask]) >> gs,
                          b = (v & h[kBlueMask]) >> bs;
      s.pixels_[static_cast<std::size_t>(y) * s.width_ + x] = (r << 16) | (g << 8) | b;
    }
  }
  return s;
}

Screen Screen::Capture() {
  bool ok = false;
  const std::string out = Run("xwd -root -silent", &ok);
  if (!ok) throw std::runtime_error("xwd failed (is x11-apps installed?)");
  return FromXwd(std::vector<std::uint8_t>(out.begin(), out.end()));
}

std::string Hex(std::uint32_t rgb) {
  char buf[8];
  // The mask limits the output to six digits, which with # and the terminator exactly fill the
  // buffer.
  std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFF);
  return buf;
}

}  // namespace e2e
