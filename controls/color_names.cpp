/*
 * Turns a packed colour into a translatable name for display. A colour whose three channels each
 * sit exactly on one of four levels gets a fixed name from a 64-entry table. Any other colour is
 * described by its channel values in decimal, so every input yields a message and nothing is
 * rounded to a nearby name.
 */
#include "controls/color_names.h"

#include <array>
#include <string>

namespace controls {

namespace {

// A level's position here is a base-4 digit of the index into kNames, so reordering, adding or
// removing a level means rearranging that table and the factors 4 and 16 in ColorName.
constexpr std::array<std::uint8_t, 4> kLevels{0x00, 0x70, 0xD0, 0xFF};

// Indexed by r + 4 g + 16 b, each the level's place in kLevels. Context "colours": the
// picker's buttons and the Colour menu name them alike.
constexpr std::array<text::Marked, 64> kNames{
    // blue $00
    FH_TR("colours", "black"), FH_TR("colours", "dark red"),                  // green $00
    FH_TR("colours", "red"), FH_TR("colours", "bright red"),
    FH_TR("colours", "dark green"), FH_TR("colours", "olive"),                // green $70
    FH_TR("colours", "dark orange"), FH_TR("colours", "orange"),
    FH_TR("colours", "green"), FH_TR("colours", "yellow green"),              // green $D0
    FH_TR("colours", "dark yellow"), FH_TR("colours", "golden yellow"),
    FH_TR("colours", "bright green"), FH_TR("colours", "chartreuse"),         // green $FF
    FH_TR("colours", "lemon lime"), FH_TR("colours", "yellow"),
    // blue $70
    FH_TR("colours", "navy"), FH_TR("colours", "purple"),
    FH_TR("colours", "raspberry"), FH_TR("colours", "rose red"),
    FH_TR("colours", "teal"), FH_TR("colours", "grey"),
    FH_TR("colours", "dusty rose"), FH_TR("colours", "salmon"),
    FH_TR("colours", "emerald"), FH_TR("colours", "leaf green"),
    FH_TR("colours", "khaki"), FH_TR("colours", "light gold"),
    FH_TR("colours", "spring green"), FH_TR("colours", "light green"),
    FH_TR("colours", "pale lime"), FH_TR("colours", "light yellow"),
    // blue $D0
    FH_TR("colours", "blue"), FH_TR("colours", "violet"),
    FH_TR("colours", "dark magenta"), FH_TR("colours", "fuchsia"),
    FH_TR("colours", "ocean blue"), FH_TR("colours", "slate blue"),
    FH_TR("colours", "orchid"), FH_TR("colours", "hot pink"),
    FH_TR("colours", "dark turquoise"), FH_TR("colours", "light teal"),
    FH_TR("colours", "light grey"), FH_TR("colours", "light pink"),
    FH_TR("colours", "turquoise"), FH_TR("colours", "aquamarine"),
    FH_TR("colours", "mint"), FH_TR("colours", "cream"),
    // blue $FF
    FH_TR("colours", "bright blue"), FH_TR("colours", "blue violet"),
    FH_TR("colours", "bright violet"), FH_TR("colours", "magenta"),
    FH_TR("colours", "azure"), FH_TR("colours", "light slate blue"),
    FH_TR("colours", "light violet"), FH_TR("colours", "light magenta"),
    FH_TR("colours", "deep sky blue"), FH_TR("colours", "light sky blue"),
    FH_TR("colours", "lavender"), FH_TR("colours", "pale magenta"),
    FH_TR("colours", "cyan"), FH_TR("colours", "light cyan"),
    FH_TR("colours", "pale cyan"), FH_TR("colours", "white"),
};

// The level's place in kLevels, or -1.
int LevelIndex(int v) {
  // Only an exact match counts: 0x70 gives 1, while 0x71 gives -1.
  for (std::size_t i = 0; i < kLevels.size(); ++i)
    if (kLevels[i] == v) return static_cast<int>(i);
  return -1;
}

}  // namespace

text::Message ColorName(std::int32_t color) {
  // Red is in the lowest byte, then green, then blue: 0x0070FF splits into r = 0xFF, g = 0x70, b =
  // 0.
  const int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  const int ri = LevelIndex(r), gi = LevelIndex(g), bi = LevelIndex(b);
  // The -1 results must be ruled out before indexing. 0x0070FF has places 3, 1 and 0, so index 3 +
  // 4 = 7, "orange". A value with any bit set above the low 24, which includes every negative one,
  // takes no table name even if its channels match.
  if ((color & ~0xFFFFFF) == 0 && ri >= 0 && gi >= 0 && bi >= 0) return kNames[ri + 4 * gi + 16 * bi];
  // The bits above the low 24 do not show in this text. 0x0071FF gives red 255, green 113, blue 0.
  return text::Message(FH_TR("colours", "red %1, green %2, blue %3"))
      .Arg(std::to_string(r))
      .Arg(std::to_string(g))
      .Arg(std::to_string(b));
}

}  // namespace controls
