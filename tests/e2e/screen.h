#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// A screenshot of the whole X screen, pixels as 0xRRGGBB.
class Screen {
 public:
  static Screen Capture();  // `xwd -root`
  static Screen FromXwd(const std::vector<std::uint8_t>& bytes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

std::string Hex(std::uint32_t rgb);  // "#RRGGBB"

}  // namespace e2e
