#include "gfx/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace gfx {

namespace {

using i64 = std::int64_t;
__extension__ using i128 = __int128;  // exact products of 33-bit terms

// round(i * d / n), halves away from zero; i <= n, n > 0.
i64 LineOffset(i64 i, i64 d, i64 n) {
  const i128 mag = (static_cast<i128>(2) * i * (d < 0 ? -d : d) + n) / (2 * n);
  return d < 0 ? -static_cast<i64>(mag) : static_cast<i64>(mag);
}

int ClampInt(i64 v) {
  return static_cast<int>(std::clamp<i64>(v, INT32_MIN / 2, INT32_MAX / 2));
}

// Columns cut from one side of a w x h rounded corner at row k from the edge.
int CornerInset(int k, int w, int h) {
  if (w <= 0 || h <= 0 || 2 * k + 1 >= h) return 0;
  const i64 b = h - (2 * k + 1);
  const i64 W = w, H = h;
  int j = 0;
  for (; 2 * j + 1 < w; ++j) {
    const i64 a = w - 2 * j - 1;
    if (a * a * H * H + b * b * W * W <= W * W * H * H) break;
  }
  return j;
}

// Straight lines as row spans: for dx == 0 or dy == 0 the steps' pixels are
// one run per row, so no step is placed one at a time. Draws the same pixels
// as stamping each step (see LineTo) and returns true, or returns false for a
// slanted line or a disc with a row that misses its centre column. Kept out of
// line so that coverage tracing can leave its loops alone.
[[gnu::noinline]] bool StraightLine(Surface& surface, const TRect& clip, i64 x0, i64 y0, i64 dx,
                                    i64 dy, int w, const PenDisc& disc, std::uint32_t px) {
  if (dx != 0 && dy != 0) return false;
  const auto fill = [&](i64 y, i64 a, i64 b) {  // [a, b) on row y, clipped here
    if (y < clip.Top || y >= clip.Bottom) return;
    a = std::max<i64>(a, clip.Left);
    b = std::min<i64>(b, clip.Right);
    if (a < b) std::fill(surface.Scanline(static_cast<int>(y)) + a, surface.Scanline(static_cast<int>(y)) + b, px);
  };
  // The steps run from lo to hi on the moving axis, both included.
  const i64 d = dx != 0 ? dx : dy, s0 = dx != 0 ? x0 : y0;
  const i64 end = w == 1 ? (d > 0 ? s0 + d - 1 : s0 + d + 1) : s0 + d;
  const i64 lo = std::min(s0, end), hi = std::max(s0, end);
  if (w == 1) {
    if (dy == 0) fill(y0, lo, hi + 1);
    else
      for (i64 y = std::max<i64>(lo, clip.Top), last = std::min<i64>(hi, clip.Bottom - 1); y <= last; ++y)
        fill(y, x0, x0 + 1);
    return true;
  }
  if (dy == 0) {
    for (int r = 0; r < disc.rows; ++r) fill(y0 + disc.top + r, lo + disc.left[r], hi + disc.right[r] + 1);
    return true;
  }
  for (int r = 0; r < disc.rows; ++r)
    if (disc.left[r] > 0 || disc.right[r] < 0) return false;  // rows' union may have gaps
  // Row y is covered by the discs at lo .. hi whose row r = y - step - top lies in the disc.
  const i64 first = std::max<i64>(lo + disc.top, clip.Top);
  const i64 last = std::min<i64>(hi + disc.top + disc.rows - 1, clip.Bottom - 1);
  for (i64 y = first; y <= last; ++y) {
    const i64 rlo = std::max<i64>(0, y - disc.top - hi), rhi = std::min<i64>(disc.rows - 1, y - disc.top - lo);
    int left = disc.left[rlo], right = disc.right[rlo];
    for (i64 r = rlo + 1; r <= rhi; ++r) left = std::min(left, disc.left[r]), right = std::max(right, disc.right[r]);
    fill(y, x0 + left, x0 + right + 1);
  }
  return true;
}

}  // namespace

void TCanvas::Bind(Surface& surface, TPoint origin, TRect clip) {
  surface_ = &surface;
  origin_ = origin;
  SetClip(clip);
}

void TCanvas::SetClip(TRect clip) {
  clip_ = surface_ ? clip.Intersect(surface_->Bounds()) : TRect{};
}

TColor TCanvas::Pixels(int x, int y) const {
  const TPoint s{x + origin_.x, y + origin_.y};
  if (!surface_ || !clip_.Contains(s)) return clBlack;
  return surface_->PixelAt(s.x, s.y);
}

void TCanvas::FillSpan(int y, int x0, int x1, std::uint32_t px) {
  std::fill(surface_->Scanline(y) + x0, surface_->Scanline(y) + x1, px);
}

void TCanvas::PlotThin(int sx, int sy, std::uint32_t px) {
  if (clip_.Contains({sx, sy})) surface_->Scanline(sy)[sx] = px;
}

void TCanvas::Stamp(int sx, int sy, const PenDisc& disc, std::uint32_t px) {
  const int y0 = std::max(sy + disc.top, clip_.Top);
  const int y1 = std::min(sy + disc.top + disc.rows, clip_.Bottom);
  for (int y = y0; y < y1; ++y) {
    const int r = y - (sy + disc.top);
    const int a = std::max(sx + disc.left[r], clip_.Left);
    const int b = std::min(sx + disc.right[r] + 1, clip_.Right);
    if (a < b) FillSpan(y, a, b, px);
  }
}

