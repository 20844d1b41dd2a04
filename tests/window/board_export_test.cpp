// The board as exported, copied and printed: a replay of the record off
// screen, and the record as SVG text.
#include "stroke/stored_stroke.h"
#include "tests/window/files_fixture.h"
#include "window/board_image.h"
#include "window/drawing_svg.h"

namespace {

// The image is the board as a replay paints it, whatever the screen shows.
TEST_F(FilesTest, TheImageIsTheBoardsReplay) {
  form.Board().SetPenWidth(5);
  form.Board().SetPenColor(0x00FF00);
  Drag(0, 0, 799, 499);  // corner to corner: the pen runs off both ends
  form.Board().SetPenWidth(1);
  Drag(400, 10, 30, 480);
  form.RepaintBoard();
  const std::vector<gfx::TColor> board = BoardPixels();
  form.BitBtn1Click(nullptr);  // "clear" wipes the screen only
  const gfx::Surface image = window::BoardImage(Store());
  ASSERT_EQ(image.Width(), 800);
  ASSERT_EQ(image.Height(), 500);
  std::vector<gfx::TColor> pixels;
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 800; ++x) pixels.push_back(image.PixelAt(x, y));
  EXPECT_TRUE(pixels == board);
  EXPECT_EQ(image.PixelAt(3, 3), 0x00FF00u);
  EXPECT_EQ(image.PixelAt(700, 20), 0xE0FFFFu);
}

// Worked by hand: width 2 paths run through pixel corners, odd widths through
// pixel centres; a run of equal steps, single or doubled, is one segment.
TEST_F(FilesTest, SvgOfSmallStrokes) {
  const stroke::StoredStroke strokes[] = {
      // black, width 2, from (10, 20): east twice, east
      {{0x000000, 2, 10, 20}, {2, 0, 0x08, 0x00}},
      // red, width 1, from (5, 5): south-east twice, south twice, east
      {{0x0000FF, 1, 5, 5}, {3, 0, 0xEF, 0x00}},
      // $00BBGGRR 808000, width 3, from (-3, -1): west, west twice, south
      {{0x808000, 3, -3, -1}, {3, 0, 0xC4, 0x06}},
  };
  for (const auto& s : strokes) ASSERT_TRUE(form.Board().Store().AppendStroke(s));
  const std::string round = "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
  EXPECT_EQ(window::DrawingSvg(Store()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"500\" viewBox=\"0 0 800 500\">\n"
            "<rect width=\"800\" height=\"500\" fill=\"#ffffe0\"/>\n"
            "<path d=\"M10 20l3 0\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2" + round +
            "<path d=\"M5.5 5.5l2 2l0 2l1 0\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1" + round +
            "<path d=\"M-2.5 -0.5l-3 0l0 1\" fill=\"none\" stroke=\"#008080\" stroke-width=\"3" + round +
            "</svg>\n");
}

}  // namespace
