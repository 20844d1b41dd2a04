#pragma once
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

 protected:
  friend class TForm;
  virtual void ParentChanged() {}
  virtual void BoundsChanged() {}

 private:
  TForm* parent_ = nullptr;
  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool parent_color_ = true;
  TColor color_ = gfx::clWindow;
  TCursor cursor_ = crArrow;
  TFont font_;
};

}  // namespace tk
