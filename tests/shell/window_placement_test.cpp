// The window's place on a screen: where it was stored, unless it would not fit.
#include <gtest/gtest.h>

#include "shell/window_placement.h"

namespace {

// Each axis moves on its own and only as far as needed. On the 1024-wide screen the right edge
// would be at 278 + 828 = 1106, so x becomes 1024 - 828 = 196 while y stays. Where the window is
// larger than the area, the area's left or top edge wins.
TEST(WindowPlacement, MovedJustEnoughToFit) {
  const QSize window(828, 617);
  const struct {
    const char* screen;
    QRect area;
    QPoint stored, placed;
  } cases[] = {
      {"large: stays", {0, 0, 1280, 1024}, {278, 125}, {278, 125}},
      {"1024 wide: right edge on the screen's", {0, 0, 1024, 768}, {278, 125}, {196, 125}},
      {"a panel at the top: below it", {0, 40, 1280, 984}, {278, 10}, {278, 40}},
      {"short: bottom edge on the area's", {0, 0, 1280, 700}, {278, 125}, {278, 83}},
      {"too small both ways: top-left corner", {0, 0, 640, 480}, {278, 125}, {0, 0}},
      {"a second screen to the right", {1280, 0, 1024, 768}, {1600, 100}, {2304 - 828, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    const QPoint p = shell::FittedPosition(c.stored, window, c.area);
    EXPECT_EQ(p.x(), c.placed.x());
    EXPECT_EQ(p.y(), c.placed.y());
  }
}

}  // namespace
