#pragma once
#include <chrono>
#include <string>

#include "text/message.h"
#include "toolkit/accessible.h"
#include "toolkit/types.h"

namespace tk {

class TControl;
class TForm;
class TTimer;

// What the platform under the class library provides: windows, the message
// loop, modal message boxes, the pointer's shape and timers.
class Host {
 public:
  virtual ~Host() = default;
  virtual void ShowForm(TForm& form) = 0;
  virtual int Run() = 0;  // until the main form is closed
  // Modal box with an OK button over the form's window; returns once
  // dismissed. The form keeps repainting meanwhile. The host shows `text` in the user's language.
  virtual void ShowMessage(TForm& form, const text::Message& text) = 0;
  virtual void Invalidated(TForm& form, const TRect& area) = 0;  // wants a paint cycle there
  virtual void CursorChanged(TForm& form, TCursor cursor) = 0;
  virtual void CaptionChanged(TForm&) {}
  // Closes the form's window as the user would: the form's CloseQuery may refuse.
  virtual void Close(TForm&) {}
  // Item `item` of control c changed (TControl::AccessibleItem): a screen reader is told.
  virtual void AccessibleChanged(TForm&, TControl&, int /*item*/, TAccessibleChange) {}
  // Timer t was enabled, disabled or given a new interval: from now on it is
  // served as it is (each due tick: t.Owner().TimerFired(t)). None by default.
  virtual void TimerChanged(TTimer&) {}
  virtual std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }  // timers' clock
};

}  // namespace tk
