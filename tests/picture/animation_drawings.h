#pragma once
// Drawings for the animated exports' tests, with their step counts and paces
// worked out by hand, and the plain replay that paints any cut of them.
#include <cstdint>
#include <random>
#include <vector>

#include "gfx/canvas.h"
#include "stroke/stroke_store.h"
#include "tests/support/step_replay.h"
#include "picture/board_geometry.h"

namespace anim_test {

using Pixels = std::vector<std::uint32_t>;  // 0xAARRGGBB, fully transparent as 0

using Stroke = test_support::HandStroke;

struct Drawing {
  const char* name;
  std::vector<Stroke> strokes;
  std::int64_t steps;          // counted by hand
  std::int64_t stepsPerFrame;  // by hand: 10 at 300 steps a second; more where that would take over 19 s
};

inline std::vector<int> Repeat(const std::vector<int>& codes, int times) {
  std::vector<int> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), codes.begin(), codes.end());
  return out;
}

// `n` double steps in random directions: a walk of 2n steps.
inline std::vector<int> RandomDoubles(std::mt19937& rng, int n) {
  std::vector<int> codes;
  for (int i = 0; i < n; ++i) codes.push_back(8 + static_cast<int>(rng() % 8));
  return codes;
}

inline std::vector<Drawing> Drawings() {
  std::mt19937 rng(11);
  // A closed loop, 18 steps: east 1 + 2, north 1 + 2, west 1 + 2, south 1 + 2, north-east 1 + 2, south-west 1 + 2.
  const std::vector<int> loop = {0, 8, 2, 10, 4, 12, 6, 14, 1, 9, 5, 13};
  std::vector<Drawing> d;
  d.push_back({"no strokes", {}, 0, 10});
  d.push_back({"one step", {{400, 250, 2, 0x0000FF, {0}}}, 1, 10});
  // Each loop goes round five times; only the first round changes pixels. The
  // third stroke has the board's colour.
  std::vector<Stroke> widths;
  const gfx::TColor colors[] = {0x000000, 0x0000FF, picture::BoardColor, 0x00FF00, 0xFF0000};
  for (int w = 1; w <= 5; ++w) widths.push_back({100 + 120 * w, 200, w, colors[w - 1], Repeat(loop, 5)});
  d.push_back({"every width, retraced", widths, 5 * 5 * 18, 10});
  d.push_back({"leaves the board",
               {{795, 250, 5, 0x800080, Repeat({8}, 60)},  // 120 steps east, 115 of them off the board
                {915, 250, 5, 0x008080, Repeat({12}, 60)},  // and back
                {-5, -5, 3, 0x808000, Repeat({15}, 40)}},  // 80 steps south-east, in from the corner
               240 + 80, 10});
  // 9998 steps: 9998 / 570 frames is 17.5, so 18 steps to a frame.
  d.push_back({"one stroke of 4999 double steps", {{400, 250, 4, 0x123456, RandomDoubles(rng, 4999)}}, 9998, 18});
  // 89982 steps: 89982 / 570 frames is 157.9, so 158.
  std::vector<Stroke> nine;
  for (int i = 0; i < 9; ++i)
    nine.push_back({80 + 80 * i, 100 + 35 * i, 1 + i % 5, 0x1F0000u * i + 0x0F * (9 - i), RandomDoubles(rng, 4999)});
  d.push_back({"nine strokes of 4999 codes", nine, 9 * 4999 * 2, 158});
  return d;
}

inline bool Fill(stroke::StrokeStore& store, const Drawing& d) {
  std::vector<stroke::StoredStroke> stored;
  for (const Stroke& s : d.strokes) stored.push_back(test_support::Stored(s));
  return store.ReplaceAll(stored);
}

// The board pixels as an image file shows them: with `background`, as they
// are; without, the board's colour fully transparent.
inline Pixels Keyed(const gfx::Surface& s, bool background) {
  const std::uint32_t board = gfx::ToPixel(picture::BoardColor);
  Pixels out;
  out.reserve(static_cast<std::size_t>(s.Width()) * s.Height());
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const std::uint32_t p = s.Scanline(y)[x];
      out.push_back(!background && p == board ? 0 : p);
    }
  return out;
}

// The drawing cut after its first steps, painted one LineTo per step.
class StepReplay : public test_support::StepReplay {
 public:
  explicit StepReplay(const Drawing& d)
      : test_support::StepReplay(d.strokes, picture::BoardWidth, picture::BoardHeight, picture::BoardColor) {}
  void To(std::int64_t cut) { PaintUpTo(cut); }
};

}  // namespace anim_test
