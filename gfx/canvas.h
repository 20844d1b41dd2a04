#pragma once
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "gfx/color.h"
#include "gfx/geometry.h"
#include "gfx/pen_disc.h"
#include "gfx/pen_steps.h"
#include "gfx/surface.h"
#include "gfx/unit_steps.h"

namespace gfx {

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // below 1 draws as 1
};

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

// A drawing surface seen through an origin and a clip rectangle: coordinates
// are the owner's client pixels, and nothing lands outside the clip. Every
// primitive clips itself; system colours resolve through the surface's table.
class TCanvas {
 public:
  TCanvas() = default;  // unbound: draws nothing
  TCanvas(Surface& surface, TPoint origin, TRect clip) { Bind(surface, origin, clip); }

  // origin: surface position of client (0, 0); clip: surface pixels, cut to the surface.
  void Bind(Surface& surface, TPoint origin, TRect clip);
  void SetClip(TRect clip);  // surface pixels, cut to the surface
  TRect ClipRect() const { return clip_.Offset(-origin_.x, -origin_.y); }  // client pixels
  TPoint Origin() const { return origin_; }
  Surface* Target() const { return surface_; }

  TPen Pen;
  TBrush Brush;

  TPoint PenPos() const { return pos_; }
  void MoveTo(int x, int y) { pos_ = {x, y}; }

  // Draws from PenPos to (x, y) and moves there. Pixel i of n = max(|dx|, |dy|)
  // steps sits at the start plus round(i * d / n) on each axis, halves away from
  // the start. A 1-pixel pen draws i = 0 .. n-1 (the end pixel is left out); a
  // wider pen stamps its disc at i = 0 .. n (both ends). n = 0 draws nothing.
  void LineTo(int x, int y);

  // The same pixels as one LineTo(PenPos + step) per step, for each step code
  // (see kUnitSteps) that next(code) yields until it returns false; but a disc
  // shared by consecutive steps is written once and clipping is skipped well
  // inside. `next` is taken by value so that its state stays in registers.
  template <class Next>
  void LineSteps(Next next);

  // Fills [Left, Right) x [Top, Bottom) with the brush; a clear brush fills nothing.
  void FillRect(const TRect& r);

  // The rectangle [x1, x2) x [y1, y2) with corners cut by a w x h ellipse
  // (clamped to the rectangle): the outer Pen.Width pixels take the pen colour,
  // the rest the brush. The outline lies inside the rectangle.
  void RoundRect(int x1, int y1, int x2, int y2, int w, int h);

  TColor Pixels(int x, int y) const;  // client pixel; clBlack outside the clip

 private:
  void PlotThin(int sx, int sy, std::uint32_t px);   // surface pixel, clipped here
  void Stamp(int sx, int sy, const PenDisc& disc, std::uint32_t px);  // clipped here
  void FillSpan(int y, int x0, int x1, std::uint32_t px);  // surface row, [x0, x1); caller clips
  void StampRuns(int sx, int sy, const std::vector<PenSteps::Run>& runs, std::uint32_t px);  // clipped here
  const PenSteps& StepsFor(int width);  // cached for the current width and pitch
  std::uint32_t PenPixel() const { return ToPixel(surface_->Colors().Resolve(Pen.Color)); }
  void MarkSteps(std::int64_t minX, std::int64_t minY, std::int64_t maxX, std::int64_t maxY,
                 const PenDisc& disc);

  Surface* surface_ = nullptr;
  TPoint origin_;
  TRect clip_;
  TPoint pos_;
  PenSteps steps_;
};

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
    int dx, dy;
    std::ptrdiff_t advance, second;
  };
  std::array<CodeMove, 16> moves;
  for (int c = 0; c < 16; ++c) {
    const TPoint d = kUnitSteps[c & 7];
    const int reps = 1 + (c >> 3);
    const std::ptrdiff_t step = d.x + d.y * pitch;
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
  auto in = [](const TRect& r, std::int64_t px_, std::int64_t py) {
    return px_ >= r.Left && px_ < r.Right && py >= r.Top && py < r.Bottom;
  };
  if (pen.width == 1) {
    // A step draws its start pixel; a doubled step also the pixel after it.
    do {
      const CodeMove& m = moves[code];
      if (in(inner, x, y)) {
        bits[at] = px;
        bits[at + m.second] = px;
      } else {
        if (in(clip, x, y)) bits[at] = px;
        const std::int64_t x2 = x + m.dx / 2 * (code >> 3), y2 = y + m.dy / 2 * (code >> 3);
        if (in(clip, x2, y2)) bits[y2 * pitch + x2] = px;
      }
      x += m.dx;
      y += m.dy;
      at += m.advance;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    } while (next(code));
  } else {
    if (in(reachable, x, y)) Stamp(static_cast<int>(x), static_cast<int>(y), pen.disc, px);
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
          if (in(inner, x, y)) {
            std::uint32_t* const p = bits + at;
            for (int i = 0; i < count; ++i) p[offsets[i]] = px;
          } else if (in(reachable, x, y)) {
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
