// The array button control for screen readers and the keyboard: one item per
// button, the focused button moved with the arrows and worked with Space or
// Return through the same press a click makes, and every change heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/qel_array_btn.h"
#include "tests/controls/probes.h"
#include "tests/toolkit/access_host.h"
#include "toolkit/form.h"

namespace {

using controls::stDown;
using controls::stFlat;
using controls::stHidden;

// 3 columns x 2 rows of 40 x 30 buttons, spacing 5, border 10, at (10, 20) on
// the form: button i's face starts at form (20 + 45 (i % 3), 30 + 35 (i / 3)).
class ArrayBtnAccess : public ::testing::Test {
 protected:
  ArrayBtnAccess() : form(300, 200), btn(form.Add<fixture::ArrayBtnProbe>("widths")) {
    form.AttachHost(&host);
    btn.SetBounds(10, 20, 0, 0);
    btn.SetColumns(3);
    btn.SetRows(2);
    btn.SetTabStop(true);
    btn.onBtnChange = [this](tk::TObject*, std::uint8_t nr, controls::TBtnStatus s, tk::TMouseButton b) {
      fired.push_back("change " + std::to_string(nr) + (s == stDown ? " down" : " flat") +
                      (b == tk::mbLeft ? " L" : " other"));
    };
  }
  int FocusedItem() const {
    int found = -1;
    for (int i = 0; i < btn.AccessibleCount(); ++i)
      if (btn.AccessibleItem(i).states & tk::asFocused) {
        EXPECT_EQ(found, -1) << "two focused items";
        found = i;
      }
    return found;
  }
  std::string States() const {
    std::string s;
    for (int i = 0; i < btn.AccessibleCount(); ++i) s += "HFD?"[btn.GetBtnStatus(i)];
    return s;
  }
  void Clear() { fired.clear(), host.heard.clear(); }

