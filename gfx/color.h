#pragma once
#include <array>
#include <cstdint>

namespace gfx {

// A colour value: $00BBGGRR for RGB colours (red in the lowest byte);
// a top byte of $FF names a system colour whose index is the low byte.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clRed = 0x0000FF;

inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;

inline constexpr bool IsSystemColor(TColor c) { return (c >> 24) == 0xFF; }

// Resolves system colours to RGB. Each surface carries its own table, which
// a host may fill from the desktop palette; the defaults suit a headless run.
struct SystemColors {
  std::array<TColor, 32> rgb = Defaults();

  TColor Resolve(TColor c) const {  // unknown indices resolve to black
    if (!IsSystemColor(c)) return c & 0xFFFFFF;
    std::uint32_t i = c & 0xFF;
    return i < rgb.size() ? rgb[i] : clBlack;
  }

  static constexpr std::array<TColor, 32> Defaults() {
    std::array<TColor, 32> t{};
    t[clWindow & 0xFF] = 0xFFFFFF;
    t[clWindowText & 0xFF] = 0x000000;
    t[clBtnFace & 0xFF] = 0xF0F0F0;
    return t;
  }
};

// Pixel as stored in a surface: 0xFFRRGGBB, the layout Qt shows as RGB32.
inline constexpr std::uint32_t ToPixel(TColor rgb) {
  return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}
inline constexpr TColor FromPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

}  // namespace gfx
