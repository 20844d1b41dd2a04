#include "controls/color_names.h"

#include <array>

namespace controls {

namespace {

constexpr std::array<std::uint8_t, 4> kLevels{0x00, 0x70, 0xD0, 0xFF};

// Indexed by r + 4 g + 16 b, each the level's place in kLevels.
constexpr std::array<const char*, 64> kNames{
    // blue $00
    "black", "dark red", "red", "bright red",                        // green $00
    "dark green", "olive", "dark orange", "orange",                  // green $70
    "green", "yellow green", "dark yellow", "golden yellow",         // green $D0
    "bright green", "chartreuse", "lemon lime", "yellow",            // green $FF
    // blue $70
    "navy", "purple", "raspberry", "rose red",
    "teal", "grey", "dusty rose", "salmon",
    "emerald", "leaf green", "khaki", "light gold",
    "spring green", "light green", "pale lime", "light yellow",
    // blue $D0
    "blue", "violet", "dark magenta", "fuchsia",
    "ocean blue", "slate blue", "orchid", "hot pink",
    "dark turquoise", "light teal", "light grey", "light pink",
    "turquoise", "aquamarine", "mint", "cream",
    // blue $FF
    "bright blue", "blue violet", "bright violet", "magenta",
    "azure", "light slate blue", "light violet", "light magenta",
    "deep sky blue", "light sky blue", "lavender", "pale magenta",
    "cyan", "light cyan", "pale cyan", "white",
};

// The level's place in kLevels, or -1.
int LevelIndex(int v) {
  for (std::size_t i = 0; i < kLevels.size(); ++i)
    if (kLevels[i] == v) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::string ColorName(std::int32_t color) {
  const int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  const int ri = LevelIndex(r), gi = LevelIndex(g), bi = LevelIndex(b);
  if ((color & ~0xFFFFFF) == 0 && ri >= 0 && gi >= 0 && bi >= 0) return kNames[ri + 4 * gi + 16 * bi];
  return "red " + std::to_string(r) + ", green " + std::to_string(g) + ", blue " + std::to_string(b);
}

}  // namespace controls
