#pragma once
#include <functional>

#include "toolkit/types.h"

namespace tk {

class TGraphicControl;

// Routes form-level mouse input to graphic controls.
//
//   pointer / buttons                     | target of the event          | capture after
//   left press (or double click) on C     | C                            | C
//   any event while C captures            | C, even outside its bounds   | C until left up
//   right or middle press on C, no capture| C                            | none
//   move or release without capture       | control under the pointer    | none
//   CaptureLost while C captures          | C: a left up at the point of | none
//     (the left release went unseen, or   |   the last event             |
//     a modal window is about to open)    |                              |
//
// Enter and leave follow the control under the pointer, capture or not. The
// host reports a lost release (CaptureLost) when the window is hidden during a
// drag, or when an event shows the left button up while a capture is held.
class MouseRouter {
 public:
  using HitTest = std::function<TGraphicControl*(TPoint)>;
  explicit MouseRouter(HitTest hit) : hit_(std::move(hit)) {}

  void Down(TMouseButton b, TShiftState s, TPoint p);
  void Move(TShiftState s, TPoint p);
  void Up(TMouseButton b, TShiftState s, TPoint p);
  void CaptureLost(TShiftState s);  // the left release will never come; s as held now
  void Leave();          // the pointer left the form

  TGraphicControl* Capture() const { return capture_; }
  TGraphicControl* Hover() const { return hover_; }
  std::function<void(TGraphicControl*)> OnHoverChanged;

 private:
  TGraphicControl* Target(TPoint p) const { return capture_ ? capture_ : hit_(p); }
  void Track(TGraphicControl* under);

  HitTest hit_;
  TGraphicControl* capture_ = nullptr;
  TGraphicControl* hover_ = nullptr;
  TPoint last_{};  // where the last event was, form pixels
};

}  // namespace tk
