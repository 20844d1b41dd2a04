// A PNG export with a transparent background: pixels of the board's colour
// become fully transparent, every other pixel stays opaque and exactly itself.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <map>

#include "shell/save_file.h"

namespace {

TEST(TransparentPng, OnlyTheClearColourGoes) {
  constexpr gfx::TColor kBoard = 0xE0FFFF;
  // '.' the board, 'r' red, 'k' black, 'w' white, 'n' one step off the board's colour.
  const std::map<char, gfx::TColor> colour{
      {'.', kBoard}, {'r', 0x0000FF}, {'k', 0x000000}, {'w', 0xFFFFFF}, {'n', 0xE0FFFE}};
  // As ARGB once read back: the board transparent, the rest opaque.
  const std::map<char, QRgb> expected{
      {'.', 0x00000000}, {'r', 0xFFFF0000}, {'k', 0xFF000000}, {'w', 0xFFFFFFFF}, {'n', 0xFFFEFFE0}};
  const char* const kArt[] = {
      "..r..",
      ".kkk.",
      "wn...",
  };
  gfx::Surface image(5, 3, kBoard);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) image.Scanline(y)[x] = gfx::ToPixel(colour.at(kArt[y][x]));

  QTemporaryDir dir;
  const std::string path = dir.filePath("board.png").toStdString();
  ASSERT_EQ(shell::SavePng(path, image, kBoard), text::Message());
  const QImage read(QString::fromStdString(path));
  ASSERT_EQ(read.size(), QSize(5, 3));
  EXPECT_TRUE(read.hasAlphaChannel());
  const QImage argb = read.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      const QRgb got = argb.pixel(x, y);
      const QRgb want = expected.at(kArt[y][x]);
      if (qAlpha(want) == 0)
        EXPECT_EQ(qAlpha(got), 0) << x << ", " << y;
      else
        EXPECT_EQ(got, want) << x << ", " << y;
    }
}

}  // namespace
