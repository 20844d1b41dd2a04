// Scripted mouse input on an array button control, checked step by step: what
// fired, the status of every button (H hidden, F flat, D down) and the hovered
// button. The control has no form here, so it draws nothing but still reports
// its paints.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/qel_array_btn.h"
#include "tests/controls/probes.h"

namespace {

using controls::TBtnStatus;
using controls::TQelArrayBtn;
using Act = std::function<void(TQelArrayBtn&)>;
constexpr int kNone = TQelArrayBtn::NoBtn;

// Face centres of the default 2 x 2 control (border 10, 40 x 30, spacing 5), and a point on no button.
constexpr tk::TPoint kB0{30, 25}, kB1{75, 25}, kB2{30, 60}, kB3{75, 60}, kOff{2, 2};

Act Move(tk::TPoint p) { return [p](TQelArrayBtn& c) { c.MouseMove(0, p.x, p.y); }; }
// Presses and releases land far from the buttons: the control acts on what the last move hovered.
Act Down(tk::TMouseButton b = tk::mbLeft) { return [b](TQelArrayBtn& c) { c.MouseDown(b, 0, -50, -50); }; }
Act Up(tk::TMouseButton b = tk::mbLeft) { return [b](TQelArrayBtn& c) { c.MouseUp(b, 0, 500, 500); }; }
Act Press(int nr) { return [nr](TQelArrayBtn& c) { c.PressBtn(nr); }; }
const Act kEnter = [](TQelArrayBtn& c) { c.MouseEnter(); };
const Act kLeave = [](TQelArrayBtn& c) { c.MouseLeave(); };
const Act kRepaint = [](TQelArrayBtn& c) { c.Paint(); };

// One act and what is checked after it. An empty fired means the act must cause no logged event at
// all.
struct Step {
  Act act;
  const char* fired;  // events in order, "; " between
  const char* states;
  int hover;
};

// Indexed by the enum's value, so the names must keep its order; HI is the lit look, which turns
// up in paints while the button's status stays flat.
const char* Name(TBtnStatus s) {
  static const char* const kNames[] = {"hidden", "flat", "down", "HI"};
  return kNames[s];
}
const char* Name(tk::TMouseButton b) { return b == tk::mbLeft ? "L" : b == tk::mbRight ? "R" : "M"; }

// Wires a control's four events into one log, so a step checks their order across kinds, such as a
// paint before its change. The handlers capture this, so a Script must stay where it was built.
class Script {
 public:
  Script() {
    auto note = [this](const std::string& e) { log_ += (log_.empty() ? "" : "; ") + e; };
    btn.onBtnChange = [this, note](tk::TObject* s, std::uint8_t nr, TBtnStatus st, tk::TMouseButton b) {
      EXPECT_EQ(s, &btn);
      note("change " + std::to_string(nr) + " " + Name(st) + " " + Name(b));
    };
    btn.onBtnPaint = [this, note](tk::TObject* s, std::uint8_t nr, TBtnStatus st) {
      EXPECT_EQ(s, &btn);
      note("paint " + std::to_string(nr) + " " + Name(st));
    };
    btn.OnEnter = [note](tk::TObject*) { note("enter"); };
    btn.OnLeave = [note](tk::TObject*) { note("leave"); };
  }

  void Run(const std::vector<Step>& steps) {
    for (std::size_t n = 0; n < steps.size(); ++n) {
      SCOPED_TRACE("step " + std::to_string(n + 1));
      // Drops what the last step left and, for step 1, the paints of setup done before Run.
      log_.clear();
      steps[n].act(btn);
      EXPECT_EQ(log_, steps[n].fired);
      EXPECT_EQ(States(), steps[n].states);
      EXPECT_EQ(int{btn.HoverBtn()}, steps[n].hover);
    }
  }

  fixture::ArrayBtnProbe btn;

