// The paint cycle: erase in the form colour, the form's OnPaint, then each
// visible graphic control in creation order, clipped to its bounds and to the
// area being painted.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/form.h"
#include "toolkit/graphic_control.h"
#include "toolkit/headless_host.h"

namespace {

constexpr gfx::TColor kFormColor = 0x102030;

// Fills far more than its bounds, so clipping shows.
class Filler : public tk::TGraphicControl {
 public:
  gfx::TColor fill = 0;
  int paints = 0;
  void Paint() override {
    ++paints;
    Canvas().Brush.Color = fill;
    Canvas().FillRect({-100, -100, 100, 100});
  }
};

// One character per pixel of the form: f form colour, digit n colour 0x111111 * n, ? else.
std::string Row(tk::TForm& form, int y) {
  std::string s;
  for (int x = 0; x < form.ClientWidth(); ++x) {
    const gfx::TColor c = form.Surface().PixelAt(x, y);
    s += c == kFormColor ? 'f' : (c % 0x111111 == 0 && c > 0 && c <= 0x999999) ? char('0' + c / 0x111111) : '?';
  }
  return s;
}

class PaintCycle : public ::testing::Test {
 protected:
  PaintCycle() : form(8, 3) {
    form.AttachHost(&host);
    form.SetColor(kFormColor);
    one = &form.Add<Filler>("one");
    one->SetBounds(1, 0, 4, 3);
    one->fill = 0x111111;
    two = &form.Add<Filler>("two");
    two->SetBounds(3, 1, 4, 1);
    two->fill = 0x222222;
  }
  std::string RowAt(int y) { return Row(form, y); }

  tk::HeadlessHost host;
  tk::TForm form;
  Filler* one;
  Filler* two;
};

TEST_F(PaintCycle, ControlsPaintInCreationOrderClippedToTheirBounds) {
  form.PaintPending();
  EXPECT_EQ(RowAt(0), "f1111fff");
  EXPECT_EQ(RowAt(1), "f112222f");
  EXPECT_EQ(RowAt(2), "f1111fff");
}

TEST_F(PaintCycle, OnlyTheInvalidAreaIsPainted) {
  form.PaintPending();
  one->fill = 0x333333;
  two->fill = 0x444444;
  form.Invalidate({4, 0, 8, 2});
  form.PaintPending();
  EXPECT_EQ(RowAt(0), "f1113fff");
  EXPECT_EQ(RowAt(1), "f112444f");
  EXPECT_EQ(RowAt(2), "f1111fff");
}

TEST_F(PaintCycle, HiddenControlsAndUntouchedAreasAreSkipped) {
  form.PaintPending();
  const int before = one->paints;
  two->SetVisible(false);
  form.PaintPending();
  EXPECT_EQ(RowAt(1), "f1111fff");
  form.Invalidate({6, 0, 8, 3});
  form.PaintPending();
  EXPECT_EQ(one->paints, before + 1);  // the hide repainted it; the last area missed it
}

TEST_F(PaintCycle, AControlFollowsTheFormColourUntilItsOwnIsSet) {
  EXPECT_EQ(one->Color(), kFormColor);
  form.SetColor(0x0000FF);
  EXPECT_EQ(one->Color(), 0x0000FFu);
  one->SetColor(0x00FF00);
  form.SetColor(0x0000FE);
  EXPECT_EQ(one->Color(), 0x00FF00u);
  EXPECT_EQ(tk::TGraphicControl().Color(), gfx::clWindow);
}

}  // namespace
