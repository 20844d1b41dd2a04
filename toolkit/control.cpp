#include "toolkit/control.h"

#include "toolkit/form.h"

namespace tk {

void TControl::SetBounds(int left, int top, int width, int height) {
  const TRect next{left, top, left + width, top + height};
  if (next == bounds_) return;
  const TRect old = bounds_;
  bounds_ = next;
  BoundsChanged();
  if (parent_ && visible_) parent_->Invalidate(old.Unite(next));
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  if (parent_) parent_->Invalidate(bounds_);
}

TColor TControl::Color() const {
  if (!parent_color_) return color_;
  return parent_ ? parent_->Color() : gfx::clWindow;
}

void TControl::SetColor(TColor c) {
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

}  // namespace tk
