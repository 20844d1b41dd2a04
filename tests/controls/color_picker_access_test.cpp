// The colour picker for screen readers and the keyboard: one checkable button
// per cell named for its colour, the picked one checked, the focused cell moved
// with the arrows on screen and picked with Space or Return as a click picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/color_names.h"
#include "controls/qel7_color_picker.h"
#include "tests/controls/probes.h"
#include "tests/toolkit/access_host.h"
#include "toolkit/form.h"

namespace {

struct KeyStep {
  tk::TKey key;
  tk::TShiftState shift;
  bool taken;
  int focused;
  std::vector<std::int32_t> picked;
  std::vector<std::string> heard;
};

// 64 colours in 15-pixel cells behind a 4-pixel bevel, at (10, 20) on the form:
// cell k = r + 4 g + 16 b (each a level 0..3 of $00 $70 $D0 $FF) starts at
// picker (4 + 15 (r + 4 g), 4 + 15 b), or with x and y exchanged when vertical.
class PickerAccess : public ::testing::Test {
 protected:
  explicit PickerAccess(controls::Tcolorboxdir direction = controls::cbHor)
      : form(400, 400), picker(form.Add<fixture::ColorPickerProbe>("colours")) {
    form.AttachHost(&host);
    picker.SetBounds(10, 20, 0, 0);
    picker.Setdirection(direction);
    picker.Setcolordepth(controls::cb64);
    picker.SetCsquare(15);
    picker.SetTabStop(true);
    picker.OnSelect = [this](tk::TObject*, std::int32_t color) { picked.push_back(color); };
  }
  int FocusedItem() const {
    int found = -1;
    for (int k = 0; k < picker.AccessibleCount(); ++k)
      if (picker.AccessibleItem(k).states & tk::asFocused) {
        EXPECT_EQ(found, -1) << "two focused cells";
        found = k;
      }
    return found;
  }
  // After each key: whether a control or the form took it, the focused cell, what was picked and heard.
  void RunKeys(const std::vector<KeyStep>& steps) {
    for (std::size_t n = 0; n < steps.size(); ++n) {
      SCOPED_TRACE("step " + std::to_string(n + 1));
      picked.clear(), host.heard.clear();
      EXPECT_EQ(form.KeyDown(steps[n].key, steps[n].shift), steps[n].taken);
      EXPECT_EQ(FocusedItem(), steps[n].focused);
      EXPECT_EQ(picked, steps[n].picked);
      EXPECT_EQ(host.heard, steps[n].heard);
    }
  }
  std::vector<int> CheckedItems() const {
    std::vector<int> found;
    for (int k = 0; k < picker.AccessibleCount(); ++k)
      if (picker.AccessibleItem(k).states & tk::asChecked) found.push_back(k);
    return found;
  }

