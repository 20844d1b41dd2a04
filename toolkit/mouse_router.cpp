/*
 * Press, move and release each record their point, bring the hover up to date through Track, then
 * go to the capturing control or else the one hit, in that control's own pixels.
 */
#include "toolkit/mouse_router.h"

#include "toolkit/graphic_control.h"

namespace tk {

namespace {
TPoint Local(const TGraphicControl& c, TPoint p) { return {p.x - c.Left(), p.y - c.Top()}; }
}  // namespace

void MouseRouter::Down(TMouseButton b, TShiftState s, TPoint p) {
  last_ = p;
  Track(hit_(p));
  TGraphicControl* t = Target(p);
  if (t == nullptr) return;
  // Set before the handler runs, so a CaptureLost raised from inside it finds the capture.
  if (b == mbLeft) capture_ = t;
  const TPoint l = Local(*t, p);
  t->MouseDown(b, s, l.x, l.y);
}

void MouseRouter::Move(TShiftState s, TPoint p) {
  last_ = p;
  Track(hit_(p));
  if (TGraphicControl* t = Target(p)) {
    const TPoint l = Local(*t, p);
    t->MouseMove(s, l.x, l.y);
  }
}

void MouseRouter::Up(TMouseButton b, TShiftState s, TPoint p) {
  last_ = p;
  Track(hit_(p));
  TGraphicControl* t = Target(p);
  // Dropped only after Target has chosen the receiver, so a release outside the capturing control
  // still reaches it.
  if (b == mbLeft) capture_ = nullptr;
  if (t != nullptr) {
    const TPoint l = Local(*t, p);
    t->MouseUp(b, s, l.x, l.y);
  }
}

// Finished as a left mouse-up would finish it, where the pointer was last seen.
void MouseRouter::CaptureLost(TShiftState s) {
  TGraphicControl* c = capture_;
  if (c == nullptr) return;
  // Cleared first, so a second CaptureLost during the handler sends no second MouseUp.
  capture_ = nullptr;
  const TPoint l = Local(*c, last_);
  c->MouseUp(mbLeft, s, l.x, l.y);
}

void MouseRouter::Leave() { Track(nullptr); }

void MouseRouter::Track(TGraphicControl* under) {
  if (under == hover_) return;
  TGraphicControl* left = hover_;
  hover_ = under;
  if (left) left->MouseLeave();
  if (under) under->MouseEnter();
  if (OnHoverChanged) OnHoverChanged(under);
}

}  // namespace tk
