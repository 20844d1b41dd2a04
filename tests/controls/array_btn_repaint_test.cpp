// A repaint of part of the control while the pointer rests on a button: what
// it leaves drawn and the highlight it keeps must agree, so that moving the
// pointer away leaves no lit button behind.
#include <gtest/gtest.h>

#include "on_form.h"
#include "tests/controls/probes.h"

namespace {

using fixture::Art;
constexpr int kNone = controls::TQelArrayBtn::NoBtn;

const fixture::Palette kPalette{
    {'.', fixture::kUntouched}, {'-', 0x00FFFF}, {'f', 0xC0C0C0},
    {'e', 0x808080},            {'w', 0xFFFFFF}, {'k', 0x202020},
};

// Border 2, two 10 x 10 buttons 1 apart, at (1, 1) of the form: button 0
// covers form X 3..12, button 1 X 14..23, both Y 3..12.
const Art kBothFlat = {
    "...........................",
    ".wwwwwwwwwwwwwwwwwwwwwwwww.",
    ".w-----------------------e.",
    ".w-eeeeeeeeee-eeeeeeeeee-e.",
    ".w-effffffffe-effffffffe-e.",
    ".w-effffffffe-effffffffe-e.",
    ".w-effffffffe-effffffffe-e.",
    ".w-effffffffe-effffffffe-e.",
    ".w-effffffffe-effffffffe-e.",
    ".w-effffffffe-effffffffe-e.",
    ".w-effffffffe-effffffffe-e.",
    ".w-effffffffe-effffffffe-e.",
    ".w-eeeeeeeeee-eeeeeeeeee-e.",
    ".w-----------------------e.",
    ".eeeeeeeeeeeeeeeeeeeeeeeee.",
    "...........................",
};
const Art kFirstLit = {
    "...........................",
    ".wwwwwwwwwwwwwwwwwwwwwwwww.",
    ".w-----------------------e.",
    ".w-wwwwwwwwww-eeeeeeeeee-e.",
    ".w-wffffffffk-effffffffe-e.",
    ".w-wffffffffk-effffffffe-e.",
    ".w-wffffffffk-effffffffe-e.",
    ".w-wffffffffk-effffffffe-e.",
    ".w-wffffffffk-effffffffe-e.",
    ".w-wffffffffk-effffffffe-e.",
    ".w-wffffffffk-effffffffe-e.",
    ".w-wffffffffk-effffffffe-e.",
    ".w-kkkkkkkkkk-eeeeeeeeee-e.",
    ".w-----------------------e.",
    ".eeeeeeeeeeeeeeeeeeeeeeeee.",
    "...........................",
};

struct RepaintCase {
  const char* name;
  gfx::TRect area;  // form pixels
  bool keepsHighlight;
};

const RepaintCase kCases[] = {
    {"other_button_only", {14, 0, 27, 16}, true},
    {"right_half_of_the_lit_button", {8, 0, 27, 16}, true},
    {"one_row_across_the_lit_button", {0, 6, 27, 7}, true},
    {"all_of_the_lit_button", {0, 0, 13, 16}, false},
    {"whole_control", {0, 0, 27, 16}, false},
};

TEST(ArrayBtnPartialRepaint, DrawnHighlightAndKeptHighlightAgree) {
  for (const RepaintCase& c : kCases) {
    SCOPED_TRACE(c.name);
    fixture::OnForm<fixture::ArrayBtnProbe> f(kBothFlat);
    fixture::ArrayBtnProbe& b = f.control;
    b.SetBorder(2);
    b.SetBtnWidth(10);
    b.SetBtnHeight(10);
    b.SetBtnSpacing(1);
    b.SetRows(1);
    b.SetColor(0x00FFFF);
    f.PaintCycle();
    b.MouseMove(0, 5, 5);  // onto button 0
    ASSERT_TRUE(fixture::Matches(f.form.Surface(), kFirstLit, kPalette));

    f.form.PaintCycle(c.area);
    EXPECT_EQ(int{b.HoverBtn()}, c.keepsHighlight ? 0 : kNone);
    EXPECT_TRUE(fixture::Matches(f.form.Surface(), c.keepsHighlight ? kFirstLit : kBothFlat, kPalette));

    b.MouseMove(0, 0, 0);  // onto the frame: off every face
    EXPECT_EQ(int{b.HoverBtn()}, kNone);
    EXPECT_TRUE(fixture::Matches(f.form.Surface(), kBothFlat, kPalette));
  }
}

}  // namespace
