// The real window as it first shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "tests/e2e/freehand_session.h"

namespace e2e {
namespace {

TEST(Window, PlacedAtItsStoredPositionWithAFrameAroundAnEmptyBoard) {
  FreehandSession app;
  std::cout << "start to first paint: " << app.StartToFirstPaintMs() << " ms\n";
  EXPECT_EQ(app.Origin().x, 278);  // no window manager moves it
  EXPECT_EQ(app.Origin().y, 125);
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

// Saves the window with a drawing for the README when FREEHAND_SCREENSHOT
// names a file. Each stroke's width and colour are picked on the controls
// first, as a user would; colours as levels 0..3 of red, green and blue.
TEST(Window, ScreenshotWithADrawing) {
  const char* path = std::getenv("FREEHAND_SCREENSHOT");
  if (path == nullptr || *path == '\0') GTEST_SKIP() << "FREEHAND_SCREENSHOT is not set";
  struct Stroke {
    int width, red, green, blue;
    std::vector<Point> points;
  };
  std::vector<Point> grass;
  for (int x = 0; x <= 800; x += 10) grass.push_back({std::min(x, 799), x % 20 ? 466 : 482});
  // A house with a door and two windows, a tree, grass and a sun; nine
  // strokes, all the board takes.
  const std::vector<Stroke> strokes = {
      {2, 0, 2, 0, grass},
      {3, 0, 1, 2, {{250, 400}, {250, 250}, {450, 250}, {450, 400}, {250, 400}}},
      {5, 2, 0, 0, {{250, 250}, {350, 150}, {450, 250}}},
      {4, 2, 1, 0, {{330, 400}, {330, 320}, {370, 320}, {370, 400}}},
      {1, 0, 0, 2, {{275, 280}, {310, 280}, {310, 315}, {275, 315}, {275, 280}}},
      {1, 0, 0, 2, {{390, 280}, {425, 280}, {425, 315}, {390, 315}, {390, 280}}},
      {5, 1, 0, 0, {{620, 470}, {620, 370}}},
      {3, 0, 1, 0, {{620, 370}, {580, 350}, {570, 310}, {590, 270}, {620, 260}, {650, 270},
                    {670, 310}, {660, 350}, {620, 370}}},
      {5, 3, 2, 0, {{600, 80}, {620, 60}, {640, 60}, {660, 80}, {660, 100}, {640, 120},
                    {620, 120}, {600, 100}, {600, 80}}},
  };
  FreehandSession app;
  for (const Stroke& s : strokes) {
    app.PickWidth(s.width);
    app.PickColour(s.red, s.green, s.blue);
    app.Drag(1, s.points);
  }
  Sleep(300);
  app.SaveWindowPng(path);
}

}  // namespace
}  // namespace e2e
