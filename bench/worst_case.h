#pragma once
// The worst-case drawing: nine strokes of MaxCodes codes, every code doubled
// (two equal steps, so it neither merges nor doubles again; the store leaves
// the last code of a full stroke single), about 90,000 one-pixel steps in all.
// Directions come from a seeded walk that mostly keeps its heading and never
// leaves the board less a margin.
#include <array>
#include <cstdint>
#include <vector>

#include "gfx/geometry.h"
#include "gfx/unit_steps.h"
#include "stroke/stroke_store.h"

namespace bench {

inline constexpr int kBoardWidth = 800, kBoardHeight = 500;
inline constexpr int kBoardLeft = 16, kBoardTop = 104;  // board origin on the main window

struct Walk {
  gfx::TPoint start;
  std::vector<int> codes;  // directions 0..7, each taken twice
};

class Rng {  // xorshift32: the same drawing on every library and machine
 public:
  explicit Rng(std::uint32_t seed) : s_(seed ? seed : 1) {}
  std::uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint32_t s_;
};

// `count` walks of `codes` doubled codes each, inside the board less `margin`.
inline std::vector<Walk> WorstCaseWalks(int count = stroke::MaxStrokes, int codes = stroke::MaxCodes,
                                        int margin = 8, std::uint32_t seed = 20240607) {
  Rng rng(seed);
  const gfx::TRect inside{margin, margin, kBoardWidth - margin, kBoardHeight - margin};
  std::vector<Walk> walks(count);
  for (Walk& w : walks) {
    gfx::TPoint p{inside.Left + rng.Below(inside.Width()), inside.Top + rng.Below(inside.Height())};
    w.start = p;
    int heading = rng.Below(8);
    w.codes.reserve(codes);
    for (int i = 0; i < codes; ++i) {
      const int turn = rng.Below(8);  // 3 in 4 keep the heading, else a turn of 45 degrees
      if (turn == 0) heading = (heading + 1) % 8;
      else if (turn == 1) heading = (heading + 7) % 8;
      for (int k = 0; k < 8; ++k) {  // turn on until two steps stay inside
        const gfx::TPoint s = gfx::kUnitSteps[heading];
        if (inside.Contains({p.x + 2 * s.x, p.y + 2 * s.y})) break;
        heading = (heading + 1) % 8;
      }
      const gfx::TPoint s = gfx::kUnitSteps[heading];
      p = {p.x + 2 * s.x, p.y + 2 * s.y};
      w.codes.push_back(heading);
    }
  }
  return walks;
}

// Appends each walk as a stroke of the given pen. False when the store refuses.
inline bool StoreWalks(stroke::StrokeStore& store, const std::vector<Walk>& walks, int penWidth,
                       gfx::TColor color = gfx::clBlack) {
  for (const Walk& w : walks) {
    if (!store.NewStroke()) return false;
    store.Header(store.StrokeCount()) = {color, static_cast<std::uint8_t>(penWidth), w.start.x,
                                         w.start.y};
    for (std::size_t i = 0; i < w.codes.size(); ++i) {
      if (!store.AddCode(w.codes[i])) return false;
      // A full stroke takes no further step, not even one that would double
      // its last code: the last code stays single.
      if (!store.AddCode(w.codes[i]) && i + 1 < w.codes.size()) return false;
    }
    store.FinishStroke();
    if (store.Count(store.StrokeCount()) != static_cast<int>(w.codes.size())) return false;
  }
  return true;
}

// Calls step(from, to) for each one-pixel step of the stroke in `slot`, as replay takes them.
template <class StepFn>
void ForEachStep(const stroke::StrokeStore& store, int slot, StepFn&& step) {
  gfx::TPoint p{store.Header(slot).StartX, store.Header(slot).StartY};
  for (int i = 0; i < store.Count(slot); ++i) {
    const int c = store.Code(slot, i);
    const gfx::TPoint s = gfx::kUnitSteps[c & 7];
    for (int k = c >= 8 ? 2 : 1; k > 0; --k) {
      const gfx::TPoint q{p.x + s.x, p.y + s.y};
      step(p, q);
      p = q;
    }
  }
}

}  // namespace bench
