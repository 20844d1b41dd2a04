#pragma once
#include "gfx/canvas.h"
#include "toolkit/control.h"

namespace tk {

// A control without a window of its own: it draws on its form's surface
// through a canvas in its client pixels, clipped to its bounds (and, during a
// paint cycle, to the area being painted). The form routes mouse input to it.
class TGraphicControl : public TControl {
 public:
  gfx::TCanvas& Canvas() { return canvas_; }

  virtual void Paint() {}
  virtual void MouseDown(TMouseButton, TShiftState, int /*X*/, int /*Y*/) {}
  virtual void MouseMove(TShiftState, int /*X*/, int /*Y*/) {}
  virtual void MouseUp(TMouseButton, TShiftState, int /*X*/, int /*Y*/) {}
  virtual void MouseEnter() {}  // the pointer came over the control
  virtual void MouseLeave() {}  // the pointer left it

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