void TCanvas::StampRuns(int sx, int sy, const std::vector<PenSteps::Run>& runs, std::uint32_t px) {
  for (const auto& r : runs) {
    const int y = sy + r.dy;
    if (y < clip_.Top || y >= clip_.Bottom) continue;
    const int a = std::max(sx + r.x0, clip_.Left);
    const int b = std::min(sx + r.x0 + r.len, clip_.Right);
    if (a < b) FillSpan(y, a, b, px);
  }
}

const PenSteps& TCanvas::StepsFor(int width, bool pairs) {
  width = std::clamp(width, 1, kMaxPenWidth);
  if (static_cast<int>(steps_.size()) < width) steps_.resize(width);
  PenSteps& s = steps_[width - 1];
  if (s.width != width || s.pitch != surface_->Pitch()) s = PenSteps::For(width, surface_->Pitch());
  if (pairs) s.LayOutPairs();
  return s;
}

void TCanvas::MarkSteps(i64 minX, i64 minY, i64 maxX, i64 maxY, const PenDisc& disc) {
  const int below = disc.top + disc.rows;  // one past the disc's last row offset
  surface_->MarkDirty(TRect{ClampInt(minX + disc.top), ClampInt(minY + disc.top),
                            ClampInt(maxX + below), ClampInt(maxY + below)}
                          .Intersect(clip_));
}

void TCanvas::LineTo(int x, int y) {
  const TPoint from = pos_;
  pos_ = {x, y};
  if (!surface_ || clip_.Empty()) return;

  const i64 x0 = i64{from.x} + origin_.x, y0 = i64{from.y} + origin_.y;
  const i64 dx = i64{x} - from.x, dy = i64{y} - from.y;
  const i64 n = std::max(std::llabs(dx), std::llabs(dy));
  if (n == 0) return;

  const int w = std::clamp(Pen.Width, 1, kMaxPenWidth);
  const std::uint32_t px = PenPixel();
  const i64 last = w == 1 ? n - 1 : n;

  // Only steps whose major coordinate lies within the clip grown by the pen's
  // reach can touch a pixel, so far-away segments cost nothing.
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const i64 s0 = xMajor ? x0 : y0;
  const i64 dir = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const i64 lo = (xMajor ? clip_.Left : clip_.Top) - w;
  const i64 hi = (xMajor ? clip_.Right : clip_.Bottom) + w;
  i64 first = dir > 0 ? lo - s0 : s0 - hi;
  i64 stop = dir > 0 ? hi - s0 : s0 - lo;
  first = std::max<i64>(first, 0);
  stop = std::min(stop, last);

  const PenDisc& disc = StepsFor(w).disc;
  if (!StraightLine(*surface_, clip_, x0, y0, dx, dy, w, disc, px)) {
    for (i64 i = first; i <= stop; ++i) {
      const int sx = ClampInt(x0 + LineOffset(i, dx, n));
      const int sy = ClampInt(y0 + LineOffset(i, dy, n));
      if (w == 1)
        PlotThin(sx, sy, px);
      else
        Stamp(sx, sy, disc, px);
    }
  }

  const TRect span = RectSpanning({ClampInt(x0), ClampInt(y0)},
                                  {ClampInt(x0 + dx), ClampInt(y0 + dy)});
  surface_->MarkDirty(TRect{span.Left + disc.top, span.Top + disc.top,
                            span.Right + (w - 1) / 2, span.Bottom + (w - 1) / 2}
                          .Intersect(clip_));
}

void TCanvas::FillRect(const TRect& r) {
  if (!surface_ || Brush.Style == bsClear) return;
  const TRect area = r.Offset(origin_.x, origin_.y).Intersect(clip_);
  if (area.Empty()) return;
  const std::uint32_t px = ToPixel(surface_->Colors().Resolve(Brush.Color));
  for (int y = area.Top; y < area.Bottom; ++y) FillSpan(y, area.Left, area.Right, px);
  surface_->MarkDirty(area);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
  if (!surface_) return;
  const TRect outer = TRect{x1, y1, x2, y2}.Offset(origin_.x, origin_.y);
  const TRect area = outer.Intersect(clip_);
  if (area.Empty()) return;
  w = std::clamp(w, 0, outer.Width());
  h = std::clamp(h, 0, outer.Height());
  const int p = std::max(Pen.Width, 1);
  const std::uint32_t pen = ToPixel(surface_->Colors().Resolve(Pen.Color));
  const std::uint32_t brush = ToPixel(surface_->Colors().Resolve(Brush.Color));
  const TRect inner{outer.Left + p, outer.Top + p, outer.Right - p, outer.Bottom - p};
  const int iw = std::max(w - 2 * p, 0), ih = std::max(h - 2 * p, 0);

  for (int y = area.Top; y < area.Bottom; ++y) {
    const int ko = std::min(y - outer.Top, outer.Bottom - 1 - y);
    const int co = CornerInset(ko, w, h);
    const int a = std::max(outer.Left + co, area.Left);
    const int b = std::min(outer.Right - co, area.Right);
    if (a >= b) continue;
    int ia = b, ib = b;  // inner span [ia, ib), empty on outline rows
    if (y >= inner.Top && y < inner.Bottom && inner.Width() > 0) {
      const int ci = CornerInset(std::min(y - inner.Top, inner.Bottom - 1 - y), iw, ih);
      ia = std::clamp(inner.Left + ci, a, b);
      ib = std::clamp(inner.Right - ci, ia, b);
    }
    FillSpan(y, a, ia, pen);
    if (Brush.Style == bsSolid) FillSpan(y, ia, ib, brush);
    FillSpan(y, ib, b, pen);
  }
  surface_->MarkDirty(area);
}

}  // namespace gfx
