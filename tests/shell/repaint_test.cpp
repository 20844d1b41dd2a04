#include <QPushButton>
#include <QWindow>

#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

constexpr gfx::TColor kBoard = 0xE0FFFF;

class RepaintWithAStroke : public ShownForm {
 protected:
  RepaintWithAStroke() {
    Press(OnBoard(40, 40));
    Move(OnBoard(60, 40));
    Release(OnBoard(60, 40));
  }
  static QPoint OnBoard(int x, int y) { return {16 + x, 104 + y}; }
  void Clear() {
    Window().Buttons()[0]->click();  // "clear"
    ProcessEvents();
  }
};

// "clear" only wipes the surface and shows that; no paint cycle replays.
TEST_F(RepaintWithAStroke, ShownInputNeedsNoPaintCycle) {
  Clear();
  EXPECT_EQ(BoardPixel(50, 40), kBoard);
}

// A paint the form asks for (Invalidate) runs the paint cycle: the board replays.
TEST_F(RepaintWithAStroke, InvalidatedAreaRunsThePaintCycle) {
  Clear();
  form.Invalidate({16 + 45, 104 + 35, 16 + 55, 104 + 45});
  ProcessEvents();
  EXPECT_EQ(BoardPixel(50, 40), gfx::clBlack);
  EXPECT_EQ(BoardPixel(42, 40), kBoard);  // outside the invalidated area, still cleared
}

// So does a paint Qt asks for itself (the window uncovered, shown again).
TEST_F(RepaintWithAStroke, SystemPaintRunsThePaintCycle) {
  Clear();
  Window().repaint(QRect(16 + 30, 104 + 30, 40, 20));
  EXPECT_EQ(BoardPixel(50, 40), gfx::clBlack);
}

// An uncovered part of the window (the expose of two separate rectangles)
// runs the paint cycle on those rectangles only, not on what lies between.
TEST_F(RepaintWithAStroke, UncoveredPartsRunThePaintCycleThereOnly) {
  Clear();
  // The expose speaks of window pixels: the client sits below the menu bar.
  const QPoint client = Window().mapTo(Window().window(), QPoint(0, 0));
  QExposeEvent uncovered((QRegion(16 + 40, 104 + 35, 5, 10) + QRegion(16 + 55, 104 + 35, 5, 10)).translated(client));
  QCoreApplication::sendEvent(Window().window()->windowHandle(), &uncovered);
  ProcessEvents();
  EXPECT_EQ(BoardPixel(42, 40), gfx::clBlack);
  EXPECT_EQ(BoardPixel(57, 40), gfx::clBlack);
  EXPECT_EQ(BoardPixel(50, 40), kBoard);  // between them, still cleared
}

}  // namespace
}  // namespace shell_test
