#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/e2e/board_ink.h"
#include "tests/e2e/freehand_session.h"

namespace e2e {

// Strokes whose record and pixels are plain to work out: every segment is
// horizontal, vertical or diagonal, and no axis step is ever followed by a
// perpendicular one, so the record never folds a corner into a diagonal.

// The eight directions of a unit step: E, NE, N, NW, W, SW, S, SE.
inline constexpr Point kUnitStep[8] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1},
                                       {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// Turning from a to b would fold a corner (E then N, S then W, ...).
inline bool FoldsACorner(int a, int b) { return a % 2 == 0 && b % 2 == 0 && (a - b + 8) % 4 == 2; }

// Colour of picker cell r + 4g + 16b as the screen shows it.
inline std::uint32_t CellColour(int cell) {
  constexpr std::uint32_t kLevel[4] = {0x00, 0x70, 0xD0, 0xFF};
  return kLevel[cell % 4] << 16 | kLevel[cell / 4 % 4] << 8 | kLevel[cell / 16];
}

struct KnownStroke {
  std::uint32_t colour;
  int width;                 // 1..5
  std::vector<Point> pixels;  // every point the stroke passes, one unit step apart
};

// Every point of the path through `corners` (segments of the plain kind).
inline std::vector<Point> Walk(const std::vector<Point>& corners) {
  std::vector<Point> out{corners.front()};
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Point a = corners[i - 1], b = corners[i];
    const int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
    for (Point p = a; p.x != b.x || p.y != b.y;) {
      p = {p.x + dx, p.y + dy};
      out.push_back(p);
    }
  }
  return out;
}

// How many of a path's unit steps a stroke records before it is full. Two
// equal steps share a code and a third starts a new one; a stroke takes 4999
// codes, and once it holds them even a step that would only share is refused.
// (Valid for paths that fold no corner: no step is ever merged.)
inline std::size_t RecordedSteps(const std::vector<Point>& pixels) {
  int count = 0, last = -1;
  bool shared = false;
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    if (count == 4999) return i - 1;
    int d = 0;
    while (kUnitStep[d].x != pixels[i].x - pixels[i - 1].x ||
           kUnitStep[d].y != pixels[i].y - pixels[i - 1].y)
      ++d;
    if (d == last && !shared) {
      shared = true;
    } else {
      ++count, last = d, shared = false;
    }
  }
  return pixels.size() - 1;
}

// What the board shows for strokes drawn in order on the board colour. A pen
// of width w covers, around each point, the pixels of its row in the table
// below (rows from dy = -(w / 2), columns from dx = -(w / 2)); a 1-pixel pen
// leaves out a stroke's last point, wider pens cover both ends.
class PenInk {
 public:
  static constexpr int kWidth = BoardInk::kWidth, kHeight = BoardInk::kHeight;

  PenInk() : pixels_(kWidth * kHeight, kBoardColour) {}

  void Draw(const KnownStroke& s) {
    static const std::vector<std::string> kDisc[6] = {
        {},
        {"X"},
        {"XX", "XX"},
        {"XXX", "XXX", "XXX"},
        {".XX.", "XXXX", "XXXX", ".XX."},
        {".XXX.", "XXXXX", "XXXXX", "XXXXX", ".XXX."},
    };
    const std::vector<std::string>& disc = kDisc[s.width];
    const std::size_t points = s.width == 1 ? s.pixels.size() - 1 : s.pixels.size();
    for (std::size_t i = 0; i < points; ++i)
      for (int r = 0; r < s.width; ++r)
        for (int c = 0; c < s.width; ++c)
          if (disc[r][c] == 'X') Set(s.pixels[i].x + c - s.width / 2, s.pixels[i].y + r - s.width / 2, s.colour);
  }
  std::uint32_t At(int x, int y) const { return pixels_[y * kWidth + x]; }
  bool operator==(const PenInk&) const = default;

 private:
  void Set(int x, int y, std::uint32_t colour) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) pixels_[y * kWidth + x] = colour;
  }
  std::vector<std::uint32_t> pixels_;
};

inline PenInk InkOf(const std::vector<KnownStroke>& strokes) {
  PenInk ink;
  for (const KnownStroke& s : strokes) ink.Draw(s);
  return ink;
}

}  // namespace e2e
