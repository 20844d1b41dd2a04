/*
 * Turns a byte string into window events and checks the form as they happen. RunEventScript resets
 * the session, runs the actions, fires OnDestroy and then checks the allocator. RunActions builds
 * one EventScript over one ByteSource and calls Step until the bytes run out or a check returns
 * text, which ends the run and is the result. The modal hook draws from the same bytes as Step, so
 * a message box shifts the meaning of those that follow.
 */
#include "fuzz/event_script.h"

#include "fuzz/byte_source.h"
#include "fuzz/fuzz_allocator.h"
#include "fuzz/record_checker.h"
#include "window/unit1.h"

namespace fuzz {

namespace {

using gfx::TPoint;
using gfx::TRect;

// Where the pen controls sit on the window.
constexpr TRect kWidthButtons{136, 40, 136 + 250, 40 + 40};
constexpr TRect kColourGrid{400, 24, 400 + 249, 24 + 69};

// Step takes its first byte modulo kOpCount, so adding or reordering entries changes what existing
// inputs do.
enum Op { kPress, kMove, kRelease, kWalk, kClear, kBackspace, kRepaint, kLeave,
          kSystemPaint, kPenWidth, kPenColour, kFailNext, kOpCount };

// One of the eight cells around [lo, hi): just outside, on or just inside an edge.
int NearEdge(int lo, int hi, int v) {
  constexpr int kOffsets[8] = {-2, -1, 0, 1, -2, -1, 0, 1};
  // Bit 2 picks the edge: with lo 10 and hi 20, v = 1 gives 9, just outside, and v = 5 gives 19,
  // the last cell inside.
  return (v & 4 ? hi : lo) + kOffsets[v & 7];
}

TRect AreaFrom(ByteSource& src) {
  // Left runs from -32 to 988 and top from -32 to 733; a zero byte for the width or height gives
  // an empty area.
  const int left = src.Byte() * 4 - 32, top = src.Byte() * 3 - 32;
  return {left, top, left + src.Byte() * 4, top + src.Byte() * 3};
}

class EventScript {
 public:
  EventScript(window::TForm1& form, ByteSource& src, FuzzAllocator& allocator,
              RecordChecker& checker)
      : form_(form), src_(src), allocator_(allocator), checker_(checker) {}

  std::string Step();
  void WhileModal();

 private:
  TPoint ReadPoint();
  std::string Press(tk::TMouseButton b, tk::TShiftState s, TPoint p);
  std::string Move(tk::TShiftState s, TPoint p);
  std::string Release(tk::TMouseButton b, tk::TShiftState s, TPoint p);
  std::string Click(TPoint p);
  std::string Checked(EventFacts facts = {}) { return checker_.AfterEvent(facts); }
  void Paint(TRect area);

