// The main window from the keyboard and for screen readers: its tab stops, the
// names its controls give, the board's description following the record, and
// the pen chosen with keys through the handlers a click uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/toolkit/access_host.h"
#include "window/unit1.h"

namespace {

// Drives a real form through an attached AccessHost and compares what its controls report with
// what the host heard. The fixture attaches the host, creates the form and paints it before each
// test body, so every test begins with a black pen of width 2 and an empty record. Input enters
// through the form's mouse, key and click handlers. Results are read back from the controls'
// accessible items, the board, the painted surface and the host's lists of announcements and
// message boxes.
class KeyboardAccess : public ::testing::Test {
 protected:
  KeyboardAccess() {
    form.AttachHost(&host);
    form.DoCreate();
    form.PaintPending();
  }
  // A short horizontal stroke on the board, in board pixels.
  void Stroke(int y) {
    // The board's top left corner is at (16, 104) on the form, so Stroke(10) presses at form point
    // (26, 114) and releases at (56, 114).
    form.MouseDown(tk::mbLeft, tk::ssLeft, 16 + 10, 104 + y);
    form.MouseMove(tk::ssLeft, 16 + 40, 104 + y);
    form.MouseUp(tk::mbLeft, 0, 16 + 40, 104 + y);
  }
  std::string BoardDescription() const { return form.PaintBox1->AccessibleItem(0).description.English(); }
  // Gathers every checked item rather than the first, so comparing with a one-name list also fails
  // when a second item is still checked.
  std::vector<std::string> Checked(const tk::TControl& c) const {
    std::vector<std::string> names;
    for (int i = 0; i < c.AccessibleCount(); ++i)
      if (c.AccessibleItem(i).states & tk::asChecked) names.push_back(c.AccessibleItem(i).name.English());
    return names;
  }
  // Gives the first focused item's name, or an empty string when no item of the control has the
  // focus.
  std::string Focused(const tk::TControl& c) const {
    for (int i = 0; i < c.AccessibleCount(); ++i)
      if (c.AccessibleItem(i).states & tk::asFocused) return c.AccessibleItem(i).name.English();
    return "";
  }

  // Declared before the form, which holds a pointer to it: members are destroyed in reverse order,
  // so the host outlives the form.
  AccessHost host;
  window::TForm1 form;
};

TEST_F(KeyboardAccess, TabVisitsTheButtonsThenTheWidthsThenTheColours) {
  std::vector<std::string> order;
  const tk::TControl* c = nullptr;
  // The search starts from null, which yields the first stop. Six steps over five stops make the
  // last one show the wrap back to BitBtn1.
  for (int i = 0; i < 6; ++i) order.push_back((c = form.NextTabStop(c, true))->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"BitBtn1", "BitBtn2", "BitBtn3", "QelArrayBtn1", "qel7ColorPicker1",
                                             "BitBtn1"}));
}

TEST_F(KeyboardAccess, WhatAScreenReaderIsToldAtStart) {
  const tk::TAccessibleItem board = form.PaintBox1->AccessibleItem(0);
  EXPECT_EQ(board.role, tk::arGraphic);
  EXPECT_EQ(board.name.English(), "drawing board");
  EXPECT_EQ(board.description.English(), "no strokes");
  EXPECT_EQ(board.bounds, (tk::TRect{16, 104, 816, 604}));
  // The caption ends in a space ("pencolor "), so the name is compared as ReadableText gives it,
  // without that space.
  EXPECT_EQ(tk::ReadableText(form.Label1->AccessibleItem(0).name.English()), "pencolor");  // as the host reads it out
  // Stops the test on a wrong count, since the loop below indexes items 0 to 4.
  ASSERT_EQ(form.QelArrayBtn1->AccessibleCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(form.QelArrayBtn1->AccessibleItem(i).name.English(), "pen width " + std::to_string(i + 1));
    EXPECT_EQ(form.QelArrayBtn1->AccessibleItem(i).role, tk::arRadioButton);
  }
  EXPECT_EQ(Checked(*form.QelArrayBtn1), std::vector<std::string>{"pen width 2"});
  EXPECT_EQ(Checked(*form.qel7ColorPicker1), std::vector<std::string>{"black"});
}

