// Mouse routing scripts: each step feeds one form-level event and lists what
// the controls receive. A sits at (10,10)-(60,60), B at (100,10)-(150,60).
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/toolkit/probe_control.h"
#include "text/message_error.h"
#include "toolkit/form.h"
#include "toolkit/headless_host.h"

namespace {

using Log = std::vector<std::string>;

// A form whose mouse router the tests may look at.
class RoutingForm : public tk::TForm {
 public:
  using TForm::TForm;
  using TForm::Router;
};

enum Kind { Down, Move, Up, Leave, Lost };  // Lost: the host reports the left release lost
struct Step {
  Kind kind;
  int x, y;
  tk::TMouseButton button;
  Log expected;
};

class Routing : public ::testing::Test {
 protected:
  Routing() : form(200, 100) {
    form.AttachHost(&host);
    a = &form.Add<ProbeControl>("A");
    a->SetBounds(10, 10, 50, 50);
    a->log = &log;
    b = &form.Add<ProbeControl>("B");
    b->SetBounds(100, 10, 50, 50);
    b->log = &log;
  }

  void Run(const std::vector<Step>& script) {
    for (std::size_t i = 0; i < script.size(); ++i) {
      const Step& s = script[i];
      log.clear();
      switch (s.kind) {
        case Down: form.MouseDown(s.button, 0, s.x, s.y); break;
        case Move: form.MouseMove(0, s.x, s.y); break;
        case Up: form.MouseUp(s.button, 0, s.x, s.y); break;
        case Leave: form.MouseLeave(); break;
        case Lost: form.MouseCaptureLost(0); break;
      }
      EXPECT_EQ(log, s.expected) << "step " << i;
    }
  }

