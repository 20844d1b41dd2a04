// The array button control's pixels against hand-worked maps: one 10 x 10
// button in every status and shape, and a whole control with its frame.
#include <gtest/gtest.h>

#include "controls/qel_array_btn.h"
#include "on_form.h"
#include "tests/controls/probes.h"

namespace {

using controls::TQelArrayBtn;
using fixture::Art;

// Paints the array button control onto a form and compares the form's surface with character maps,
// one character per pixel, which kPalette turns into colours. The ButtonPixels cases draw a single
// button by calling PaintBtn directly, while the later tests paint the whole control with
// PaintCycle, compare rounded corners with a reference surface, or inspect pen and brush from
// inside the paint event. The maps leave a one-pixel margin of untouched form around the control,
// so drawing outside its bounds shows as a mismatch.
constexpr gfx::TColor kBack = 0x00FFFF;  // the control's Color
// The letters f and d are faces, d for a button that is down. The letters e, w and k are edges: e
// for a flat button, w and k for the light and dark sides, which change places between highlighted
// and down.
const fixture::Palette kPalette{
    {'.', fixture::kUntouched}, {'-', kBack},     {'f', 0xC0C0C0}, {'d', 0xF0F0F0},
    {'e', 0x808080},            {'w', 0xFFFFFF}, {'k', 0x202020},
};

// The name becomes part of the test's name, so it must be unique and hold letters, digits and
// underscores only.
struct ButtonCase {
  const char* name;
  controls::TBtnShape shape;
  int edge;
  controls::TBtnStatus status;
  Art art;  // the button at (1, 1) of the form
};

// 3D: the face, then per edge pixel ring the light colour along the top (from
// the right end) and down the left, the dark colour along the bottom and up the
// right. Flat: a 9 x 9 rounded rectangle (corner 10, cut to 9) from (1, 1) of
// the button, its first row and column left alone.
const ButtonCase kButtons[] = {
    {"3d_flat", controls::bs3D, 1, controls::stFlat, {
        "............",
        ".eeeeeeeeee.",
        ".effffffffe.",
        ".effffffffe.",
        ".effffffffe.",
        ".effffffffe.",
        ".effffffffe.",
        ".effffffffe.",
        ".effffffffe.",
        ".effffffffe.",
        ".eeeeeeeeee.",
        "............",
    }},
    {"3d_down", controls::bs3D, 1, controls::stDown, {
        "............",
        ".kkkkkkkkkk.",
        ".kddddddddw.",
        ".kddddddddw.",
        ".kddddddddw.",
        ".kddddddddw.",
        ".kddddddddw.",
        ".kddddddddw.",
        ".kddddddddw.",
        ".kddddddddw.",
        ".wwwwwwwwww.",
        "............",
    }},
    {"3d_highlighted", controls::bs3D, 1, controls::stHI, {
        "............",
        ".wwwwwwwwww.",
        ".wffffffffk.",
        ".wffffffffk.",
        ".wffffffffk.",
        ".wffffffffk.",
        ".wffffffffk.",
        ".wffffffffk.",
        ".wffffffffk.",
        ".wffffffffk.",
        ".kkkkkkkkkk.",
        "............",
    }},
    {"3d_highlighted_edge_2", controls::bs3D, 2, controls::stHI, {
        "............",
        ".wwwwwwwwww.",
        ".wwwwwwwwwk.",
        ".wwffffffkk.",
        ".wwffffffkk.",
        ".wwffffffkk.",
        ".wwffffffkk.",
        ".wwffffffkk.",
        ".wwffffffkk.",
        ".wkkkkkkkkk.",
        ".kkkkkkkkkk.",
        "............",
    }},
    {"3d_down_edge_2", controls::bs3D, 2, controls::stDown, {
        "............",
        ".kkkkkkkkkk.",
        ".kkkkkkkkkw.",
        ".kkddddddww.",
        ".kkddddddww.",
        ".kkddddddww.",
        ".kkddddddww.",
        ".kkddddddww.",
        ".kkddddddww.",
        ".kwwwwwwwww.",
        ".wwwwwwwwww.",
        "............",
    }},
    {"hidden", controls::bs3D, 1, controls::stHidden, {
        "............",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        "............",
    }},
    {"flat_flat", controls::bsFlat, 1, controls::stFlat, {
        "............",
        "............",
        "....eeeee...",
        "...eefffee..",
        "..eefffffee.",
        "..efffffffe.",
        "..efffffffe.",
        "..efffffffe.",
        "..eefffffee.",
        "...eefffee..",
        "....eeeee...",
        "............",
    }},
    {"flat_down", controls::bsFlat, 1, controls::stDown, {
        "............",
        "............",
        "....kkkkk...",
        "...kkdddkk..",
        "..kkdddddkk.",
        "..kdddddddk.",
        "..kdddddddk.",
        "..kdddddddk.",
        "..kkdddddkk.",
        "...kkdddkk..",
        "....kkkkk...",
        "............",
    }},
    {"flat_highlighted", controls::bsFlat, 1, controls::stHI, {
        "............",
        "............",
        "....wwwww...",
        "...wwfffww..",
        "..wwfffffww.",
        "..wfffffffw.",
        "..wfffffffw.",
        "..wfffffffw.",
        "..wwfffffww.",
        "...wwfffww..",
        "....wwwww...",
        "............",
    }},
    {"flat_flat_edge_2", controls::bsFlat, 2, controls::stFlat, {
        "............",
        "............",
        "....eeeee...",
        "...eeeeeee..",
        "..eeefffeee.",
        "..eefffffee.",
        "..eefffffee.",
        "..eefffffee.",
        "..eeefffeee.",
        "...eeeeeee..",
        "....eeeee...",
        "............",
    }},
    {"flat_hidden", controls::bsFlat, 1, controls::stHidden, {
        "............",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        ".----------.",
        "............",
    }},
};

// With one column and one row the spacing drops out of the size, and without a border the button
// fills the control: 10 x 10, starting at the control's own corner.
void MakeOneSmallButton(TQelArrayBtn& b) {
  b.SetBorder(0);
  b.SetBtnWidth(10);
  b.SetBtnHeight(10);
  b.SetColumns(1);
  b.SetRows(1);
  b.SetColor(kBack);
}

class ButtonPixels : public ::testing::TestWithParam<ButtonCase> {};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ButtonCase.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(ButtonPixels, MatchTheMap) {
  const ButtonCase& c = GetParam();
  fixture::OnForm<fixture::ArrayBtnProbe> f(c.art);
  MakeOneSmallButton(f.control);
  f.control.SetBtnShape(c.shape);
  f.control.SetBtnEdge(c.edge);
  // After this, whatever differs from the untouched colour was drawn by PaintBtn alone.
  f.form.Canvas().FillRect(f.form.Surface().Bounds());  // undo the setters' own repaints
  // A hidden button is drawn too: its 10 x 10 pixels take the control's Color, the '-' of the two
  // hidden maps. The flat shape covers less than the button, so '.' stays at its corners and along
  // its first row and column.
  f.control.PaintBtn(0, c.status);
  EXPECT_TRUE(fixture::Matches(f.form.Surface(), c.art, kPalette));
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonPixels, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

// Border 2, two 10 x 10 buttons 1 apart: 25 x 14. The frame is drawn like a
// one-pixel 3D edge: white top and left, $808080 bottom and right.
TEST(ArrayBtnPaint, BackgroundFrameAndButtons3D) {
  // Across: 2 + 10 + 1 + 10 + 2 = 25, plus the margin of one on each side. The frame takes the
  // outer pixel of the border and leaves the inner one as background.
  const Art kArt = {
      "...........................",
      ".wwwwwwwwwwwwwwwwwwwwwwwww.",
      ".w-----------------------e.",
      ".w-eeeeeeeeee-kkkkkkkkkk-e.",
      ".w-effffffffe-kddddddddw-e.",
      ".w-effffffffe-kddddddddw-e.",
      ".w-effffffffe-kddddddddw-e.",
      ".w-effffffffe-kddddddddw-e.",
      ".w-effffffffe-kddddddddw-e.",
      ".w-effffffffe-kddddddddw-e.",
      ".w-effffffffe-kddddddddw-e.",
      ".w-effffffffe-kddddddddw-e.",
      ".w-eeeeeeeeee-wwwwwwwwww-e.",
      ".w-----------------------e.",
      ".eeeeeeeeeeeeeeeeeeeeeeeee.",
      "...........................",
  };
  fixture::OnForm<TQelArrayBtn> f(kArt);
  TQelArrayBtn& b = f.control;
  b.SetBorder(2);
  b.SetBtnWidth(10);
  b.SetBtnHeight(10);
  b.SetBtnSpacing(1);
  // Columns keeps its initial 2, so one row gives the two buttons of the map.
  b.SetRows(1);
  b.SetColor(kBack);
  // This has to follow SetRows, which resets the state of the buttons. Button 1 is latching by
  // default and stays down after the press.
  b.PressBtn(1);
  // The point lies on button 0, which covers 2 to 11 both ways. A highlight that outlived the
  // repaint would show w and k where the map has e.
  b.MouseMove(0, 5, 5);  // button 0 highlighted, then forgotten by the repaint
  f.PaintCycle();
  EXPECT_TRUE(fixture::Matches(f.form.Surface(), kArt, kPalette));
}

// Hidden buttons are left to the background; a flat control's frame is all $808080.
TEST(ArrayBtnPaint, FlatFrameAroundHiddenButtons) {
  const Art kArt = {
      "...........................",
      ".eeeeeeeeeeeeeeeeeeeeeeeee.",
      ".e-----------------------e.",
      ".e-----------------------e.",
      ".e-----------------------e.",
      ".e-----------------------e.",
      ".e-----------------------e.",
      ".e-----------------------e.",
      ".e-----------------------e.",
      ".e-----------------------e.",
      ".e-----------------------e.",
      ".e-----------------------e.",
      ".e-----------------------e.",
      ".e-----------------------e.",
      ".eeeeeeeeeeeeeeeeeeeeeeeee.",
      "...........................",
  };
  fixture::OnForm<TQelArrayBtn> f(kArt);
  TQelArrayBtn& b = f.control;
  b.SetBorder(2);
  b.SetBtnWidth(10);
  b.SetBtnHeight(10);
  b.SetBtnSpacing(1);
  b.SetRows(1);
  b.SetColor(kBack);
  b.SetBtnShape(controls::bsFlat);
  // Statuses are set after SetRows, which would turn them back to flat. Hidden buttons keep their
  // place in the layout, so the control is still 25 x 14.
  b.SetBtnStatus(0, controls::stHidden);
  b.SetBtnStatus(1, controls::stHidden);
  f.PaintCycle();
  EXPECT_TRUE(fixture::Matches(f.form.Surface(), kArt, kPalette));

  // The control shrinks to 21 x 10, hence the loops below run over its current size and not the
  // map's. SetBorder leaves the statuses alone, so both buttons are still hidden.
  b.SetBorder(0);  // no frame: only the background is left
  f.PaintCycle();
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) ASSERT_EQ(b.Canvas().Pixels(x, y), kBack) << x << ", " << y;
}

// The corner ellipse is half the button height, kept within 10 .. 40; the
// reference is the canvas's own rounded rectangle drawn with that corner.
TEST(ArrayBtnPaint, FlatCornerIsHalfTheHeightWithin10To40) {
  // Half of 12 is 6, raised to 10; half of 30 is 15, used as it is; half of 100 is 50, cut to 40.
  const struct {
    int height, corner;
  } kCases[] = {{12, 10}, {30, 15}, {100, 40}};
  for (const auto& c : kCases) {
    const Art blank(c.height + 2, std::string(100 + 2, '.'));
    fixture::OnForm<fixture::ArrayBtnProbe> f(blank);
    MakeOneSmallButton(f.control);
    f.control.SetBtnWidth(100);
    f.control.SetBtnHeight(c.height);
    f.control.SetBtnShape(controls::bsFlat);
    f.control.PaintBtn(0, controls::stFlat);

    gfx::Surface want(100 + 2, c.height + 2, fixture::kUntouched);
    // The origin 1, 1 matches the control's place on the form, so the drawing below can use button
    // coordinates.
    gfx::TCanvas canvas(want, {1, 1}, want.Bounds());
    canvas.Pen = {0x808080, 1};
    canvas.Brush = {0xC0C0C0, gfx::bsSolid};
    // Right and bottom are exclusive: at height 30 the shape covers 1 to 99 across and 1 to 29
    // down, leaving the button's first row and column alone.
    canvas.RoundRect(1, 1, 100, c.height, c.corner, c.corner);
    // Render turns the reference into a map, so kPalette must contain each colour drawn on it.
    EXPECT_TRUE(fixture::Matches(f.form.Surface(), fixture::Render(want, kPalette), kPalette))
        << "height " << c.height;
  }
}

// What the owner finds on the canvas when onBtnPaint runs.
TEST(ArrayBtnPaint, CanvasHandedToThePaintEvent) {
  // A 3D button leaves the pen of its last lines, the bottom and right colour, with width 1 even
  // for edge 2, because each ring is drawn separately. A flat button leaves its outline pen, as
  // wide as the edge. The brush holds the face colour in both shapes.
  const struct {
    controls::TBtnShape shape;
    int edge;
    controls::TBtnStatus status;
    gfx::TColor pen;
    int penWidth;
    gfx::TColor brush;
  } kCases[] = {
      {controls::bs3D, 1, controls::stFlat, 0x808080, 1, 0xC0C0C0},
      {controls::bs3D, 2, controls::stDown, 0xFFFFFF, 1, 0xF0F0F0},
      {controls::bs3D, 1, controls::stHI, 0x202020, 1, 0xC0C0C0},
      {controls::bsFlat, 2, controls::stDown, 0x202020, 2, 0xF0F0F0},
      {controls::bsFlat, 1, controls::stHI, 0xFFFFFF, 1, 0xC0C0C0},
  };
  for (const auto& c : kCases) {
    fixture::ArrayBtnProbe b;
    b.SetBtnShape(c.shape);
    b.SetBtnEdge(c.edge);
    // Starting from a clear brush proves that PaintBtn sets the solid style itself.
    b.Canvas().Brush.Style = gfx::bsClear;
    int calls = 0;
    // Attached after the setters, so the count covers only the PaintBtn call below. The captured
    // locals outlive that call.
    b.onBtnPaint = [&](tk::TObject*, std::uint8_t, controls::TBtnStatus) {
      ++calls;
      EXPECT_EQ(b.Canvas().Pen.Color, c.pen);
      EXPECT_EQ(b.Canvas().Pen.Width, c.penWidth);
      EXPECT_EQ(b.Canvas().Brush.Color, c.brush);
      EXPECT_EQ(b.Canvas().Brush.Style, gfx::bsSolid);
    };
    b.PaintBtn(0, c.status);
    // Without this count the test would pass if the event never ran, since the other expectations
    // sit inside the handler.
    EXPECT_EQ(calls, 1);
  }
}

}  // namespace
