#pragma once
// Drawings for the animated exports' tests, with their step counts and paces
// worked out by hand, and a plain replay that paints any cut of them one
// LineTo per step.
#include <cstdint>
#include <random>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/unit_steps.h"
#include "stroke/code_block.h"
#include "stroke/stroke_store.h"
#include "window/drawing_board.h"

namespace anim_test {

using Pixels = std::vector<std::uint32_t>;  // 0xAARRGGBB, fully transparent as 0

struct Stroke {
  int x, y, width;
  gfx::TColor color;
  std::vector<int> codes;  // 0..15; 8 and above are double steps (0 east, 2 north, 4 west, 6 south)
};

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
  const gfx::TColor colors[] = {0x000000, 0x0000FF, window::BoardColor, 0x00FF00, 0xFF0000};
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

inline stroke::StoredStroke Stored(const Stroke& s) {
  stroke::StoredStroke out;
  out.header = {s.color, static_cast<std::uint8_t>(s.width), s.x, s.y};
  out.block.assign(stroke::code_block::FinishedBytes(static_cast<int>(s.codes.size())), 0);
  stroke::code_block::SetCount(out.block.data(), static_cast<int>(s.codes.size()));
  for (std::size_t i = 0; i < s.codes.size(); ++i)
    stroke::code_block::SetCode(out.block.data(), static_cast<unsigned>(i), s.codes[i]);
  return out;
}

inline bool Fill(stroke::StrokeStore& store, const Drawing& d) {
  std::vector<stroke::StoredStroke> stored;
  for (const Stroke& s : d.strokes) stored.push_back(Stored(s));
  return store.ReplaceAll(stored);
}

// The board pixels as an image file shows them: with `background`, as they
// are; without, the board's colour fully transparent.
inline Pixels Keyed(const gfx::Surface& s, bool background) {
  const std::uint32_t board = gfx::ToPixel(window::BoardColor);
  Pixels out;
  out.reserve(static_cast<std::size_t>(s.Width()) * s.Height());
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const std::uint32_t p = s.Scanline(y)[x];
      out.push_back(!background && p == board ? 0 : p);
    }
  return out;
}

// The drawing cut after its first steps, painted one LineTo per step; a
// double code is painted only when both its steps fit.
class StepReplay {
 public:
  explicit StepReplay(const Drawing& d) : drawing_(d) {}
  StepReplay(const StepReplay&) = delete;

  void To(std::int64_t cut) {
    for (; stroke_ < drawing_.strokes.size(); ++stroke_, code_ = 0) {
      const Stroke& s = drawing_.strokes[stroke_];
      if (code_ == 0) {
        canvas_.Pen.Color = s.color;
        canvas_.Pen.Width = s.width;
        canvas_.MoveTo(s.x, s.y);
      }
      for (; code_ < s.codes.size(); ++code_) {
        const int n = 1 + s.codes[code_] / 8;
        if (steps_ + n > cut) return;
        steps_ += n;
        for (int k = 0; k < n; ++k) {
          const gfx::TPoint p = canvas_.PenPos(), u = gfx::kUnitSteps[s.codes[code_] % 8];
          canvas_.LineTo(p.x + u.x, p.y + u.y);
        }
      }
    }
  }
  const gfx::Surface& Image() const { return image_; }

 private:
  const Drawing& drawing_;
  gfx::Surface image_{window::BoardWidth, window::BoardHeight, window::BoardColor};
  gfx::TCanvas canvas_{image_, {0, 0}, image_.Bounds()};
  std::size_t stroke_ = 0, code_ = 0;
  std::int64_t steps_ = 0;
};

}  // namespace anim_test
