// Part of the window uncovered (another program's window closed over it):
// only that part is repainted, as the system asks.
#include <gtest/gtest.h>

#include "tests/e2e/freehand_session.h"

namespace e2e {
namespace {

// Board rectangles [left, right) x [top, bottom), far apart.
struct Area {
  int left, top, right, bottom;
};
constexpr Area kTopLeft{0, 0, 120, 120}, kBottomRight{680, 380, 800, 500};

class PartialRepaint : public ::testing::Test {
 protected:
  // Two diagonals, one through each of the two corners, then "clear".
  PartialRepaint() {
    const std::vector<std::vector<Point>> strokes = {{{10, 10}, {490, 490}},
                                                     {{790, 490}, {310, 10}}};
    for (const auto& s : strokes) {
      app.Drag(1, s);
      drawing.Polyline(s);
    }
    app.Click(Button::kClear);
    EXPECT_EQ(app.AwaitBoard(BoardInk{}), "") << "after clear";
  }
  // Uncovers `a` and waits until the board shows the drawing there and only there.
  std::string Uncover(const Area& a) {
    app.CoverAndUncover(16 + a.left, 104 + a.top, 16 + a.right, 104 + a.bottom);
    BoardInk shown = drawing;
    shown.KeepOnly(a.left, a.top, a.right, a.bottom);
    return app.AwaitBoard(shown);
  }
  // The client pixels of the width buttons' row.
  std::vector<std::uint32_t> WidthButtons(const Screen& s) const {
    std::vector<std::uint32_t> pixels;
    for (int y = 40; y < 80; ++y)
      for (int x = 136; x < 386; ++x) pixels.push_back(app.ClientPixel(s, x, y));
    return pixels;
  }

  FreehandSession app;
  BoardInk drawing;
};

TEST_F(PartialRepaint, AfterClearAnUncoveredCornerShowsTheDrawingThereOnly) {
  EXPECT_EQ(Uncover(kTopLeft), "");
}

TEST_F(PartialRepaint, AHighlightedWidthButtonStaysLitWhenFarOffBoardIsUncovered) {
  const std::vector<std::uint32_t> plain = WidthButtons(Screen::Capture());
  const Point face{136 + 50 * 3 + 25, 60};  // width 4, not the one down
  app.MovePointer({face.x - 1, face.y});
  app.MovePointer(face);
  std::vector<std::uint32_t> lit;
  ASSERT_EQ(app.AwaitScreen([&](const Screen& s) {
    lit = WidthButtons(s);
    return lit == plain ? "the button under the pointer is not highlighted" : "";
  }), "");

  EXPECT_EQ(Uncover(kBottomRight), "");
  EXPECT_TRUE(WidthButtons(Screen::Capture()) == lit) << "the highlight was painted over";
}

}  // namespace
}  // namespace e2e
