#pragma once
#include "toolkit/graphic_control.h"

namespace tk {

// A blank graphic control whose owner paints it and handles its mouse input.
class TPaintBox : public TGraphicControl {
 public:
  TNotifyEvent OnPaint;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

  void Paint() override {
    if (OnPaint) OnPaint(this);
  }
  void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
    if (OnMouseDown) OnMouseDown(this, b, s, x, y);
  }
  void MouseMove(TShiftState s, int x, int y) override {
    if (OnMouseMove) OnMouseMove(this, s, x, y);
  }
  void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
    if (OnMouseUp) OnMouseUp(this, b, s, x, y);
  }
};

}  // namespace tk
