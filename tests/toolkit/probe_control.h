/*
 * Lets a test check which mouse events reach a control and in what order: each handler turns its
 * event into text and appends it, after the control's name, to a vector the test supplies, so
 * several probes can share one log.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "toolkit/graphic_control.h"

// A graphic control that logs every input it gets, as "A down L 10,10".
class ProbeControl : public tk::TGraphicControl {
 public:
  // Not owned, so it must outlive the probe's last event; while null, nothing is logged but onDown
  // still runs.
  std::vector<std::string>* log = nullptr;
  std::function<void()> onDown;  // runs inside MouseDown

  void MouseDown(tk::TMouseButton b, tk::TShiftState, int x, int y) override {
    Log("down " + Btn(b) + " " + Xy(x, y));
    // Runs after the press is logged, so events it sets off on this probe come later in the log.
    if (onDown) onDown();
  }
  void MouseMove(tk::TShiftState, int x, int y) override { Log("move " + Xy(x, y)); }
  void MouseUp(tk::TMouseButton b, tk::TShiftState, int x, int y) override {
    Log("up " + Btn(b) + " " + Xy(x, y));
  }
  void MouseEnter() override { Log("enter"); }
  void MouseLeave() override { Log("leave"); }

 private:
  // Any button but left and right gives "M".
  static std::string Btn(tk::TMouseButton b) { return b == tk::mbLeft ? "L" : b == tk::mbRight ? "R" : "M"; }
  static std::string Xy(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  void Log(const std::string& s) {
    if (log) log->push_back(Name() + " " + s);
  }
};
