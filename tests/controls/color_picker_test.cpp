// The colour picker: property clamps and sizes, its cells, and which releases
// pick which colour.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "controls/qel7_color_picker.h"
#include "tests/controls/probes.h"
#include "toolkit/form.h"
#include "toolkit/headless_host.h"

namespace {

using controls::Tqel7ColorPicker;

struct SetterCase {
  const char* name;
  std::function<void(Tqel7ColorPicker&)> set;
  int csquare, border;
  int width, height;  // long side side^2 * Csquare + 2 * border + 1, short side side * Csquare + 2 * border + 1
};

// From a new picker: 512 colours, horizontal, 10-pixel cells, border 4.
const SetterCase kSetters[] = {
    {"new", [](Tqel7ColorPicker&) {}, 10, 4, 649, 89},
    {"window_setup", [](Tqel7ColorPicker& p) { p.Setcolordepth(controls::cb64), p.SetCsquare(15); }, 15, 4, 249, 69},
    {"window_setup_vertical", [](Tqel7ColorPicker& p) {
       p.Setdirection(controls::cbVert), p.Setcolordepth(controls::cb64), p.SetCsquare(15);
     }, 15, 4, 69, 249},
    {"csquare_30_cb512", [](Tqel7ColorPicker& p) { p.SetCsquare(30); }, 10, 4, 649, 89},
    {"csquare_30_cb8", [](Tqel7ColorPicker& p) { p.Setcolordepth(controls::cb8), p.SetCsquare(30); }, 30, 4, 129, 69},
    {"csquare_41_cb8", [](Tqel7ColorPicker& p) { p.Setcolordepth(controls::cb8), p.SetCsquare(41); }, 40, 4, 169, 89},
    {"csquare_25_cb64", [](Tqel7ColorPicker& p) { p.Setcolordepth(controls::cb64), p.SetCsquare(25); }, 20, 4, 329, 89},
    {"csquare_2", [](Tqel7ColorPicker& p) { p.SetCsquare(2); }, 5, 4, 329, 49},
    {"depth_cb8_to_cb512_caps_csquare", [](Tqel7ColorPicker& p) {
       p.Setcolordepth(controls::cb8), p.SetCsquare(30), p.Setcolordepth(controls::cb512);
     }, 10, 4, 649, 89},
    {"and_back_to_cb8_keeps_it", [](Tqel7ColorPicker& p) {
       p.Setcolordepth(controls::cb8), p.SetCsquare(30), p.Setcolordepth(controls::cb512), p.Setcolordepth(controls::cb8);
     }, 10, 4, 49, 29},
    {"border_15", [](Tqel7ColorPicker& p) { p.Setborder(15); }, 10, 10, 661, 101},
    {"border_0", [](Tqel7ColorPicker& p) { p.Setborder(0); }, 10, 0, 641, 81},
};

class PickerSetters : public ::testing::TestWithParam<SetterCase> {};
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(PickerSetters, ClampAndRefitKeepingTheTopLeft) {
  const SetterCase& c = GetParam();
  Tqel7ColorPicker p;
  p.SetBounds(3, 5, p.Width(), p.Height());
  c.set(p);
  EXPECT_EQ(p.Csquare(), c.csquare);
  EXPECT_EQ(p.border(), c.border);
  EXPECT_EQ(p.BoundsRect(), (tk::TRect{3, 5, 3 + c.width, 5 + c.height}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PickerSetters, ::testing::ValuesIn(kSetters),
                         [](const auto& info) { return std::string(info.param.name); });

// Red index in the lowest bits of k, then green, then blue; colour $00BBGGRR.
TEST(PickerCells, PositionAndColour) {
  const struct {
    controls::TcolorDepth depth;
    int k, x, y;
    std::int32_t color;
  } kCells[] = {
      {controls::cb512, 0, 4, 4, 0x000000},   {controls::cb512, 7, 74, 4, 0x0000FF},
      {controls::cb512, 56, 564, 4, 0x00FF00}, {controls::cb512, 448, 4, 74, 0xFF0000},
      {controls::cb512, 73, 94, 14, 0x505050}, {controls::cb512, 511, 634, 74, 0xFFFFFF},
      {controls::cb64, 4, 44, 4, 0x007000},    {controls::cb64, 22, 64, 14, 0x7070D0},
      {controls::cb8, 5, 14, 14, 0xFF00FF},
  };
  for (const auto& c : kCells) {
    fixture::ColorPickerProbe p;
    p.Setcolordepth(c.depth);
    const fixture::ColorPickerProbe::Cell cell = p.GetCell(c.k);
    EXPECT_EQ(cell.x, c.x) << "cell " << c.k;
    EXPECT_EQ(cell.y, c.y) << "cell " << c.k;
    EXPECT_EQ(cell.color, c.color) << "cell " << c.k;
  }
  fixture::ColorPickerProbe p;
  EXPECT_THROW(p.GetCell(512), std::out_of_range);
  EXPECT_THROW(p.GetCell(-1), std::out_of_range);
  p.Setcolordepth(controls::cb64);
  EXPECT_THROW(p.GetCell(64), std::out_of_range);
}

struct Release {
  int X, Y;
  std::optional<std::int32_t> picked;
};

// 64 colours, 15-pixel cells, border 4, horizontal: 249 x 69, cells from (4, 4);
// cell column c spans X 4 + 15c .. 18 + 15c, its first column a grid line.
const Release kReleases[] = {
    {5, 5, 0x000000},    {65, 5, 0x007000},    {20, 5, 0x000070},   {5, 20, 0x700000},
    {243, 63, 0xFFFFFF}, {19, 5, 0x000070},    {5, 19, 0x700000},   // a grid line picks right and below
    {4, 30, {}},         {3, 30, {}},          {244, 30, {}},       {248, 30, {}},
    {30, 4, {}},         {30, 0, {}},          {30, 64, {}},        {30, 68, {}},
    {-5, 30, {}},        {300, 30, {}},        {30, -1, {}},        {30, 90, {}},
};

TEST(PickerRelease, PicksTheCellUnderThePointerWithAnyButton) {
  for (controls::Tcolorboxdir dir : {controls::cbHor, controls::cbVert}) {
    for (tk::TMouseButton button : {tk::mbLeft, tk::mbRight, tk::mbMiddle}) {
      Tqel7ColorPicker p;
      p.Setdirection(dir);
      p.Setcolordepth(controls::cb64);
      p.SetCsquare(15);
      std::vector<std::int32_t> picked;
      p.OnSelect = [&](tk::TObject* sender, std::int32_t color) {
        EXPECT_EQ(sender, &p);
        picked.push_back(color);
      };
      for (const Release& r : kReleases) {
        picked.clear();
        // Vertically the same colours sit with rows and columns exchanged.
        dir == controls::cbHor ? p.MouseUp(button, 0, r.X, r.Y) : p.MouseUp(button, 0, r.Y, r.X);
        const auto want = r.picked ? std::vector<std::int32_t>{*r.picked} : std::vector<std::int32_t>{};
        EXPECT_EQ(picked, want) << (dir == controls::cbHor ? "horizontal" : "vertical") << " at " << r.X
                                << ", " << r.Y;
      }
    }
  }
}

TEST(PickerRelease, SameColourTwiceFiresTwiceButNeverWhileDesigning) {
  fixture::ColorPickerProbe p;
  int fired = 0;
  p.OnSelect = [&](tk::TObject*, std::int32_t) { ++fired; };
  p.MouseUp(tk::mbLeft, 0, 10, 10);
  p.MouseUp(tk::mbLeft, 0, 10, 10);
  EXPECT_EQ(fired, 2);
  p.SetDesigning(true);
  p.MouseUp(tk::mbLeft, 0, 10, 10);
  EXPECT_EQ(fired, 2);
}

// Every release inside picks the colour painted under the pointer, or on a
// grid line the colour just right of or below it.
TEST(PickerRelease, PicksWhatIsDrawnThere) {
  for (controls::Tcolorboxdir dir : {controls::cbHor, controls::cbVert}) {
    tk::TForm form(249, 249);
    Tqel7ColorPicker& p = form.Add<Tqel7ColorPicker>("picker");
    p.Setdirection(dir);
    p.Setcolordepth(controls::cb64);
    p.SetCsquare(15);
    form.PaintCycle(form.Surface().Bounds());
    std::int32_t picked = -1;
    p.OnSelect = [&](tk::TObject*, std::int32_t color) { picked = color; };
    for (int Y = 5; Y < p.Height() - 5; ++Y) {
      for (int X = 5; X < p.Width() - 5; ++X) {
        const int x = X + ((X - 4) % 15 == 0), y = Y + ((Y - 4) % 15 == 0);
        picked = -1;
        p.MouseUp(tk::mbLeft, 0, X, Y);
        ASSERT_EQ(picked, static_cast<std::int32_t>(form.Surface().PixelAt(x, y))) << X << ", " << Y;
      }
    }
  }
}

// Through the form: a left press captures the picker, so the release reaches it
// wherever it is, in the picker's coordinates; outside them it picks nothing.
TEST(PickerRelease, AReleaseOutsideAfterAPressOnItPicksNothing) {
  const struct {
    tk::TMouseButton button;
    tk::TPoint down, up;
    int fired;
  } kCases[] = {
      {tk::mbLeft, {20, 20}, {20, 20}, 1},
      {tk::mbLeft, {20, 20}, {290, 95}, 0},   // beyond the right and bottom
      {tk::mbLeft, {20, 20}, {3, 3}, 0},      // left of and above it: negative
      {tk::mbLeft, {20, 20}, {12, 12}, 0},    // on its bevel
      {tk::mbRight, {20, 20}, {290, 95}, 0},  // no capture: the release goes elsewhere
  };
  for (const auto& c : kCases) {
    tk::HeadlessHost host;
    tk::TForm form(300, 100);
    form.AttachHost(&host);
    Tqel7ColorPicker& p = form.Add<Tqel7ColorPicker>("picker");
    p.SetBounds(10, 10, 0, 0);
    p.Setcolordepth(controls::cb64);
    p.SetCsquare(15);
    int fired = 0;
    p.OnSelect = [&](tk::TObject*, std::int32_t) { ++fired; };
    form.MouseMove(0, c.down.x, c.down.y);
    form.MouseDown(c.button, 0, c.down.x, c.down.y);
    form.MouseMove(0, c.up.x, c.up.y);
    form.MouseUp(c.button, 0, c.up.x, c.up.y);
    EXPECT_EQ(fired, c.fired) << "release at " << c.up.x << ", " << c.up.y;
    EXPECT_TRUE(host.messages.empty());
  }
}

}  // namespace
