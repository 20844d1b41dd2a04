// The real window as it first shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "tests/e2e/freehand_session.h"

namespace e2e {
namespace {

TEST(Window, PlacedAtItsStoredPositionWithAFrameAroundAnEmptyBoard) {
  FreehandSession app;
  std::cout << "start to first paint: " << app.StartToFirstPaintMs() << " ms\n";
  EXPECT_EQ(app.FrameOrigin().x, 278);  // no window manager moves it
  EXPECT_EQ(app.FrameOrigin().y, 125);
  EXPECT_EQ(app.Origin().x, 278);  // the client below the menu bar
  EXPECT_GT(app.Origin().y, 125);
  EXPECT_EQ(app.AwaitBoard(BoardInk{}), "");

  // Two rings; in each the top row and left column are light, the bottom row
  // and right column dark (its top-right corner light, bottom-left dark).
  const Screen s = Screen::Capture();
  for (int i = 0; i < 2; ++i) {
    const int L = 14 + i, R = 817 - i, T = 102 + i, B = 605 - i;
    for (int x = L; x <= R; ++x) {
      EXPECT_EQ(Hex(app.ClientPixel(s, x, T)), Hex(kLightGreen)) << "top " << x << "," << T;
      EXPECT_EQ(Hex(app.ClientPixel(s, x, B)), Hex(kDarkGreen)) << "bottom " << x << "," << B;
    }
    for (int y = T; y < B; ++y)
      EXPECT_EQ(Hex(app.ClientPixel(s, L, y)), Hex(kLightGreen)) << "left " << L << "," << y;
    for (int y = T + 1; y <= B; ++y)
      EXPECT_EQ(Hex(app.ClientPixel(s, R, y)), Hex(kDarkGreen)) << "right " << R << "," << y;
  }
}

// On screens too small for the stored position the window moves just enough
// to fit, and keeps its top-left corner on the screen when nothing fits.
TEST(Window, MovedJustEnoughToFitASmallScreen) {
  SharedXServer();  // made first, so that it never takes the place of these
  const struct {
    const char* screen;
    int x, y;
  } cases[] = {{"1024x768x24", 1024 - 828, 125}, {"640x480x24", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    XServer small(c.screen);
    FreehandSession app;
    EXPECT_EQ(app.FrameOrigin().x, c.x);
    EXPECT_EQ(app.FrameOrigin().y, c.y);
    EXPECT_EQ(app.Close(), 0);
  }
  setenv("DISPLAY", SharedXServer().Display().c_str(), 1);
}

}  // namespace
}  // namespace e2e
