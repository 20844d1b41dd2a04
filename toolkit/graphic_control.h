#pragma once
#include "gfx/canvas.h"
#include "toolkit/control.h"

namespace tk {

// A control without a window of its own: it draws on its form's surface
// through a canvas in its client pixels, clipped to its bounds (and, during a
// paint cycle, to the area being painted). The form routes mouse input to it,
// and keys while it holds the form's keyboard focus (a tab stop).
class TGraphicControl : public TControl {
 public:
  gfx::TCanvas& Canvas() { return canvas_; }

  virtual void Paint() {}
  virtual void MouseDown(TMouseButton, TShiftState, int /*X*/, int /*Y*/) {}
  virtual void MouseMove(TShiftState, int /*X*/, int /*Y*/) {}
  virtual void MouseUp(TMouseButton, TShiftState, int /*X*/, int /*Y*/) {}
  virtual void MouseEnter() {}  // the pointer came over the control
  virtual void MouseLeave() {}  // the pointer left it

  // A key while the control holds the form's keyboard focus; one it acts on is set to 0.
  virtual void KeyDown(TKey& /*Key*/, TShiftState) {}
  virtual void FocusEnter() { AccessibleChanged(0, acFocus); }  // took the focus; announces its focused item
  virtual void FocusLeave() {}                                  // the focus went elsewhere

 protected:
  void ParentChanged() override { Rebind(); }
  void BoundsChanged() override { Rebind(); }

 private:
  friend class TForm;
  void Rebind();
  void ClipTo(const TRect& formArea);  // bounds cut to formArea, for one paint

  gfx::TCanvas canvas_;
};

}  // namespace tk
