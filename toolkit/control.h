#pragma once
#include <string>

#include "text/message.h"
#include "toolkit/accessible.h"
#include "toolkit/component.h"
#include "toolkit/types.h"

namespace tk {

class TForm;

// A control placed on a form, in form client pixels.
class TControl : public TComponent {
 public:
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  TRect BoundsRect() const { return bounds_; }
  // Moves or resizes; when anything changes, the old and new areas are repainted.
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }

  // Follows the parent's colour until set; clWindow without a parent.
  TColor Color() const;
  void SetColor(TColor c);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& f) { font_ = f; }

  TForm* Parent() const { return parent_; }

  void Invalidate();  // repaint the control's area at the next paint cycle

  // --- the keyboard: Tab visits the form's visible, enabled tab stops in TabOrder
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool v) { tab_stop_ = v; }
  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int v) { tab_order_ = v; }
  bool Focused() const;  // holds its form's keyboard focus

  // --- what a screen reader is told
  const text::Message& AccessibleName() const { return accessible_name_; }
  void SetAccessibleName(text::Message v);         // a screen reader hears the change
  const text::Message& AccessibleDescription() const { return accessible_description_; }
  void SetAccessibleDescription(text::Message v);  // a screen reader hears the change
  // The control is one item to a screen reader, or one item per part (a grid's
  // buttons), in reading order.
  virtual int AccessibleCount() const { return 1; }
  // Item i of AccessibleCount(). By default the control itself: a graphic named
  // AccessibleName() with AccessibleDescription(), and the states of ControlStates().
  virtual TAccessibleItem AccessibleItem(int i) const;
  // Works item i as a click on it would; items without a click ignore it.
  virtual void ClickItem(int /*i*/) {}

 protected:
  friend class TForm;
  virtual void ParentChanged() {}
  virtual void BoundsChanged() {}
  // Invisible, unavailable, focusable and focused, as the control is; each part has them too.
  unsigned ControlStates() const;
  void AccessibleChanged(int item, TAccessibleChange what);  // tells the form's host

 private:
  TForm* parent_ = nullptr;
  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool parent_color_ = true;
  TColor color_ = gfx::clWindow;
  TCursor cursor_ = crArrow;
  TFont font_;
  bool tab_stop_ = false;
  int tab_order_ = 0;
  text::Message accessible_name_;
  text::Message accessible_description_;
};

}  // namespace tk
