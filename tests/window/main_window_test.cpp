// The main window as built: layout, captions and the frame around the board.
#include <gtest/gtest.h>

#include "tests/window/board_fixture.h"

namespace {

// Checks the window without sending it any input: one test compares the controls' stored bounds,
// captions, fonts and tab order with fixed values, the other samples single pixels of the painted
// surface around the board. Both rely on the fixture for a form that is already created and
// painted.
TEST_F(BoardTest, ControlsSitWhereTheWindowPutsThem) {
  EXPECT_EQ(form.ClientWidth(), 828);
  EXPECT_EQ(form.ClientHeight(), 617);
  EXPECT_EQ(form.Caption().English(), "freehand drawing");
  struct Expect {
    tk::TControl* control;
    gfx::TRect bounds;
  } table[] = {
      {form.PaintBox1, {16, 104, 816, 604}}, {form.Label1, {400, 8, 444, 21}},
      {form.Label2, {136, 16, 182, 29}},     {form.BitBtn1, {24, 8, 105, 33}},
      {form.BitBtn2, {24, 40, 105, 65}},     {form.BitBtn3, {24, 72, 105, 97}},
  };
  // Right and bottom edges are exclusive: the board's 16 to 816 is 800 pixels wide, and its last
  // column is 815.
  for (const auto& e : table) EXPECT_EQ(e.control->BoundsRect(), e.bounds) << e.control->Name();
  EXPECT_EQ(form.Label1->Caption().English(), "pencolor ");
  EXPECT_EQ(form.Label2->Caption().English(), "pen width");
  EXPECT_EQ(form.BitBtn1->Caption().English(), "clear");
  EXPECT_EQ(form.BitBtn2->Caption().English(), "backspace");
  EXPECT_EQ(form.BitBtn3->Caption().English(), "repaint");
  EXPECT_EQ(form.BitBtn1->Font().Color, gfx::clRed);
  EXPECT_EQ(form.BitBtn3->Font().Color, gfx::clGreen);
  // Tab order counts from 0, so this is the second stop.
  EXPECT_EQ(form.BitBtn2->TabOrder(), 1);
}

// Frame rings around the board (16..815 x 104..603): L light green, D dark green.
TEST_F(BoardTest, TheFrameRingsTouchTheBoard) {
  constexpr gfx::TColor L = 0x80FF80, D = gfx::clGreen, B = 0xE0FFFF;
  // PixelAt gives the colour actually painted, so the symbolic button face colour has to be
  // resolved first.
  const gfx::TColor face = form.Surface().Colors().Resolve(gfx::clBtnFace);
  struct Probe {
    int x, y;
    gfx::TColor c;
  } table[] = {
      {14, 102, L},  {817, 102, L}, {15, 103, L}, {816, 103, L},   // top-right corners light
      {14, 605, D},  {15, 604, D},  {817, 605, D}, {816, 604, D},  // bottom-left corners dark
      {400, 102, L}, {400, 103, L}, {400, 605, D}, {400, 604, D},
      {14, 300, L},  {15, 300, L},  {817, 300, D}, {816, 300, D},
      {16, 104, B},  {815, 603, B}, {13, 300, face}, {818, 300, face},
      {400, 101, face}, {400, 606, face},
  };
  // The outer ring runs along columns 14 and 817 and rows 102 and 605, the inner one a pixel
  // further in. Probes at 13, 818, 101 and 606 must show the bare face, which limits the frame to
  // two pixels.
  for (const auto& p : table) EXPECT_EQ(form.Surface().PixelAt(p.x, p.y), p.c) << p.x << "," << p.y;
}

}  // namespace