TEST_F(KeyboardAccess, TheBoardsDescriptionCountsItsStrokesAndEachChangeIsHeard) {
  host.heard.clear();
  const struct {
    const char* what;
    std::function<void()> act;
    const char* description;
    int heard;  // description changes announced
  } steps[] = {
      {"a stroke", [&] { Stroke(10); }, "1 stroke", 1},
      {"another", [&] { Stroke(20); }, "2 strokes", 1},
      {"clear: the pixels, not the record", [&] { form.BitBtn1Click(nullptr); }, "2 strokes", 0},
      {"backspace", [&] { form.BitBtn2Click(nullptr); }, "1 stroke", 1},
      {"bring back", [&] { form.KeyDown('Y', tk::ssCtrl); }, "2 strokes", 1},
      {"the record replaced by nothing", [&] { form.Board().Replace({}); }, "no strokes", 1},
  };
  // The steps share one form and build on each other: "bring back" has a stroke to restore only
  // because "backspace" ran just before it.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    // Emptied before each step so that the count below covers that step alone.
    host.heard.clear();
    s.act();
    EXPECT_EQ(BoardDescription(), s.description);
    // Counts only exact matches for item 0 of the board, so announcements about other controls
    // don't matter. Clear expects 0 because the record keeps its two strokes.
    EXPECT_EQ(std::count(host.heard.begin(), host.heard.end(), "PaintBox1 0 description"), s.heard);
  }
}

TEST_F(KeyboardAccess, KeysPickTheWidthAndTheColourAsClicksDo) {
  form.SetFocusedControl(form.QelArrayBtn1);
  // The focus enters the group at the checked button, not at the first one.
  EXPECT_EQ(Focused(*form.QelArrayBtn1), "pen width 2");
  EXPECT_TRUE(form.KeyDown(tk::VK_RIGHT, 0));
  EXPECT_EQ(Focused(*form.QelArrayBtn1), "pen width 3");
  EXPECT_EQ(form.Board().PenWidth(), 2);  // moving the focus picks nothing
  EXPECT_TRUE(form.KeyDown(tk::VK_SPACE, 0));
  EXPECT_EQ(form.Board().PenWidth(), 3);
  EXPECT_EQ(Checked(*form.QelArrayBtn1), std::vector<std::string>{"pen width 3"});

  form.SetFocusedControl(form.qel7ColorPicker1);
  // Focus belongs to one control at a time, so the width buttons must no longer report a focused
  // item.
  EXPECT_EQ(Focused(*form.QelArrayBtn1), "");
  EXPECT_EQ(Focused(*form.qel7ColorPicker1), "black");
  EXPECT_TRUE(form.KeyDown(tk::VK_DOWN, 0));  // one row down: blue $70
  EXPECT_TRUE(form.KeyDown(tk::VK_RETURN, 0));
  // Colours hold blue in the high byte and red in the low one, so 0x700000 is blue at $70.
  EXPECT_EQ(form.Board().PenColor(), 0x700000u);
  EXPECT_EQ(Checked(*form.qel7ColorPicker1), std::vector<std::string>{"navy"});
  // The width samples are drawn in the new pen colour at the next paint, as after a click.
  form.PaintPending();
  // The middle of the first width button: it starts at (136, 40) and is 50 by 40, giving (136 +
  // 25, 40 + 20).
  EXPECT_EQ(form.Surface().PixelAt(161, 60), 0x700000u);
}

TEST_F(KeyboardAccess, TheWindowsKeysStillWorkWithTheFocusInTheGrid) {
  Stroke(10);
  form.SetFocusedControl(form.qel7ColorPicker1);
  // The grid has the focus but no use for Backspace, so the key reaches the window and takes the
  // stroke back.
  EXPECT_TRUE(form.KeyDown(tk::VK_BACK, 0));
  EXPECT_EQ(form.Strokes().StrokeCount(), 0);
  EXPECT_TRUE(form.KeyDown('Z', tk::ssCtrl | tk::ssShift));
  EXPECT_EQ(form.Strokes().StrokeCount(), 1);
  EXPECT_TRUE(form.KeyDown(tk::VK_F1, 0));
  EXPECT_EQ(host.messages.size(), 1u);
  // A plain arrow would move the grid's focus; with Ctrl held nothing claims the key, and KeyDown
  // reports that by returning false.
  EXPECT_FALSE(form.KeyDown(tk::VK_RIGHT, tk::ssCtrl));  // neither the grid's nor the window's
}

}  // namespace
