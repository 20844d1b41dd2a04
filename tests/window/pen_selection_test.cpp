// Choosing the pen on the main window: the five width buttons with their line
// samples and the 64-colour grid, driven through the form's mouse input.
#include <gtest/gtest.h>

#include "toolkit/headless_host.h"
#include "window/unit1.h"

namespace {

using controls::stDown;
using controls::stFlat;

// Width button i (50 x 40, from 136, 40): its sample runs along form row 60,
// through the middle of the face at x = 161 + 50 i.
constexpr int kSampleY = 60;
constexpr int SampleX(int i) { return 161 + 50 * i; }
// Colour picker from 400, 24: 15-pixel cells behind a 4-pixel bevel; cell 4
// (green at level $70) starts at picker x 64.
constexpr tk::TPoint kGreen70{400 + 65, 24 + 5};
constexpr gfx::TColor kFaceUp = 0xC0C0C0, kFaceDown = 0xF0F0F0;

class PenSelection : public ::testing::Test {
 protected:
  PenSelection() {
    form.AttachHost(&host);
    form.DoCreate();
    host.ShowForm(form);
  }

  void Click(tk::TPoint p) {
    form.MouseMove(0, p.x, p.y);
    form.MouseDown(tk::mbLeft, tk::ssLeft, p.x, p.y);
    form.MouseUp(tk::mbLeft, 0, p.x, p.y);
  }
  // A straight horizontal stroke on the board, in board pixels.
  void Stroke(int x0, int x1, int y) {
    form.MouseMove(0, 16 + x0, 104 + y);
    form.MouseDown(tk::mbLeft, tk::ssLeft, 16 + x0, 104 + y);
    form.MouseMove(tk::ssLeft, 16 + x1, 104 + y);
    form.MouseUp(tk::mbLeft, 0, 16 + x1, 104 + y);
  }
  gfx::TColor Pixel(int x, int y) { return form.Surface().PixelAt(x, y); }
  gfx::TColor BoardPixel(int x, int y) { return Pixel(16 + x, 104 + y); }
  std::string WidthStates() const {
    std::string s;
    for (int i = 0; i < 5; ++i) s += "HFD?"[form.QelArrayBtn1->GetBtnStatus(i)];
    return s;
  }

  tk::HeadlessHost host;
  window::TForm1 form;
};

TEST_F(PenSelection, StoredLayoutIsWhatTheControlsCompute) {
  EXPECT_EQ(form.qel7ColorPicker1->BoundsRect(), (tk::TRect{400, 24, 400 + 249, 24 + 69}));
  EXPECT_EQ(form.QelArrayBtn1->BoundsRect(), (tk::TRect{136, 40, 136 + 250, 40 + 40}));
}

TEST_F(PenSelection, StartsWithTheSecondButtonDownAndABlackPenTwoWide) {
  EXPECT_EQ(WidthStates(), "FDFFF");
  EXPECT_EQ(form.Board().PenColor(), gfx::clBlack);
  EXPECT_EQ(form.Board().PenWidth(), 2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Pixel(SampleX(i), kSampleY), gfx::clBlack) << "sample " << i;
  EXPECT_EQ(Pixel(SampleX(0), 45), kFaceUp);
  EXPECT_EQ(Pixel(SampleX(1), 45), kFaceDown);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PenSelection, TheFourthButtonGivesWidthFourAndAgainChangesNothing) {
  const tk::TPoint fourth{SampleX(3), 50};
  Click(fourth);
  EXPECT_EQ(WidthStates(), "FFFDF");
  EXPECT_EQ(form.Board().PenWidth(), 4);
  Click(fourth);
  EXPECT_EQ(WidthStates(), "FFFDF");
  EXPECT_EQ(form.Board().PenWidth(), 4);

  // Width 4 covers two rows above the stroke's row and one below.
  Stroke(100, 200, 200);
  for (int y = 196; y <= 203; ++y)
    EXPECT_EQ(BoardPixel(150, y), y >= 198 && y <= 201 ? gfx::clBlack : window::BoardColor) << "row " << y;
}

TEST_F(PenSelection, PickingAColourRedrawsTheSamplesAndKeepsOldStrokes) {
  Stroke(100, 200, 200);  // black
  Click(kGreen70);
  EXPECT_EQ(form.Board().PenColor(), 0x007000u);
  form.PaintPending();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Pixel(SampleX(i), kSampleY), 0x007000u) << "sample " << i;
  EXPECT_EQ(Pixel(SampleX(1), 45), kFaceDown);

  Stroke(100, 200, 300);  // green
  form.Invalidate();
  form.PaintPending();
  EXPECT_EQ(BoardPixel(150, 200), gfx::clBlack);
  EXPECT_EQ(BoardPixel(150, 300), 0x007000u);
}

TEST_F(PenSelection, ReleasesOnThePickersBorderPickNothing) {
  const tk::TPoint kBorder[] = {{400 + 2, 24 + 2}, {400 + 4, 24 + 30}, {400 + 244, 24 + 30},
                                {400 + 100, 24 + 64}, {400 + 248, 24 + 68}};
  for (tk::TPoint p : kBorder) {
    Click(p);
    EXPECT_EQ(form.Board().PenColor(), gfx::clBlack) << p.x << ", " << p.y;
  }
}

}  // namespace
