#pragma once
#include <cstdint>
#include <vector>

#include "gfx/color.h"
#include "gfx/geometry.h"
#include "gfx/pen_disc.h"
#include "gfx/pen_steps.h"
#include "gfx/surface.h"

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
  Surface* Target() const { return surface_; }
  TPoint Origin() const { return origin_; }  // surface position of client (0, 0)

  TPen Pen;
  TBrush Brush;

  TPoint PenPos() const { return pos_; }
  void MoveTo(int x, int y) { pos_ = {x, y}; }

  // Draws from PenPos to (x, y) and moves there. Pixel i of n = max(|dx|, |dy|)
  // steps sits at the start plus round(i * d / n) on each axis, halves away from
  // the start. A 1-pixel pen draws i = 0 .. n-1 (the end pixel is left out); a
  // wider pen stamps its disc at i = 0 .. n (both ends). n = 0 draws nothing.
  void LineTo(int x, int y);

  // The same pixels as one LineTo(PenPos + step) per step, for `count` step
  // codes (see kUnitSteps) packed two to a byte, the first in the low nibble;
  // but a disc shared by consecutive steps is written once, and where the
  // changed area already covers the clip, a byte of codes well inside the clip
  // is a fixed run of stores with no clip test.
  void LineSteps(const std::uint8_t* codes, int count);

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
  // Cached per width for the current pitch; `pairs` lays out the pair table too.
  const PenSteps& StepsFor(int width, bool pairs = false);
  std::uint32_t PenPixel() const { return ToPixel(surface_->Colors().Resolve(Pen.Color)); }
  void MarkSteps(std::int64_t minX, std::int64_t minY, std::int64_t maxX, std::int64_t maxY,
                 const PenDisc& disc);

  Surface* surface_ = nullptr;
  TPoint origin_;
  TRect clip_;
  TPoint pos_;
  std::vector<PenSteps> steps_;  // by width - 1; width 0 where not laid out yet
};

}  // namespace gfx
