#pragma once
// The fast path beside LineTo for long runs of one-pixel steps (a stroke's
// replay): included at the end of canvas.h, not on its own.
#include <algorithm>
#include <array>
#include <cstdint>

#include "gfx/canvas.h"
#include "gfx/unit_steps.h"

namespace gfx {

template <class Next>
void TCanvas::LineSteps(Next next) {
  int code = 0;
  if (!next(code)) return;
  if (!surface_ || clip_.Empty()) {
    do {
      const TPoint d = kUnitSteps[code & 7];
      const int reps = 1 + (code >> 3);
      pos_ = {pos_.x + d.x * reps, pos_.y + d.y * reps};
    } while (next(code));
    return;
  }
  const PenSteps& pen = StepsFor(Pen.Width);
  const std::uint32_t px = PenPixel();
  std::uint32_t* const bits = surface_->Scanline(0);
  const std::ptrdiff_t pitch = surface_->Pitch();

  // What each of the 16 codes does: the move, and for a 1-pixel pen the offset
  // of the second pixel a doubled step draws (0 for a single step).
  struct CodeMove {
    std::int32_t dx, dy, advance, second;  // a surface is at most 2^15 pixels a side
  };
  std::array<CodeMove, 16> moves;
  for (int c = 0; c < 16; ++c) {
    const TPoint d = kUnitSteps[c & 7];
    const int reps = 1 + (c >> 3);
    const auto step = static_cast<std::int32_t>(d.x + d.y * pitch);
    moves[c] = {d.x * reps, d.y * reps, step * reps, (reps - 1) * step};
  }

  // Locals, not members: pixel stores may alias ints, and these must stay in registers.
  const TRect clip = clip_;
  const TRect reachable = clip.Inflate(pen.width / 2 + 1);
  const TRect inner{clip.Left + pen.width / 2 + 2, clip.Top + pen.width / 2 + 2,
                    clip.Right - pen.width / 2 - 2, clip.Bottom - pen.width / 2 - 2};
  // 64-bit positions cannot overflow however far a run goes; `at` is the
  // pixel index of (x, y), used only while (x, y) lies inside.
  std::int64_t x = std::int64_t{pos_.x} + origin_.x, y = std::int64_t{pos_.y} + origin_.y;
  std::int64_t at = y * pitch + x;
  std::int64_t minX = x, maxX = x, minY = y, maxY = y;
  // A rectangle as scalars, tested with one unsigned compare per axis (below
  // Left wraps round to a huge value); an empty one contains nothing.
  struct Box {
    std::int64_t left, top;
    std::uint64_t width, height;
    explicit Box(const TRect& r)
        : left(r.Left), top(r.Top),
          width(r.Empty() ? 0 : static_cast<std::uint64_t>(r.Width())),
          height(r.Empty() ? 0 : static_cast<std::uint64_t>(r.Height())) {}
    bool Has(std::int64_t px_, std::int64_t py) const {
      return static_cast<std::uint64_t>(px_ - left) < width && static_cast<std::uint64_t>(py - top) < height;
    }
  };
  const Box inClip(clip), inReach(reachable), inInner(inner);
  if (pen.width == 1) {
    // A step draws its start pixel; a doubled step also the pixel after it.
    do {
      const CodeMove& m = moves[code];
      if (inInner.Has(x, y)) {
        bits[at] = px;
        bits[at + m.second] = px;
      } else {
        if (inClip.Has(x, y)) bits[at] = px;
        const std::int64_t x2 = x + m.dx / 2 * (code >> 3), y2 = y + m.dy / 2 * (code >> 3);
        if (inClip.Has(x2, y2)) bits[y2 * pitch + x2] = px;
      }
      x += m.dx;
      y += m.dy;
      at += m.advance;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    } while (next(code));
  } else {
    if (inReach.Has(x, y)) Stamp(static_cast<int>(x), static_cast<int>(y), pen.disc, px);
    // kCount > 0 fixes the stores per step at compile time; 0 reads it at run time.
    auto walk = [&]<int kCount>() {
      const int count = kCount > 0 ? kCount : pen.addedCount;
      do {
        const TPoint d = kUnitSteps[code & 7];
        const int k = PenSteps::StepIndex(d.x, d.y);
        const std::ptrdiff_t* const offsets = pen.addedPixels[k].data();
        const std::ptrdiff_t step = d.x + d.y * pitch;
        for (int r = 0; r <= (code >> 3); ++r) {
          x += d.x;
          y += d.y;
          at += step;
          if (inInner.Has(x, y)) {
            std::uint32_t* const p = bits + at;
            for (int i = 0; i < count; ++i) p[offsets[i]] = px;
          } else if (inReach.Has(x, y)) {
            StampRuns(static_cast<int>(x), static_cast<int>(y), pen.added[k], px);
          }
        }
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      } while (next(code));
    };
    switch (pen.addedCount) {  // widths 2 to 5 need 3, 5, 5 and 7
      case 3: walk.template operator()<3>(); break;
      case 5: walk.template operator()<5>(); break;
      case 7: walk.template operator()<7>(); break;
      default: walk.template operator()<0>(); break;
    }
  }
  pos_ = {static_cast<int>(x - origin_.x), static_cast<int>(y - origin_.y)};
  MarkSteps(minX, minY, maxX, maxY, pen.disc);  // a doubled step ends past its middle point
}

}  // namespace gfx
