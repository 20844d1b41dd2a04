#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/host.h"

namespace tk {

// A host without a screen, for tests and tools: message boxes are recorded
// (and dismissed at once), paints run when asked for, and the clock stands
// still until Advance runs it on, firing the timers that fall due.
class HeadlessHost : public Host {
 public:
  void ShowForm(TForm& form) override { form.PaintPending(); }
  int Run() override { return 0; }
  void ShowMessage(TForm&, const text::Message& text) override {
    messages.push_back(text);
    if (WhileModal) WhileModal(text);
  }
  void Invalidated(TForm&, const TRect&) override {}
  void CursorChanged(TForm&, TCursor c) override { cursor = c; }
  void TimerChanged(TTimer& t) override;
  std::chrono::steady_clock::time_point Now() override { return now_; }

  // Runs the clock on by `ms`, firing each enabled timer every time its
  // interval passes, earliest first (the clock reads the tick's time in the
  // handler). A handler may start, stop or re-time timers.
  void Advance(int ms);

  std::vector<text::Message> messages;  // as given; nothing is translated here
  TCursor cursor = crArrow;
  std::function<void(const text::Message&)> WhileModal;  // runs while a box is up

 private:
  struct Running {
    TTimer* timer;
    std::chrono::steady_clock::time_point due;
  };
  std::vector<Running> running_;
  std::chrono::steady_clock::time_point now_{};
};

}  // namespace tk
