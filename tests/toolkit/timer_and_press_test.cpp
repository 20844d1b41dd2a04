// Timers on the headless host's clock, and a press the form takes before its controls.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/toolkit/probe_control.h"
#include "toolkit/headless_host.h"
#include "toolkit/timer.h"

namespace {

using std::chrono::milliseconds;

class Timers : public ::testing::Test {
 protected:
  Timers() : form(10, 10) { form.AttachHost(&host); }
  // Each tick as "<name>@<ms on the clock>".
  void Log(tk::TTimer& t) {
    t.OnTimer = [this, &t](tk::TObject*) {
      fired.push_back(t.Name() + "@" +
                      std::to_string(std::chrono::duration_cast<milliseconds>(t.Now().time_since_epoch()).count()));
    };
  }
  tk::HeadlessHost host;
  tk::TForm form;
  std::vector<std::string> fired;
};

// Each enabled timer fires every interval, earliest first; a disabled one never.
TEST_F(Timers, FireEveryIntervalInTimeOrder) {
  tk::TTimer a(form), b(form), off(form);
  a.SetName("a");
  b.SetName("b");
  off.SetName("off");
  for (tk::TTimer* t : {&a, &b, &off}) Log(*t);
  a.SetInterval(16);
  b.SetInterval(40);
  off.SetInterval(5);
  a.SetEnabled(true);
  b.SetEnabled(true);
  host.Advance(50);
  EXPECT_EQ(fired, (std::vector<std::string>{"a@16", "a@32", "b@40", "a@48"}));
  fired.clear();
  host.Advance(13);  // to 63: a's next is at 64
  EXPECT_TRUE(fired.empty());
}

// A handler may stop its own timer or start another; a new interval counts from now.
TEST_F(Timers, HandlersStartAndStopTimers) {
  tk::TTimer a(form), b(form);
  a.SetName("a");
  b.SetName("b");
  Log(b);
  a.SetInterval(10);
  b.SetInterval(25);
  a.OnTimer = [&](tk::TObject*) {
    fired.push_back("a");
    a.SetEnabled(false);
    b.SetEnabled(true);
  };
  a.SetEnabled(true);
  host.Advance(100);
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b@35", "b@60", "b@85"}));
  fired.clear();
  b.SetInterval(50);  // at 100: next at 150
  host.Advance(60);
  EXPECT_EQ(fired, (std::vector<std::string>{"b@150"}));
}

// A timer destroyed while enabled is never served again; the others go on.
TEST_F(Timers, ADestroyedTimerIsForgotten) {
  tk::TTimer kept(form);
  kept.SetName("kept");
  Log(kept);
  kept.SetInterval(4);
  kept.SetEnabled(true);
  {
    tk::TTimer gone(form);
    gone.SetInterval(1);
    gone.SetEnabled(true);
    gone.OnTimer = [this](tk::TObject*) { fired.push_back("gone"); };
  }
  host.Advance(10);
  EXPECT_EQ(fired, (std::vector<std::string>{"kept@4", "kept@8"}));
}

// A form holding one probe control over its whole client area, logging what reaches it.
class PressTaking : public ::testing::Test {
 protected:
  PressTaking() {
    form.AttachHost(&host);
    probe.SetBounds(0, 0, 20, 20);
    probe.log = &log;
  }
  tk::HeadlessHost host;
  tk::TForm form{20, 20};
  std::vector<std::string> log;
  ProbeControl& probe = form.Add<ProbeControl>("probe");
};

// A press OnPress takes reaches no control, nor does its button's release;
// another button's press and release go on as ever.
TEST_F(PressTaking, TheTakenPressAndItsReleaseReachNoControl) {
  bool take = true;
  form.OnPress = [&](tk::TObject*, bool& Take) { Take = take; };
  form.MouseDown(tk::mbLeft, tk::ssLeft, 5, 5);
  take = false;
  EXPECT_FALSE(form.Dragging()) << "a taken press captures nothing";
  form.MouseDown(tk::mbRight, tk::ssLeft | tk::ssRight, 6, 6);
  form.MouseUp(tk::mbLeft, tk::ssRight, 6, 6);
  form.MouseUp(tk::mbRight, 0, 6, 6);
  EXPECT_EQ(log, (std::vector<std::string>{"probe enter", "probe down R 6,6", "probe up R 6,6"}));
  EXPECT_FALSE(form.TakePress());
  take = true;
  EXPECT_TRUE(form.TakePress());
}

// A taken press whose release went elsewhere (a box took it) does not take
// the release of the next press of that button: that press and its release
// reach the control. A key press is taken the same way, from the focused
// control and OnKeyDown alike.
TEST_F(PressTaking, ATakenPressEndsWithTheNextPressAndKeysAreTakenToo) {
  bool take = true;
  form.OnPress = [&](tk::TObject*, bool& Take) { Take = std::exchange(take, false); };
  int keys = 0;
  form.OnKeyDown = [&](tk::TObject*, tk::TKey&, tk::TShiftState) { ++keys; };
  form.MouseDown(tk::mbRight, tk::ssRight, 5, 5);  // taken; its release never comes
  form.MouseDown(tk::mbRight, tk::ssRight, 6, 6);
  form.MouseUp(tk::mbRight, 0, 6, 6);
  EXPECT_EQ(log, (std::vector<std::string>{"probe enter", "probe down R 6,6", "probe up R 6,6"}));

  take = true;
  EXPECT_TRUE(form.KeyDown('A', 0));
  EXPECT_EQ(keys, 0) << "a taken key reached OnKeyDown";
  EXPECT_FALSE(form.KeyDown('A', 0));
  EXPECT_EQ(keys, 1);
}

// A press taken while keys are held takes the rest of their combination:
// every press after it, key or button, is taken too (OnPress is not asked)
// until each key held then or since is up, a repeat being no new press. A
// box takes the keyboard, and the combination ends there; a press taken with
// no key held takes only itself.
TEST_F(PressTaking, ATakenPressTakesTheRestOfTheCombinationHeld) {
  bool take = false;
  int offered = 0;
  form.OnPress = [&](tk::TObject*, bool& Take) {
    ++offered;
    Take = std::exchange(take, false);  // as a playback: only the press that stops it
  };
  std::string acted;
  form.OnKeyDown = [&](tk::TObject*, tk::TKey& Key, tk::TShiftState) {
    acted += static_cast<char>(Key);
    Key = 0;
  };
  constexpr unsigned kCtrl = 37, kZ = 52, kN = 57;  // the host's codes
  const auto key = [&](unsigned code, tk::TKey k, tk::TShiftState s) {
    form.KeyHeld(code);
    return form.KeyDown(k, s);
  };
  const auto click = [&] {
    form.MouseDown(tk::mbLeft, tk::ssLeft | tk::ssCtrl, 5, 5);
    form.MouseUp(tk::mbLeft, tk::ssCtrl, 5, 5);
  };

  take = true;
  form.KeyHeld(kCtrl);
  EXPECT_TRUE(form.TakePress()) << "Ctrl alone, as the host offers a modifier";
  EXPECT_TRUE(key(kZ, 'Z', tk::ssCtrl));
  click();
  form.KeyUp(kZ);
  EXPECT_TRUE(key(kZ, 'Z', tk::ssCtrl)) << "Z again, Ctrl still held";
  form.KeyUp(kCtrl);
  EXPECT_TRUE(key(kZ, 'Z', 0)) << "a repeat of Z, still held";
  form.KeyUp(kZ);
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(acted, "");
  EXPECT_TRUE(log.empty()) << "the click reached the control";

  form.KeyHeld(kCtrl);  // every key was up: a new combination acts
  EXPECT_FALSE(form.TakePress());
  key(kN, 'N', tk::ssCtrl);
  click();
  form.KeyUp(kN);
  form.KeyUp(kCtrl);
  EXPECT_EQ(acted, "N");
  EXPECT_EQ(log, (std::vector<std::string>{"probe enter", "probe down L 5,5", "probe up L 5,5"}));

  take = true;
  form.KeyHeld(kCtrl);
  EXPECT_TRUE(form.TakePress());
  form.ShowMessage(text::Message::Verbatim("a box"));  // its keys are the box's
  key(kZ, 'Z', tk::ssCtrl);
  form.KeyUp(kZ);
  form.KeyUp(kCtrl);
  EXPECT_EQ(acted, "NZ");

  take = true;
  click();  // taken, no key held
  key(kZ, 'Z', 0);
  form.KeyUp(kZ);
  EXPECT_EQ(acted, "NZZ");
  EXPECT_EQ(log.size(), 3u) << "the taken click reached the control";
}

// Every modal path begins with OnModalBegin: a box, a menu opening, EndDrag itself.
TEST_F(PressTaking, ModalPathsAnnounceThemselves) {
  int begun = 0;
  form.OnModalBegin = [&](tk::TObject*) { ++begun; };
  form.ShowMessage(text::Message::Verbatim("a box"));
  tk::TMenuItem menu;
  form.MenuOpening(menu);
  form.EndDrag();
  EXPECT_EQ(begun, 3);
}

}  // namespace
