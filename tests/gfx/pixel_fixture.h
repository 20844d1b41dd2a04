#pragma once
// Whole-surface comparison against ASCII art: one string per row, one
// character per pixel, each character standing for a colour of the palette.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gfx/surface.h"

namespace fixture {

using Art = std::vector<std::string>;
using Palette = std::map<char, gfx::TColor>;

// '.' background, '#' ink, 'o' a second colour.
inline constexpr gfx::TColor kPaper = 0xFFFFFF;
inline constexpr gfx::TColor kInk = 0x000000;
inline constexpr gfx::TColor kOther = 0x0000FF;
inline const Palette kDefaultPalette{{'.', kPaper}, {'#', kInk}, {'o', kOther}};

// Renders the surface; a colour missing from the palette shows as '?'.
inline Art Render(const gfx::Surface& s, const Palette& palette = kDefaultPalette) {
  Art art(s.Height(), std::string(s.Width(), '?'));
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      for (const auto& [ch, colour] : palette)
        if (s.PixelAt(x, y) == colour) art[y][x] = ch;
  return art;
}

inline std::string Join(const Art& art) {
  std::string out;
  for (const auto& row : art) out += "  " + row + "\n";
  return out;
}

// Every pixel of the surface must match the art.
inline ::testing::AssertionResult Matches(const gfx::Surface& s, const Art& expected,
                                          const Palette& palette = kDefaultPalette) {
  const Art actual = Render(s, palette);
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected:\n" << Join(expected) << "actual:\n" << Join(actual);
}

// A surface of the art's size, filled with paper.
inline gfx::Surface PaperFor(const Art& art) {
  return gfx::Surface(static_cast<int>(art.empty() ? 0 : art[0].size()), static_cast<int>(art.size()),
                      kPaper);
}

}  // namespace fixture
