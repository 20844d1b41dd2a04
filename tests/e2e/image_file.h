/*
 * Turns an image file into 0xRRGGBB pixels by running two ImageMagick commands: one asks for the
 * size, the other streams raw RGB bytes. Either one failing throws.
 */
#pragma once
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

namespace e2e {

// An image file's pixels as 0xRRGGBB, read with ImageMagick.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  // Rows are stored top to bottom without padding; nothing here checks the range of x and y.
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Transparent parts come out in the board's colour.
inline Image ReadImage(const std::string& path) {
  bool ok = false;
  const std::string size = Run("identify -format '%w %h' '" + path + "'", &ok);
  if (!ok) throw std::runtime_error("identify failed on " + path);
  Image im;
  std::sscanf(size.c_str(), "%d %d", &im.width, &im.height);
  const std::string rgb = Run("convert '" + path + "' -background '#FFFFE0' -flatten -depth 8 rgb:-", &ok);
  // A short or long stream would shift or overrun the pixels.
  if (!ok || rgb.size() != static_cast<std::size_t>(im.width) * im.height * 3)
    throw std::runtime_error("convert failed on " + path);
  // The casts stop a signed char of 0x80 or more from spreading ones over the higher bytes.
  for (std::size_t i = 0; i < rgb.size(); i += 3)
    im.pixels.push_back(static_cast<std::uint8_t>(rgb[i]) << 16 | static_cast<std::uint8_t>(rgb[i + 1]) << 8 |
                        static_cast<std::uint8_t>(rgb[i + 2]));
  return im;
}

}  // namespace e2e
