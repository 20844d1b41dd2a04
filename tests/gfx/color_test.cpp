// Colours: system colours resolve through the surface's own table, and RGB
// colours are stored as 0xFFRRGGBB pixels.
#include <gtest/gtest.h>

#include <cstdint>

#include "gfx/canvas.h"

namespace {

// Draws one pixel at (1, 1) with each primitive, pen and brush set to c.
void PaintPixelEachWay(gfx::Surface& s, gfx::TColor c) {
  gfx::TCanvas canvas(s, {0, 0}, s.Bounds());
  canvas.Pen.Color = c;
  canvas.Brush.Color = c;
  canvas.MoveTo(1, 1);
  canvas.LineTo(2, 1);           // (1, 1)
  canvas.FillRect({3, 1, 4, 2});  // (3, 1)
  canvas.RoundRect(5, 1, 6, 2, 0, 0);  // (5, 1), the whole rect is outline
}

TEST(Color, RgbValueIsStoredAsRedGreenBluePixel) {
  gfx::Surface s(7, 3, gfx::clWhite);
  PaintPixelEachWay(s, 0x123456);  // blue 0x12, green 0x34, red 0x56
  for (int x : {1, 3, 5}) {
    EXPECT_EQ(s.Scanline(1)[x], 0xFF563412u) << x;
    EXPECT_EQ(s.PixelAt(x, 1), 0x123456u) << x;
  }
  EXPECT_EQ(s.Scanline(0)[0], 0xFFFFFFFFu);
}

TEST(Color, SystemColorResolvesThroughTheSurfacesTable) {
  gfx::Surface defaults(7, 3, gfx::clBlack);
  PaintPixelEachWay(defaults, gfx::clBtnFace);
  for (int x : {1, 3, 5}) EXPECT_EQ(defaults.PixelAt(x, 1), 0xF0F0F0u) << x;

  gfx::Surface themed(7, 3, gfx::clBlack);
  themed.Colors().rgb[gfx::clBtnFace & 0xFF] = 0x0080C0;
  PaintPixelEachWay(themed, gfx::clBtnFace);
  for (int x : {1, 3, 5}) EXPECT_EQ(themed.Scanline(1)[x], 0xFFC08000u) << x;
}

TEST(Color, ResolveTable) {
  const gfx::SystemColors table;
  struct Case {
    gfx::TColor in, out;
  } const kCases[] = {
      {gfx::clWindow, 0xFFFFFF},
      {gfx::clWindowText, 0x000000},
      {gfx::clBtnFace, 0xF0F0F0},
      {0xFF0000FF, gfx::clBlack},  // index past the table
      {0x7F123456, 0x123456},      // stray top bits of an RGB value are dropped
      {gfx::clRed, 0x0000FF},
  };
  for (const Case& c : kCases) EXPECT_EQ(table.Resolve(c.in), c.out) << std::hex << c.in;
}

TEST(Color, FillColourOfANewSurfaceResolvesSystemColours) {
  gfx::Surface s(2, 2, gfx::clBtnFace);
  // A new surface is filled through the same conversion as drawing; a system
  // colour is not an RGB value and must not reach the pixels unresolved.
  EXPECT_EQ(s.PixelAt(0, 0), 0xF0F0F0u);
}

}  // namespace
