// Every mouse move reaches the record, also when moves come faster than the
// program takes them.
#include <gtest/gtest.h>

#include "tests/e2e/freehand_session.h"

namespace e2e {
namespace {

// 300 diagonal moves of one and two pixels, up and down in turn: a zigzag
// whose chords, should two moves ever be merged, ink other pixels.
std::vector<Point> Zigzag(Point from) {
  std::vector<Point> path{from};
  for (int i = 0; i < 300; ++i) {
    const int d = i % 3 == 0 ? 2 : 1, up = i % 2 == 0 ? -1 : 1;
    path.push_back({path.back().x + d, path.back().y + up * d});
  }
  return path;
}

TEST(MouseSamples, ABurstOfMovesDuringARepaintIsRecordedMoveForMove) {
  FreehandSession app;
  // Eight long strokes, so that a repaint replays a lot.
  BoardInk ink;
  for (int i = 0; i < 8; ++i) {
    const std::vector<Point> stroke = {{20, 20 + 20 * i}, {780, 20 + 20 * i}, {700, 100 + 20 * i}};
    app.Drag(1, stroke);
    ink.Polyline(stroke);
  }
  ASSERT_EQ(app.AwaitBoard(ink), "");

  const std::vector<Point> zigzag = Zigzag({150, 400});
  app.Key("Tab Tab");  // the keyboard focus to "repaint"
  app.MouseDown(1, zigzag.front());
  app.MoveWithoutPause({zigzag.begin() + 1, zigzag.end()}, "space");
  app.MouseUp(1);
  ink.Polyline(zigzag);
  EXPECT_EQ(app.AwaitBoard(ink), "") << "live";
  app.Click(Button::kRepaint);
  EXPECT_EQ(app.AwaitBoard(ink), "") << "replayed";
}

}  // namespace
}  // namespace e2e