  window::TForm1& form_;
  ByteSource& src_;
  FuzzAllocator& allocator_;
  RecordChecker& checker_;
  // Kept from step to step: point kind 6 and kWalk move relative to it, and kind 7 repeats it.
  TPoint last_;
};

// Each kind uses the same five bytes, one for the kind and two each for x and y, so changing the
// kind does not shift what follows.
TPoint EventScript::ReadPoint() {
  const int kind = src_.Byte();
  const int x = src_.Word(), y = src_.Word();
  const TRect board = form_.PaintBox1->BoundsRect();
  const int w = form_.ClientWidth(), h = form_.ClientHeight();
  // With reach 4096, v = 4097 gives -2 before the window, or size + 1 after it.
  auto off = [](int v, int size, bool before, int reach) { return before ? -1 - v % reach : size + v % reach; };
  switch (kind & 7) {
    case 0:
    case 1: last_ = {board.Left + x % board.Width(), board.Top + y % board.Height()}; break;
    case 2: last_ = {NearEdge(board.Left, board.Right, x), NearEdge(board.Top, board.Bottom, y)}; break;
    case 3: last_ = {x % w, y % h}; break;
    case 4: last_ = {off(x, w, kind & 8, 4096), off(y, h, kind & 16, 4096)}; break;
    // x << 8 is at most 16776960, below 1 << 24, so the modulo changes nothing and the distances
    // go in steps of 256.
    case 5: last_ = {off(x << 8, w, kind & 8, 1 << 24), off(y << 8, h, kind & 16, 1 << 24)}; break;
    case 6: last_ = {last_.x + x % 33 - 16, last_.y + y % 33 - 16}; break;
    default: break;
  }
  return last_;
}

std::string EventScript::Press(tk::TMouseButton b, tk::TShiftState s, TPoint p) {
  form_.MouseDown(b, s, p.x, p.y);
  return Checked({.press = true, .at = p});
}

std::string EventScript::Move(tk::TShiftState s, TPoint p) {
  form_.MouseMove(s, p.x, p.y);
  return Checked();
}

std::string EventScript::Release(tk::TMouseButton b, tk::TShiftState s, TPoint p) {
  form_.MouseUp(b, s, p.x, p.y);
  return Checked();
}

std::string EventScript::Click(TPoint p) {
  std::string broken = Press(tk::mbLeft, tk::ssLeft, p);
  // Skipped when the press already broke something, so that the first failure is the one reported.
  if (broken.empty()) broken = Release(tk::mbLeft, 0, p);
  return broken;
}

void EventScript::Paint(TRect area) {
  form_.Invalidate(area);
  form_.PaintPending();
}

std::string EventScript::Step() {
  const auto button = [this] { return static_cast<tk::TMouseButton>(src_.Byte() % 3); };
  switch (src_.Byte() % kOpCount) {
    case kPress: {
      // Read into locals first: call arguments are evaluated in no fixed order, and the same input
      // must give the same event everywhere.
      const tk::TMouseButton b = button();
      const tk::TShiftState s = src_.Byte();
      return Press(b, s, ReadPoint());
    }
    case kMove: {
      const tk::TShiftState s = src_.Byte();
      return Move(s, ReadPoint());
    }
    case kRelease: {
      const tk::TMouseButton b = button();
      const tk::TShiftState s = src_.Byte();
      return Release(b, s, ReadPoint());
    }
    case kWalk:
      for (int n = 1 + src_.Byte() % 32; n > 0; --n) {
        const int d = src_.Byte();
        // The low four bits move x and the high four y, each by -8 to 7: 0x9A goes 2 right and 1
        // down. Once the input has run out, the moves left read 0 and go 8 left and 8 up.
        last_ = {last_.x + (d & 15) - 8, last_.y + (d >> 4) - 8};
        if (std::string broken = Move(0, last_); !broken.empty()) return broken;
      }
      return "";
    case kClear:
      form_.Click(*form_.BitBtn1);
      return Checked();
    case kBackspace: {
      // The click is handed to CheckReplay as a callback; the ordinary check, told that this was a
      // backspace, follows only if that reports nothing.
      std::string broken = checker_.CheckReplay([this] { form_.Click(*form_.BitBtn2); });
      return broken.empty() ? Checked({.press = false, .at = {}, .backspace = true}) : broken;
    }
    case kRepaint: {
      std::string broken = checker_.CheckReplay([this] { form_.Click(*form_.BitBtn3); });
      return broken.empty() ? Checked() : broken;
    }
    case kLeave:
      form_.MouseLeave();
      return Checked();
    case kSystemPaint:
      Paint(AreaFrom(src_));
      return Checked();
    case kPenWidth: {
      const int x = src_.Byte(), y = src_.Byte();
      return Click({kWidthButtons.Left + x % kWidthButtons.Width(), kWidthButtons.Top + y % kWidthButtons.Height()});
    }
    case kPenColour: {
      const int x = src_.Byte(), y = src_.Byte();
      return Click({kColourGrid.Left + x % kColourGrid.Width(), kColourGrid.Top + y % kColourGrid.Height()});
    }
    case kFailNext: {
      const int b = src_.Byte();
      // Each count is 0 to 3: b = 6 asks for 2 failed allocations and 1 failed resize. No event
      // has reached the form, so nothing is checked.
      allocator_.FailNextAllocations(b & 3);
      allocator_.FailNextResizes(b >> 2 & 3);
      return "";
    }
  }
  return "";
}

// A message box is up: the window takes no input but may be asked to paint.
void EventScript::WhileModal() {
  // Past the end of the input the byte is 0, which paints nothing.
  switch (src_.Byte() % 4) {
    case 1: Paint(form_.Surface().Bounds()); break;
    case 2: Paint(form_.PaintBox1->BoundsRect()); break;
    case 3: Paint(AreaFrom(src_)); break;
    default: break;
  }
}

}  // namespace

std::string RunActions(FuzzSession& session, std::span<const std::uint8_t> data) {
  window::TForm1& form = session.Form();
  ByteSource src(data);
  RecordChecker& checker = session.Checker();
  EventScript script(form, src, session.Allocator(), checker);
  session.Host().WhileModal = [&script](const text::Message&) { script.WhileModal(); };

  std::string broken;
  while (broken.empty() && !src.Empty()) broken = script.Step();
  if (broken.empty()) broken = checker.CheckReplay([&form] { form.RepaintBoard(); });
  // The hook refers to script, a local, so it must be gone before this returns; OnDestroy runs
  // after that and could otherwise reach a dead object.
  session.Host().WhileModal = nullptr;
  return broken;
}

std::string RunEventScript(FuzzSession& session, std::span<const std::uint8_t> data) {
  session.Reset();
  std::string broken = RunActions(session, data);
  window::TForm1& form = session.Form();
  // Runs after a broken check too, but the allocator is then not looked at, so the earlier report
  // stands.
  if (form.OnDestroy) form.OnDestroy(&form);  // what closing the window runs
  if (broken.empty()) broken = RecordChecker::AfterDestroy(session.Allocator());
  return broken;
}

std::string RunEventScript(std::span<const std::uint8_t> data) {
  FuzzSession session(WindowPixels::kDrawn);
  return RunEventScript(session, data);
}

}  // namespace fuzz
