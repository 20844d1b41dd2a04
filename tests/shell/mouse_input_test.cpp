#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

using MouseInput = ShownForm;

// Board pixel (x, y) is window pixel (16 + x, 104 + y).
QPoint OnBoard(int x, int y) { return {16 + x, 104 + y}; }

TEST_F(MouseInput, LeftDragRecordsAStrokeAndShowsIt) {
  Press(OnBoard(100, 50));
  Move(OnBoard(110, 50));
  Release(OnBoard(110, 50));
  ASSERT_EQ(form.Strokes().StrokeCount(), 1);
  EXPECT_EQ(form.Strokes().Header(1).StartX, 100);
  EXPECT_EQ(form.Strokes().Header(1).StartY, 50);
  EXPECT_EQ(BoardPixel(105, 50), gfx::clBlack);
}

TEST_F(MouseInput, DragOutsideTheWindowStaysCapturedByTheBoard) {
  Press(OnBoard(10, 10));
  Move({-30, -40});         // outside: ignored by the board, but routed to it
  Move(OnBoard(10, 20));    // back in: a segment from the last point inside
  Release({900, 700});      // the release outside still ends the stroke
  ASSERT_EQ(form.Strokes().StrokeCount(), 1);
  EXPECT_FALSE(form.Board().Drawing());
  EXPECT_EQ(BoardPixel(10, 15), gfx::clBlack);
}

// The window was hidden mid-drag (its release went to no one): the next move
// shows the left button up, so the board finishes the stroke as a release
// would, and the colour picker gets the click that follows.
TEST_F(MouseInput, AMoveWithTheLeftButtonUpEndsALostDrag) {
  const QPoint cell{400 + 4 + 15 * 3 + 7, 24 + 4 + 7};  // red
  Press(OnBoard(10, 10));
  Move(OnBoard(30, 10));
  Move(cell, Qt::NoButton);
  EXPECT_FALSE(form.Board().Drawing());
  Press(cell);
  Release(cell);
  EXPECT_EQ(form.Board().PenColor(), gfx::TColor{0x0000FF});
  ASSERT_EQ(form.Strokes().StrokeCount(), 1);
  EXPECT_EQ(BoardPixel(20, 10), gfx::clBlack);
}

// Hidden mid-drag, the window loses the pointer and the release: the board
// finishes the stroke as the release would have, keeping what was drawn.
TEST_F(MouseInput, HidingTheWindowMidDragFinishesTheStroke) {
  Press(OnBoard(10, 10));
  Move(OnBoard(30, 10));
  Window().hide();
  ProcessEvents();
  EXPECT_FALSE(form.Board().Drawing());
  ASSERT_EQ(form.Strokes().StrokeCount(), 1);
  EXPECT_EQ(BoardPixel(20, 10), gfx::clBlack);
}

TEST_F(MouseInput, DoubleClickArrivesAsASecondPress) {
  // Qt's sequence for a double click: press, release, double click, release.
  Press(OnBoard(200, 200));
  Release(OnBoard(200, 200));  // a click leaves no stroke
  DoubleClick(OnBoard(200, 200));
  Move(OnBoard(200, 230));
  Release(OnBoard(200, 230));
  ASSERT_EQ(form.Strokes().StrokeCount(), 1);
  EXPECT_EQ(form.Strokes().Header(1).StartY, 200);
}

TEST_F(MouseInput, RightButtonDrawsToo) {
  Press(OnBoard(300, 300), Qt::RightButton);
  Move(OnBoard(300, 320), Qt::RightButton);
  Release(OnBoard(300, 320), Qt::RightButton);
  EXPECT_EQ(form.Strokes().StrokeCount(), 1);
}

}  // namespace
}  // namespace shell_test
