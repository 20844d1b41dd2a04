// A drag whose release never reaches the window: the window is unmapped (as a
// minimise does) with the left button down, released, and mapped again.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/e2e/freehand_session.h"

namespace e2e {
namespace {

constexpr std::uint32_t kRed = 0xFF0000;  // colour cell: red level 3, green and blue 0

// Every board pixel is red where `red` is inked, else black where `black` is,
// else the board colour; "" when so.
std::string BoardDifferences(const FreehandSession& app, const Screen& s, const BoardInk& black,
                             const BoardInk& red) {
  int count = 0;
  std::ostringstream first;
  for (int y = 0; y < BoardInk::kHeight; ++y) {
    for (int x = 0; x < BoardInk::kWidth; ++x) {
      const std::uint32_t want = red.Inked(x, y) ? kRed : black.Inked(x, y) ? kInk : kBoardColour;
      const std::uint32_t got = app.BoardPixel(s, x, y);
      if (got == want) continue;
      if (++count <= 8) first << " (" << x << "," << y << ") " << Hex(got) << " not " << Hex(want);
    }
  }
  return count == 0 ? "" : std::to_string(count) + " board pixels differ:" + first.str();
}

struct Case {
  const char* name;
  bool pointerMovedWhileHidden;  // then the click on the cell comes with no move before it
};

class LostRelease : public ::testing::TestWithParam<Case> {};

// The drag is finished as a release would finish it; the colour cell gets the
// next click, not the board; a drag then draws in the new colour.
TEST_P(LostRelease, TheNextClickOnAColourCellPicksIt) {
  FreehandSession app;
  const std::vector<Point> first = {{100, 100}, {150, 100}, {200, 100}};
  app.MouseDown(1, first[0]);
  app.MoveWithoutPause({first[1], first[2]});
  app.SetMapped(false);
  app.MouseUp(1);
  const Point cell = FreehandSession::ColourCell(3, 0, 0);
  if (GetParam().pointerMovedWhileHidden) {
    app.MovePointer(cell);
    app.SetMapped(true);
    app.ClickInPlace();
  } else {
    app.SetMapped(true);
    app.PickColour(3, 0, 0);
  }
  const std::vector<Point> second = {{300, 300}, {400, 300}};
  app.Drag(1, second);

  BoardInk black, red;
  black.Polyline(first);
  red.Polyline(second);
  const auto differences = [&](const Screen& s) { return BoardDifferences(app, s, black, red); };
  EXPECT_EQ(app.AwaitScreen(differences), "") << "live";
  app.Click(Button::kRepaint);
  EXPECT_EQ(app.AwaitScreen(differences), "") << "replayed";
}

INSTANTIATE_TEST_SUITE_P(, LostRelease,
                         ::testing::Values(Case{"PointerComesBackToTheCell", false},
                                           Case{"PointerMovedWhileHidden", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