  AccessHost host;
  tk::TForm form;
  fixture::ArrayBtnProbe& btn;
  std::vector<std::string> fired;
};

TEST_F(ArrayBtnAccess, OneItemPerButtonWithItsRoleNameStatesAndFace) {
  btn.SetBtnStateByte(0, 0x40);  // flat, momentary
  btn.SetBtnStateByte(1, 0x60);  // flat, toggling
  btn.PressBtn(2);               // latching, down
  btn.SetBtnStatus(3, stHidden);
  btn.SetBtnName(4, text::Message::Verbatim(" pen width 5 "));
  constexpr unsigned F = tk::asFocusable, C = tk::asCheckable;
  const struct {
    tk::TAccessibleRole role;
    const char* name;
    unsigned states;
    tk::TRect bounds;
  } table[] = {
      {tk::arPushButton, "button 1", F, {20, 30, 60, 60}},
      {tk::arCheckBox, "button 2", F | C, {65, 30, 105, 60}},
      {tk::arRadioButton, "button 3", F | C | tk::asChecked, {110, 30, 150, 60}},
      {tk::arRadioButton, "button 4", F | C | tk::asInvisible, {20, 65, 60, 95}},
      {tk::arRadioButton, "pen width 5", F | C, {65, 65, 105, 95}},
      {tk::arRadioButton, "button 6", F | C, {110, 65, 150, 95}},
  };
  ASSERT_EQ(btn.AccessibleCount(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("button " + std::to_string(i));
    const tk::TAccessibleItem item = btn.AccessibleItem(i);
    EXPECT_EQ(item.role, table[i].role);
    EXPECT_EQ(tk::ReadableText(item.name.English()), table[i].name);  // as the host reads it out
    EXPECT_TRUE(item.description.Empty());
    EXPECT_EQ(item.states, table[i].states);
    EXPECT_EQ(item.bounds, table[i].bounds);
  }
  btn.SetVisible(false);
  btn.SetEnabled(false);
  EXPECT_EQ(btn.AccessibleItem(0).states, F | tk::asInvisible | tk::asUnavailable);
}

TEST_F(ArrayBtnAccess, StatusAndNameChangesAreHeardOnce) {
  btn.PressBtn(1);
  btn.PressBtn(1);               // already down: no change
  btn.SetBtnStatus(4, stFlat);   // flat already
  btn.SetBtnStatus(4, stHidden);
  btn.SetBtnStateByte(5, 0x40);  // momentary now
  btn.SetBtnStateByte(5, 0x40);
  btn.SetBtnName(0, text::Message::Verbatim("pen width 1"));
  btn.SetBtnName(0, text::Message::Verbatim("pen width 1"));
  EXPECT_EQ(host.heard, (std::vector<std::string>{"widths 1 state", "widths 4 state", "widths 5 state",
                                                   "widths 0 name"}));
  EXPECT_THROW(btn.SetBtnName(49, text::Message::Verbatim("x")), std::out_of_range);
}

// Focused button F after each key; what fired and what the host heard.
TEST_F(ArrayBtnAccess, ArrowsMoveTheFocusSpaceAndReturnPressTheFocusedButton) {
  btn.SetBtnStatus(4, stHidden);
  btn.PressBtn(5);
  Clear();
  form.SetFocusedControl(&btn);
  EXPECT_EQ(FocusedItem(), 5);  // the down button
  EXPECT_EQ(host.heard, (std::vector<std::string>{"widths 5 focus"}));
  const struct {
    tk::TKey key;
    tk::TShiftState shift;
    bool taken;
    int focused;
    const char* states;
    std::vector<std::string> fired, heard;
  } steps[] = {
      {tk::VK_LEFT, 0, true, 3, "FFFFHD", {}, {"widths 3 focus"}},  // past the hidden one
      {tk::VK_LEFT, 0, true, 3, "FFFFHD", {}, {}},                  // the edge: no wrapping
      {tk::VK_UP, 0, true, 0, "FFFFHD", {}, {"widths 0 focus"}},
      {tk::VK_RIGHT, tk::ssShift, true, 1, "FFFFHD", {}, {"widths 1 focus"}},
      {tk::VK_RIGHT, 0, true, 2, "FFFFHD", {}, {"widths 2 focus"}},
      {tk::VK_RIGHT, 0, true, 2, "FFFFHD", {}, {}},
      {tk::VK_DOWN, 0, true, 5, "FFFFHD", {}, {"widths 5 focus"}},
      {tk::VK_SPACE, 0, true, 5, "FFFFHD", {}, {}},  // down already: a press does nothing
      {tk::VK_UP, 0, true, 2, "FFFFHD", {}, {"widths 2 focus"}},
      {tk::VK_RETURN, 0, true, 2, "FFDFHF", {"change 2 down L"}, {"widths 2 state", "widths 5 state"}},
      {tk::VK_LEFT, tk::ssCtrl, false, 2, "FFDFHF", {}, {}},  // left to the form
      {tk::VK_SPACE, tk::ssAlt, false, 2, "FFDFHF", {}, {}},
      {tk::VK_F5, 0, false, 2, "FFDFHF", {}, {}},
      {tk::VK_LEFT, 0, true, 1, "FFDFHF", {}, {"widths 1 focus"}},
      {tk::VK_SPACE, 0, true, 1, "FDFFHF", {"change 1 down L"}, {"widths 1 state", "widths 2 state"}},
  };
  for (std::size_t n = 0; n < std::size(steps); ++n) {
    SCOPED_TRACE("step " + std::to_string(n + 1));
    Clear();
    EXPECT_EQ(form.KeyDown(steps[n].key, steps[n].shift), steps[n].taken);
    EXPECT_EQ(FocusedItem(), steps[n].focused);
    EXPECT_EQ(States(), steps[n].states);
    EXPECT_EQ(fired, steps[n].fired);
    EXPECT_EQ(host.heard, steps[n].heard);
  }
}

TEST_F(ArrayBtnAccess, AKeyWorksAMomentaryButtonDownAndUpAsAClickDoes) {
  btn.SetBtnStateByte(0, 0x40);
  form.SetFocusedControl(&btn);  // no down button: the first one
  EXPECT_EQ(FocusedItem(), 0);
  Clear();
  EXPECT_TRUE(form.KeyDown(tk::VK_SPACE, 0));
  EXPECT_EQ(fired, (std::vector<std::string>{"change 0 down L", "change 0 flat L"}));
  EXPECT_EQ(States(), "FFFFFF");
  Clear();
  form.ClickItem(btn, 0);  // as a screen reader works it
  EXPECT_EQ(fired, (std::vector<std::string>{"change 0 down L", "change 0 flat L"}));
  btn.SetBtnStatus(1, stHidden);
  Clear();
  form.ClickItem(btn, 1);  // hidden: nothing
  form.ClickItem(btn, 6);  // no such button
  EXPECT_EQ(fired, std::vector<std::string>{});
}

TEST_F(ArrayBtnAccess, TheFocusStaysOnItsButtonWhileThatIsShown) {
  btn.PressBtn(2);
  form.SetFocusedControl(&btn);
  form.KeyDown(tk::VK_RIGHT, 0);  // 2 is the last of its row
  form.KeyDown(tk::VK_DOWN, 0);
  EXPECT_EQ(FocusedItem(), 5);
  form.SetFocusedControl(nullptr);
  EXPECT_EQ(FocusedItem(), -1);
  form.SetFocusedControl(&btn);
  EXPECT_EQ(FocusedItem(), 5);  // not back to the down button
  form.SetFocusedControl(nullptr);
  btn.SetBtnStatus(5, stHidden);
  form.SetFocusedControl(&btn);
  EXPECT_EQ(FocusedItem(), 2);
}

}  // namespace