 private:
  std::string States() const {
    std::string s;
    for (int i = 0; i < btn.Rows() * btn.Columns(); ++i) s += "HFD?"[btn.GetBtnStatus(i)];
    return s;
  }
  std::string log_;
};

// The buttons start latching and in one group. Pressing 1 while 0 is down paints 1 down, then 0
// flat, and reports a change for 1 alone; the right mouse button presses as the left does.
TEST(ArrayBtnScript, LatchingButtonsReleaseTheirGroupWithoutAnEvent) {
  Script s;
  s.Run({
      {kEnter, "enter", "FFFF", kNone},
      {Move(kB0), "paint 0 HI", "FFFF", 0},
      {Down(), "paint 0 down; change 0 down L", "DFFF", 0},
      {Up(), "", "DFFF", 0},
      {Move(kB1), "paint 1 HI", "DFFF", 1},  // the down button keeps its look
      {Down(tk::mbRight), "paint 1 down; paint 0 flat; change 1 down R", "FDFF", 1},
      {Up(tk::mbRight), "", "FDFF", 1},
      {Down(), "", "FDFF", 1},  // the down button again: nothing
      {Up(), "", "FDFF", 1},
      {Move(kOff), "", "FDFF", kNone},
      {kLeave, "leave", "FDFF", kNone},
  });
}

// Buttons 0 and 1 stay in the default group, so 0 keeps its D while 3 pushes up 2 in group 1: DFDF
// becomes DFFD.
TEST(ArrayBtnScript, GroupsAreReleasedSeparately) {
  Script s;
  s.btn.SetBtnStateByte(2, 0x51);  // flat, latching, group 1
  s.btn.SetBtnStateByte(3, 0x51);
  s.Run({
      {Move(kB0), "paint 0 HI", "FFFF", 0},
      {Down(), "paint 0 down; change 0 down L", "DFFF", 0},
      {Move(kB2), "paint 2 HI", "DFFF", 2},
      {Down(), "paint 2 down; change 2 down L", "DFDF", 2},
      {Move(kB3), "paint 3 HI", "DFDF", 3},
      {Down(), "paint 3 down; paint 2 flat; change 3 down L", "DFFD", 3},
  });
}

TEST(ArrayBtnScript, MomentaryComesUpAtEveryReleaseAndStaysUnlitUntilReentered) {
  Script s;
  s.btn.SetBtnStateByte(0, 0x40);  // flat, momentary, group 0
  // Puts a latching button of the same group down beforehand, so the momentary press is seen to
  // release it; after the Up no button is down.
  s.btn.PressBtn(1);
  // After its release button 0 is still hovered but painted flat, and a move within it to 31, 26
  // paints nothing; it lights again once the pointer has been off it.
  s.Run({
      {Move(kB0), "paint 0 HI", "FDFF", 0},
      {Down(), "paint 0 down; paint 1 flat; change 0 down L", "DFFF", 0},
      {Up(), "paint 0 flat; change 0 flat L", "FFFF", 0},
      {Up(tk::mbMiddle), "paint 0 flat; change 0 flat M", "FFFF", 0},  // no press between: repeated
      {Move({31, 26}), "", "FFFF", 0},
      {Move(kOff), "paint 0 flat", "FFFF", kNone},
      {Move(kB0), "paint 0 HI", "FFFF", 0},
      {Down(), "paint 0 down; change 0 down L", "DFFF", 0},
      {Move(kOff), "", "DFFF", kNone},
      {Up(), "paint 0 flat; change 0 flat L", "FFFF", kNone},  // wherever the pointer is
  });
}

// The release after the press that puts the button down leaves it down. The next press changes
// nothing by itself, but its release brings the button up, and the cycle can start again.
TEST(ArrayBtnScript, TogglingComesUpAfterAPressOnTheDownButton) {
  Script s;
  s.btn.SetBtnStateByte(0, 0x60);  // flat, toggling, group 0
  s.Run({
      {Move(kB0), "paint 0 HI", "FFFF", 0},
      {Down(), "paint 0 down; change 0 down L", "DFFF", 0},
      {Up(), "", "DFFF", 0},
      {Down(tk::mbRight), "", "DFFF", 0},
      {Up(tk::mbRight), "paint 0 flat; change 0 flat R", "FFFF", 0},
      {Down(), "paint 0 down; change 0 down L", "DFFF", 0},
  });
}

// Paint draws the shown buttons flat, skipping hidden 1, and clears the hover. As presses act on
// the hover, the pointer has to move once, here by one pixel, before Down works again.
TEST(ArrayBtnScript, AFullRepaintForgetsTheHighlightSoAPressDoesNothing) {
  Script s;
  s.btn.SetBtnStatus(1, controls::stHidden);
  s.Run({
      {Move(kB0), "paint 0 HI", "FHFF", 0},
      {kRepaint, "paint 0 flat; paint 2 flat; paint 3 flat", "FHFF", kNone},
      {Down(), "", "FHFF", kNone},
      {Up(), "", "FHFF", kNone},
      {Move({31, 25}), "paint 0 HI", "FHFF", 0},
      {Down(), "paint 0 down; change 0 down L", "DHFF", 0},
  });
}

// Hidden 2 ignores the call and so does 1 when already down; pressing 1 still releases 0 with a
// paint.
TEST(ArrayBtnScript, PressBtnFiresNoChange) {
  Script s;
  s.btn.SetBtnStatus(2, controls::stHidden);
  s.Run({
      {Press(0), "paint 0 down", "DFHF", kNone},
      {Press(1), "paint 1 down; paint 0 flat", "FDHF", kNone},
      {Press(1), "", "FDHF", kNone},
      {Press(2), "", "FDHF", kNone},
  });
}

// Presses, group release and hover still work while designing, but without events. Button 1 is
// momentary so that the Up step has a status to change, FDFF to FFFF, in silence.
TEST(ArrayBtnScript, DesigningFiresNothing) {
  Script s;
  s.btn.SetBtnStateByte(1, 0x40);  // momentary
  s.btn.SetDesigning(true);
  s.Run({
      {kEnter, "", "FFFF", kNone},
      {Move(kB0), "", "FFFF", 0},
      {Down(), "", "DFFF", 0},
      {Move(kB1), "", "DFFF", 1},
      {Down(), "", "FDFF", 1},
      {Up(), "", "FFFF", 1},
      {kRepaint, "", "FFFF", kNone},
      {kLeave, "", "FFFF", kNone},
  });
}

}  // namespace
