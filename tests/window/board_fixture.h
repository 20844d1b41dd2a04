#pragma once
#include <gtest/gtest.h>

#include "tests/support/test_allocator.h"
#include "toolkit/headless_host.h"
#include "window/unit1.h"

// The main window on a headless host, driven through the form's mouse entry
// points in board coordinates, the way the host feeds them.
class BoardTest : public ::testing::Test {
 protected:
  BoardTest() : form(alloc) {
    form.AttachHost(&host);
    form.DoCreate();
    form.PaintPending();
  }

  static constexpr int kBx = 16, kBy = 104;  // board origin on the form
  void Down(int x, int y, tk::TMouseButton b = tk::mbLeft) { form.MouseDown(b, 0, kBx + x, kBy + y); }
  void Move(int x, int y) { form.MouseMove(0, kBx + x, kBy + y); }
  void Up(int x, int y, tk::TMouseButton b = tk::mbLeft) { form.MouseUp(b, 0, kBx + x, kBy + y); }
  void Drag(int x0, int y0, int x1, int y1) {
    Down(x0, y0);
    Move(x1, y1);
    Up(x1, y1);
  }
  // Moves round a small octagon from p: every step a new code, none doubled or merged.
  void WalkOctagon(int steps, gfx::TPoint& p) {
    static constexpr gfx::TPoint kTurn[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int i = 0; i < steps; ++i) {
      p.x += kTurn[i % 8].x;
      p.y += kTurn[i % 8].y;
      Move(p.x, p.y);
    }
  }
  gfx::TColor BoardPixel(int x, int y) { return form.Surface().PixelAt(kBx + x, kBy + y); }
  const stroke::StrokeStore& Store() { return form.Strokes(); }

  testing_support::TestAllocator alloc;
  tk::HeadlessHost host;
  window::TForm1 form;
};
