// Picking the pen's width and colour with the mouse, checked on the strokes
// drawn after and on the width buttons' samples.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/e2e/freehand_session.h"

namespace e2e {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;

// A short run of pixels straight across a stroke: from `from`, `want.size()`
// pixels one (dx, dy) step apart.
struct Cut {
  const char* what;
  Point from;
  int dx, dy;
  std::vector<std::uint32_t> want;
};

// Across a stroke of pen width `width` through `centre`: the pen covers
// offsets -(width / 2) .. width - 1 - width / 2 from its centre line, with one
// board pixel either side. `horizontal` is the stroke's direction.
Cut Across(const char* what, Point centre, bool horizontal, int width, std::uint32_t colour) {
  const int first = -(width / 2) - 1;
  Cut c{what, horizontal ? Point{centre.x, centre.y + first} : Point{centre.x + first, centre.y},
        horizontal ? 0 : 1, horizontal ? 1 : 0, {kBoardColour}};
  c.want.insert(c.want.end(), width, colour);
  c.want.push_back(kBoardColour);
  return c;
}

// "" when every cut shows what it should, else each that does not.
std::string Differences(const FreehandSession& app, const Screen& s, const std::vector<Cut>& cuts) {
  std::ostringstream out;
  for (const Cut& c : cuts) {
    std::ostringstream want, got;
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      const int x = c.from.x + c.dx * static_cast<int>(i), y = c.from.y + c.dy * static_cast<int>(i);
      want << ' ' << Hex(c.want[i]);
      got << ' ' << Hex(app.BoardPixel(s, x, y));
    }
    if (want.str() != got.str())
      out << c.what << " from (" << c.from.x << "," << c.from.y << "):" << got.str() << " not"
          << want.str() << "\n";
  }
  return out.str();
}

// The sample line across width button `width`'s face (client y 60, x from
// its left + 5 to its right - 5) in `colour`, `width` rows thick; the rows
// just above and below it in anything else.
std::string SampleDifferences(const FreehandSession& app, const Screen& s, int width,
                              std::uint32_t colour) {
  const int x = 136 + 50 * (width - 1) + 25, top = 60 - width / 2;
  std::ostringstream out;
  for (int y = top - 1; y <= top + width; ++y) {
    const bool inked = y >= top && y < top + width;
    const std::uint32_t got = app.ClientPixel(s, x, y);
    if ((got == colour) != inked)
      out << "width " << width << " button (" << x << "," << y << ") " << Hex(got)
          << (inked ? " not " : " is ") << Hex(colour) << "\n";
  }
  return out.str();
}

TEST(PenSelection, PickedWidthAndColourDrawAndStayWithTheirStrokes) {
  FreehandSession app;
  EXPECT_EQ(app.AwaitScreen([&](const Screen& s) {
    return SampleDifferences(app, s, 4, kInk) + SampleDifferences(app, s, 1, kInk);
  }), "") << "the width samples start in the starting pen's black";

  app.PickWidth(4);
  app.PickColour(3, 0, 0);  // pure red
  app.Drag(1, {{100, 200}, {300, 200}});
  app.Drag(1, {{500, 100}, {500, 300}});
  app.Click(Button::kRepaint);
  const std::vector<Cut> red = {
      Across("red across", {200, 200}, true, 4, kRed),
      Across("red down", {500, 200}, false, 4, kRed),
  };
  EXPECT_EQ(app.AwaitScreen([&](const Screen& s) { return Differences(app, s, red); }), "");
  EXPECT_EQ(app.AwaitScreen([&](const Screen& s) {
    return SampleDifferences(app, s, 4, kRed) + SampleDifferences(app, s, 1, kRed);
  }), "") << "the width samples are redrawn in red";

  app.PickWidth(1);
  app.PickColour(0, 0, 3);  // pure blue
  app.Drag(1, {{100, 400}, {300, 400}});
  app.Drag(3, {{650, 100}, {650, 300}});
  app.Click(Button::kRepaint);
  std::vector<Cut> both = red;
  both.push_back(Across("blue across", {200, 400}, true, 1, kBlue));
  both.push_back(Across("blue down", {650, 200}, false, 1, kBlue));
  EXPECT_EQ(app.AwaitScreen([&](const Screen& s) { return Differences(app, s, both); }), "");
  EXPECT_EQ(app.AwaitScreen([&](const Screen& s) {
    return SampleDifferences(app, s, 4, kBlue) + SampleDifferences(app, s, 1, kBlue);
  }), "") << "the width samples are redrawn in blue";
}

// The Pen menu and its keys pick as the controls do: the menu opened by its
// mnemonic, a width chosen by its digit, then the fourth colour of the Colour
// submenu (cell 3, pure red) chosen with the arrow keys; Ctrl+1 for width 1.
TEST(PenSelection, ThePenMenuAndItsKeysPickAsTheControlsDo) {
  FreehandSession app;
  // No window manager gives the window the keyboard back after a menu closed.
  const auto openPen = [&] {
    app.Xdo("windowfocus --sync " + app.WindowId());
    app.Key("alt+p");
  };
  openPen();
  app.Key("4");
  openPen();
  app.Key("c");
  for (const char* key : {"Down", "Down", "Down", "Return"}) app.Key(key);
  app.Drag(1, {{100, 200}, {300, 200}});
  EXPECT_EQ(app.AwaitScreen([&](const Screen& s) {
    return Differences(app, s, {Across("red across", {200, 200}, true, 4, kRed)}) +
           SampleDifferences(app, s, 4, kRed);
  }), "");
  app.Xdo("windowfocus --sync " + app.WindowId());
  app.Key("ctrl+1");
  app.Drag(1, {{100, 400}, {300, 400}});
  EXPECT_EQ(app.AwaitScreen([&](const Screen& s) {
    return Differences(app, s, {Across("thin red across", {200, 400}, true, 1, kRed)});
  }), "");
}

}  // namespace
}  // namespace e2e
