/*
 * Keeps a control's state and passes changes on to the parent form as repaints, cursor updates or
 * accessibility notices. Without a parent the setters just store their values, and the control is
 * first painted after a form adopts it.
 */
#include "toolkit/control.h"

#include "toolkit/form.h"
#include "toolkit/graphic_control.h"

namespace tk {

void TControl::SetBounds(int left, int top, int width, int height) {
  const TRect next{left, top, left + width, top + height};
  if (next == bounds_) return;
  const TRect old = bounds_;
  bounds_ = next;
  BoundsChanged();
  // One rectangle covers both the area left behind and the new one: a control 10 wide moved from 0
  // to 30 repaints 0 to 40.
  if (parent_ && visible_) parent_->Invalidate(old.Unite(next));
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // Goes to the parent directly, because Invalidate() does nothing once visible_ is false, and the
  // area of a control just hidden must be repainted.
  if (parent_) parent_->Invalidate(bounds_);
}

TColor TControl::Color() const {
  if (!parent_color_) return color_;
  return parent_ ? parent_->Color() : gfx::clWindow;
}

void TControl::SetColor(TColor c) {
  // Compares the colours as seen: fixing the colour already inherited from the parent needs no
  // repaint.
  const TColor before = Color();
  parent_color_ = false;
  color_ = c;
  if (Color() != before) Invalidate();
}

void TControl::SetCursor(TCursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  if (parent_) parent_->CursorChanged(this);
}

void TControl::Invalidate() {
  if (parent_ && visible_) parent_->Invalidate(bounds_);
}

bool TControl::Focused() const { return parent_ && parent_->FocusedControl() == this; }

void TControl::SetAccessibleName(text::Message v) {
  if (v == accessible_name_) return;
  accessible_name_ = std::move(v);
  AccessibleChanged(0, acName);
}

void TControl::SetAccessibleDescription(text::Message v) {
  if (v == accessible_description_) return;
  accessible_description_ = std::move(v);
  AccessibleChanged(0, acDescription);
}

unsigned TControl::ControlStates() const {
  unsigned s = 0;
  if (!visible_) s |= asInvisible;
  if (!enabled_) s |= asUnavailable;
  if (tab_stop_) s |= asFocusable;
  if (Focused()) s |= asFocused;
  return s;
}

TAccessibleItem TControl::AccessibleItem(int) const {
  return {arGraphic, accessible_name_, accessible_description_, ControlStates(), bounds_};
}

void TControl::AccessibleChanged(int item, TAccessibleChange what) {
  if (parent_) parent_->AccessibleChanged(*this, item, what);
}

}  // namespace tk
