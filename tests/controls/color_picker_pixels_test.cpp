// The colour picker's pixels against hand-worked maps: bevel, cells and the
// one-pixel black grid over each cell's first row and column.
#include <gtest/gtest.h>

#include "controls/qel7_color_picker.h"
#include "on_form.h"

namespace {

using controls::Tqel7ColorPicker;
using fixture::Art;

const fixture::Palette kPalette{
    {'.', fixture::kUntouched}, {'l', 0xC0C0C0}, {'D', 0x404040}, {'#', 0x000000},
    {'r', 0x0000FF},            {'g', 0x00FF00}, {'y', 0x00FFFF}, {'b', 0xFF0000},
    {'m', 0xFF00FF},            {'c', 0xFFFF00}, {'w', 0xFFFFFF},
};

struct PickerCase {
  const char* name;
  controls::Tcolorboxdir direction;
  Art art;  // the picker at (1, 1) of the form
};

// 8 colours in 5-pixel cells inside a 2-pixel bevel: light on the top (from
// the right end) and the left, dark on the bottom and the right. Horizontally
// red varies along the row, then green; blue down the rows.
const PickerCase kPickers[] = {
    {"horizontal", controls::cbHor, {
        "...........................",
        ".lllllllllllllllllllllllll.",
        ".llllllllllllllllllllllllD.",
        ".ll#####################DD.",
        ".ll######rrrr#gggg#yyyy#DD.",
        ".ll######rrrr#gggg#yyyy#DD.",
        ".ll######rrrr#gggg#yyyy#DD.",
        ".ll######rrrr#gggg#yyyy#DD.",
        ".ll#####################DD.",
        ".ll#bbbb#mmmm#cccc#wwww#DD.",
        ".ll#bbbb#mmmm#cccc#wwww#DD.",
        ".ll#bbbb#mmmm#cccc#wwww#DD.",
        ".ll#bbbb#mmmm#cccc#wwww#DD.",
        ".ll#####################DD.",
        ".lDDDDDDDDDDDDDDDDDDDDDDDD.",
        ".DDDDDDDDDDDDDDDDDDDDDDDDD.",
        "...........................",
    }},
    {"vertical", controls::cbVert, {
        ".................",
        ".lllllllllllllll.",
        ".llllllllllllllD.",
        ".ll###########DD.",
        ".ll######bbbb#DD.",
        ".ll######bbbb#DD.",
        ".ll######bbbb#DD.",
        ".ll######bbbb#DD.",
        ".ll###########DD.",
        ".ll#rrrr#mmmm#DD.",
        ".ll#rrrr#mmmm#DD.",
        ".ll#rrrr#mmmm#DD.",
        ".ll#rrrr#mmmm#DD.",
        ".ll###########DD.",
        ".ll#gggg#cccc#DD.",
        ".ll#gggg#cccc#DD.",
        ".ll#gggg#cccc#DD.",
        ".ll#gggg#cccc#DD.",
        ".ll###########DD.",
        ".ll#yyyy#wwww#DD.",
        ".ll#yyyy#wwww#DD.",
        ".ll#yyyy#wwww#DD.",
        ".ll#yyyy#wwww#DD.",
        ".ll###########DD.",
        ".lDDDDDDDDDDDDDD.",
        ".DDDDDDDDDDDDDDD.",
        ".................",
    }},
};

class PickerPixels : public ::testing::TestWithParam<PickerCase> {};
void PrintTo(const PickerCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(PickerPixels, MatchTheMap) {
  const PickerCase& c = GetParam();
  fixture::OnForm<Tqel7ColorPicker> f(c.art);
  Tqel7ColorPicker& p = f.control;
  p.Setdirection(c.direction);
  p.Setcolordepth(controls::cb8);
  p.SetCsquare(5);
  p.Setborder(2);
  p.Setborderlight(0xC0C0C0);
  p.Setborderdark(0x404040);
  f.PaintCycle();
  EXPECT_TRUE(fixture::Matches(f.form.Surface(), c.art, kPalette));
}

INSTANTIATE_TEST_SUITE_P(Cases, PickerPixels, ::testing::ValuesIn(kPickers),
                         [](const auto& info) { return std::string(info.param.name); });

// Setting a bevel colour paints at once, without waiting for a paint cycle.
TEST(PickerPixels, BevelColourPaintsAtOnce) {
  const Art blank(17, std::string(27, '.'));
  fixture::OnForm<Tqel7ColorPicker> f(blank);
  Tqel7ColorPicker& p = f.control;
  p.Setcolordepth(controls::cb8);
  p.SetCsquare(5);
  p.Setborder(2);
  p.Setborderdark(0x404040);
  EXPECT_EQ(f.form.Surface().PixelAt(1 + 24, 1 + 14), 0x404040u);
  EXPECT_EQ(f.form.Surface().PixelAt(1 + 8, 1 + 4), 0x0000FFu);
}

}  // namespace