  tk::HeadlessHost host;
  RoutingForm form;
  ProbeControl* a;
  ProbeControl* b;
  Log log;
};

TEST_F(Routing, LeftDragLeavesAndComesBackWithCapture) {
  Run({
      {Move, 20, 20, tk::mbLeft, {"A enter", "A move 10,10"}},
      {Down, 20, 20, tk::mbLeft, {"A down L 10,10"}},
      {Move, 5, 5, tk::mbLeft, {"A leave", "A move -5,-5"}},
      {Move, 500, -40, tk::mbLeft, {"A move 490,-50"}},
      {Move, 30, 40, tk::mbLeft, {"A enter", "A move 20,30"}},
      {Up, 190, 90, tk::mbLeft, {"A leave", "A up L 180,80"}},
      {Move, 190, 90, tk::mbLeft, {}},
  });
}

TEST_F(Routing, RightDragReleasedOutsideLosesItsRelease) {
  Run({
      {Down, 20, 20, tk::mbRight, {"A enter", "A down R 10,10"}},
      {Move, 70, 20, tk::mbRight, {"A leave"}},
      {Up, 70, 20, tk::mbRight, {}},
      {Move, 30, 30, tk::mbRight, {"A enter", "A move 20,20"}},
      {Up, 30, 30, tk::mbMiddle, {"A up M 20,20"}},
  });
}

TEST_F(Routing, SecondButtonDuringCaptureGoesToTheCapturingControl) {
  Run({
      {Down, 20, 20, tk::mbLeft, {"A enter", "A down L 10,10"}},
      {Move, 110, 20, tk::mbLeft, {"A leave", "B enter", "A move 100,10"}},
      {Down, 110, 20, tk::mbRight, {"A down R 100,10"}},
      {Up, 110, 20, tk::mbRight, {"A up R 100,10"}},
      {Down, 0, 0, tk::mbMiddle, {"B leave", "A down M -10,-10"}},
      {Up, 110, 20, tk::mbLeft, {"B enter", "A up L 100,10"}},
      {Move, 111, 20, tk::mbLeft, {"B move 11,10"}},
  });
}

// The window hidden mid-drag, or a move showing the left button up: the
// capturing control gets the left up it missed, where the last event was.
TEST_F(Routing, LostReleaseEndsTheCaptureWithALeftUpAtTheLastPoint) {
  Run({
      {Down, 20, 20, tk::mbLeft, {"A enter", "A down L 10,10"}},
      {Move, 110, 20, tk::mbLeft, {"A leave", "B enter", "A move 100,10"}},
      {Lost, 0, 0, tk::mbLeft, {"A up L 100,10"}},
      {Lost, 0, 0, tk::mbLeft, {}},
      {Move, 111, 20, tk::mbLeft, {"B move 11,10"}},
      {Down, 111, 20, tk::mbLeft, {"B down L 11,10"}},
      {Up, 30, 30, tk::mbLeft, {"B leave", "A enter", "B up L -70,20"}},
      {Up, 110, 20, tk::mbLeft, {"A leave", "B enter", "B up L 10,10"}},
  });
}

// Without a left capture there is nothing to end: a right drag keeps going.
TEST_F(Routing, LostReleaseWithoutCaptureChangesNothing) {
  Run({
      {Lost, 0, 0, tk::mbLeft, {}},
      {Down, 20, 20, tk::mbRight, {"A enter", "A down R 10,10"}},
      {Lost, 0, 0, tk::mbLeft, {}},
      {Move, 30, 30, tk::mbRight, {"A move 20,20"}},
      {Up, 30, 30, tk::mbRight, {"A up R 20,20"}},
  });
}

TEST_F(Routing, EnterAndLeaveFollowThePointer) {
  Run({
      {Move, 5, 5, tk::mbLeft, {}},
      {Move, 10, 10, tk::mbLeft, {"A enter", "A move 0,0"}},
      {Move, 59, 59, tk::mbLeft, {"A move 49,49"}},
      {Move, 60, 59, tk::mbLeft, {"A leave"}},
      {Move, 149, 10, tk::mbLeft, {"B enter", "B move 49,0"}},
      {Leave, 0, 0, tk::mbLeft, {"B leave"}},
  });
}

// Only a marked text, or one that says it is verbatim, reaches a box: a
// plain string does not compile, so no text escapes translation unseen.
template <class T>
concept ShowableText = requires(tk::TForm& form, T text) { form.ShowMessage(text); };
static_assert(ShowableText<text::Message> && ShowableText<text::Marked>);
static_assert(!ShowableText<std::string> && !ShowableText<const char*> && !ShowableText<std::string_view>);

// The box ends the drag as a lost release would: the control gets its left
// up before the box, and nothing after it.
TEST_F(Routing, ModalBoxDuringADragEndsTheDrag) {
  a->onDown = [this] { form.ShowMessage(FH_TR("window", "no buffer space")); };
  Run({
      {Down, 20, 20, tk::mbLeft, {"A enter", "A down L 10,10", "A up L 10,10"}},
      {Move, 80, 20, tk::mbLeft, {"A leave"}},
      {Up, 80, 20, tk::mbLeft, {}},
  });
  EXPECT_EQ(host.messages, std::vector<text::Message>{FH_TR("window", "no buffer space")});
  EXPECT_EQ(form.Router().Capture(), nullptr);
}

TEST_F(Routing, HiddenAndDisabledControlsAreNotHit) {
  a->SetVisible(false);
  b->SetEnabled(false);
  Run({
      {Down, 20, 20, tk::mbLeft, {}},
      {Move, 110, 20, tk::mbLeft, {}},
      {Up, 110, 20, tk::mbLeft, {}},
  });
}

TEST_F(Routing, CursorFollowsTheHoveredControl) {
  b->SetCursor(tk::crHandPoint);
  form.MouseMove(0, 110, 20);
  EXPECT_EQ(host.cursor, tk::crHandPoint);
  form.MouseMove(0, 20, 20);
  EXPECT_EQ(host.cursor, tk::crArrow);
  a->SetCursor(tk::crHandPoint);
  EXPECT_EQ(host.cursor, tk::crHandPoint);
}

// A marked exception's message is shown as marked, to be translated; any
// other exception's text exactly as it is, never taken for a marked one.
TEST_F(Routing, AnEscapingExceptionIsShownAndInputGoesOn) {
  const text::Message marked = text::Message(FH_TR("window", "not printed: %1")).Arg(FH_TR("window", "clear"));
  const struct {
    std::function<void()> fail;
    text::Message shown;
  } cases[] = {
      {[] { throw std::out_of_range("index out of range"); }, text::Message::Verbatim("index out of range")},
      {[] { throw std::runtime_error("clear"); }, text::Message::Verbatim("clear")},
      {[&] { throw text::MessageError(marked); }, marked},
  };
  for (const auto& c : cases) {
    host.messages.clear();
    a->onDown = c.fail;
    form.MouseDown(tk::mbLeft, 0, 20, 20);
    EXPECT_EQ(host.messages, std::vector<text::Message>{c.shown});
    form.MouseUp(tk::mbLeft, 0, 20, 20);
  }
  log.clear();
  form.MouseMove(0, 30, 30);
  EXPECT_EQ(log, Log{"A move 20,20"});
}

}  // namespace