  AccessHost host;
  tk::TForm form;
  fixture::ColorPickerProbe& picker;
  std::vector<std::int32_t> picked;
};

class VerticalPickerAccess : public PickerAccess {
 protected:
  VerticalPickerAccess() : PickerAccess(controls::cbVert) {}
};

TEST_F(PickerAccess, OneCheckableButtonPerCellNamedForItsColourOverItsCell) {
  ASSERT_EQ(picker.AccessibleCount(), 64);
  picker.SetSelColor(0xFFD070);  // r $70, g $D0, b $FF: cell 1 + 8 + 48 = 57
  constexpr unsigned FC = tk::asFocusable | tk::asCheckable;
  const struct {
    int k;
    const char* name;
    unsigned states;
    tk::TRect bounds;
  } table[] = {
      {0, "black", FC, {14, 24, 29, 39}},
      {1, "dark red", FC, {29, 24, 44, 39}},
      {15, "yellow", FC, {239, 24, 254, 39}},
      {16, "navy", FC, {14, 39, 29, 54}},
      {57, "light sky blue", FC | tk::asChecked, {149, 69, 164, 84}},
      {63, "white", FC, {239, 69, 254, 84}},
  };
  for (const auto& t : table) {
    SCOPED_TRACE("cell " + std::to_string(t.k));
    const tk::TAccessibleItem item = picker.AccessibleItem(t.k);
    EXPECT_EQ(item.role, tk::arPushButton);
    EXPECT_EQ(item.name.English(), t.name);
    EXPECT_EQ(item.states, t.states);
    EXPECT_EQ(item.bounds, t.bounds);
  }
  EXPECT_EQ(CheckedItems(), std::vector<int>{57});
}

TEST_F(VerticalPickerAccess, CellsLieWithTheirAxesExchanged) {
  EXPECT_EQ(picker.AccessibleItem(57).bounds, (tk::TRect{59, 159, 74, 174}));
  EXPECT_EQ(picker.AccessibleItem(15).bounds, (tk::TRect{14, 249, 29, 264}));
}

TEST_F(PickerAccess, APickChecksItsCellAndIsHeardClicksAndReleasesPickAlike) {
  picker.SetSelColor(0x000000);
  picker.SetSelColor(0x000000);
  EXPECT_EQ(host.heard, std::vector<std::string>{"colours 0 state"});
  host.heard.clear();
  picker.MouseUp(tk::mbLeft, 0, 4 + 15 * 2 + 7, 4 + 15 * 1 + 7);  // cell 2 + 16: r $D0, b $70
  EXPECT_EQ(picker.SelColor(), 0x7000D0);
  EXPECT_EQ(CheckedItems(), std::vector<int>{18});
  EXPECT_EQ(host.heard, (std::vector<std::string>{"colours 0 state", "colours 18 state"}));
  form.ClickItem(picker, 63);
  form.ClickItem(picker, 64);  // no such cell
  EXPECT_EQ(picked, (std::vector<std::int32_t>{0x7000D0, 0xFFFFFF}));
  EXPECT_EQ(CheckedItems(), std::vector<int>{63});
  picker.SetSelColor(0x123456);  // on no cell: none checked
  EXPECT_EQ(CheckedItems(), std::vector<int>{});
}

TEST_F(PickerAccess, ArrowsMoveTheFocusedCellOnScreenSpaceAndReturnPickIt) {
  form.SetFocusedControl(&picker);  // nothing picked yet: the first cell
  EXPECT_EQ(FocusedItem(), 0);
  RunKeys({
      {tk::VK_LEFT, 0, true, 0, {}, {}},  // the edge: no wrapping
      {tk::VK_RIGHT, 0, true, 1, {}, {"colours 1 focus"}},
      {tk::VK_DOWN, 0, true, 17, {}, {"colours 17 focus"}},
      {tk::VK_DOWN, 0, true, 33, {}, {"colours 33 focus"}},
      {tk::VK_DOWN, 0, true, 49, {}, {"colours 49 focus"}},
      {tk::VK_DOWN, 0, true, 49, {}, {}},
      {tk::VK_UP, 0, true, 33, {}, {"colours 33 focus"}},
      {tk::VK_RETURN, 0, true, 33, {0xD00070}, {"colours 33 state"}},
      {tk::VK_SPACE, 0, true, 33, {0xD00070}, {}},  // picked again, no change
      {tk::VK_RIGHT, tk::ssCtrl, false, 33, {}, {}},
      {tk::VK_F5, 0, false, 33, {}, {}},
      {tk::VK_RIGHT, tk::ssShift, true, 34, {}, {"colours 34 focus"}},
      {tk::VK_SPACE, 0, true, 34, {0xD000D0}, {"colours 33 state", "colours 34 state"}},
  });
  form.SetFocusedControl(nullptr);
  picker.SetSelColor(0xFFFFFF);
  form.SetFocusedControl(&picker);
  EXPECT_EQ(FocusedItem(), 63);  // the picked colour's cell
}

TEST_F(VerticalPickerAccess, ArrowsFollowTheScreenNotTheCellNumbers) {
  form.SetFocusedControl(&picker);
  RunKeys({
      {tk::VK_DOWN, 0, true, 1, {}, {"colours 1 focus"}},
      {tk::VK_RIGHT, 0, true, 17, {}, {"colours 17 focus"}},
      {tk::VK_UP, 0, true, 16, {}, {"colours 16 focus"}},
      {tk::VK_UP, 0, true, 16, {}, {}},
  });
}

TEST(ColorNames, ReadableNamesForThe64ColoursChannelsOtherwise) {
  const struct {
    std::int32_t color;  // $00BBGGRR
    const char* name;
  } table[] = {
      {0x000000, "black"},        {0x000070, "dark red"},      {0x0000FF, "bright red"},
      {0x007000, "dark green"},   {0x00FFFF, "yellow"},        {0x700000, "navy"},
      {0x707070, "grey"},         {0xD0D0D0, "light grey"},    {0xD0D000, "dark turquoise"},
      {0xFF00FF, "magenta"},      {0xFFD070, "light sky blue"}, {0xFFFFFF, "white"},
      {0x50A0C0, "red 192, green 160, blue 80"},  // a 512-colour level
      {0x01000000, "red 0, green 0, blue 0"},      // not a plain colour value
  };
  for (const auto& t : table) EXPECT_EQ(controls::ColorName(t.color).English(), t.name) << std::hex << t.color;
}

TEST(ColorNames, TheSixtyFourAreDifferentAndReadable) {
  constexpr int kLevels[] = {0x00, 0x70, 0xD0, 0xFF};
  std::vector<std::string> names;
  for (int b : kLevels)
    for (int g : kLevels)
      for (int r : kLevels) {
        const std::string name = controls::ColorName(b << 16 | g << 8 | r).English();
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz "), std::string::npos) << name;
        EXPECT_NE(name.front(), ' ');
        EXPECT_NE(name.back(), ' ');
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name << " twice";
        names.push_back(name);
      }
  EXPECT_EQ(names.size(), 64u);
}

}  // namespace
