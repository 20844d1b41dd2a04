// TCanvas::LineSteps, the replay's fast path beside LineTo.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "gfx/canvas.h"
#include "gfx/unit_steps.h"

namespace gfx {

namespace {

using i64 = std::int64_t;

// Writes the bytes of codes [p, end) from pixel q by the pair table and returns
// where they end. No clipping: every store must land inside. kCount > 0 fixes
// the stores per byte at compile time; 0 reads them from `count`.
template <int kCount>
std::uint32_t* WritePairs(std::uint32_t* q, const std::uint8_t* p, const std::uint8_t* end,
                          const std::int32_t* pairs, int stride, int count, std::uint32_t px) {
  const int n = kCount > 0 ? kCount : count;
  const int s = kCount > 0 ? static_cast<int>(std::bit_ceil(static_cast<unsigned>(kCount + 1))) : stride;
  do {
    const std::int32_t* e = pairs + *p * s;
#pragma GCC unroll 32
    for (int i = 1; i <= n; ++i) q[e[i]] = px;
    q += e[0];
  } while (++p != end);
  return q;
}

using PairWriter = std::uint32_t* (*)(std::uint32_t*, const std::uint8_t*, const std::uint8_t*,
                                      const std::int32_t*, int, int, std::uint32_t);

// The writer for a pen's stores per byte: widths 1 to 5 take 4, 12, 20, 20 and 28.
PairWriter WriterFor(int count) {
  switch (count) {
    case 4: return WritePairs<4>;
    case 12: return WritePairs<12>;
    case 20: return WritePairs<20>;
    case 28: return WritePairs<28>;
    default: return WritePairs<0>;
  }
}

// A rectangle as scalars, tested with one unsigned compare per axis (below
// Left wraps round to a huge value); an empty one contains nothing.
struct Box {
  i64 left, top;
  std::uint64_t width, height;
  explicit Box(const TRect& r)
      : left(r.Left), top(r.Top),
        width(r.Empty() ? 0 : static_cast<std::uint64_t>(r.Width())),
        height(r.Empty() ? 0 : static_cast<std::uint64_t>(r.Height())) {}
  bool Has(i64 x, i64 y) const {
    return static_cast<std::uint64_t>(x - left) < width && static_cast<std::uint64_t>(y - top) < height;
  }
};

}  // namespace

void TCanvas::LineSteps(const std::uint8_t* codes, int count) {
  auto code = [codes](int i) { return (codes[i >> 1] >> ((i & 1) << 2)) & 0xF; };
  if (count <= 0) return;
  if (!surface_ || clip_.Empty()) {
    for (int i = 0; i < count; ++i) {
      const int c = code(i);
      const TPoint d = kUnitSteps[c & 7];
      const int reps = 1 + (c >> 3);
      pos_ = {pos_.x + d.x * reps, pos_.y + d.y * reps};
    }
    return;
  }
  const PenSteps& pen = StepsFor(Pen.Width, true);
  const std::uint32_t px = PenPixel();
  std::uint32_t* const bits = surface_->Scanline(0);
  const i64 pitch = surface_->Pitch();

  // Locals, not members: pixel stores may alias ints, and these must stay in registers.
  const TRect clip = clip_;
  const int reach = pen.width / 2;  // a disc spans reach pixels either side of its point
  const Box inClip(clip), inReach(clip.Inflate(reach + 1));
  // Points whose disc lies inside the clip.
  const TRect inner = clip.Inflate(-reach);
  // 64-bit positions cannot overflow however far a run goes.
  i64 x = i64{pos_.x} + origin_.x, y = i64{pos_.y} + origin_.y;
  // Where the changed area already covers the clip (a replay after a clear),
  // marking would add nothing: no box is kept, and bytes of codes go by the
  // pair table. Otherwise each code is clipped and boxed on its own.
  const bool keepBox = surface_->Dirty().Intersect(clip) != clip;
  i64 minX = x, maxX = x, minY = y, maxY = y;

  // One code, clipped pixel by pixel.
  auto careful = [&](int c) {
    const TPoint d = kUnitSteps[c & 7];
    for (int r = 0; r <= (c >> 3); ++r) {
      if (pen.width == 1) {
        if (inClip.Has(x, y)) bits[y * pitch + x] = px;
        x += d.x, y += d.y;
      } else {
        x += d.x, y += d.y;
        if (inReach.Has(x, y))
          StampRuns(static_cast<int>(x), static_cast<int>(y), pen.added[PenSteps::StepIndex(d.x, d.y)], px);
      }
    }
    if (keepBox) {
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  };

  if (pen.width > 1 && inReach.Has(x, y)) Stamp(static_cast<int>(x), static_cast<int>(y), pen.disc, px);
  const bool byPairs = !keepBox && !pen.pairs.empty();
  const PairWriter write = WriterFor(pen.pairCount);
  int i = 0;
  while (i < count) {
    if (byPairs && (i & 1) == 0) {
      // A byte moves at most 4 pixels on each axis: n bytes from a point at
      // least 4n inside `inner` stay inside it, and need no clip test.
      const i64 d = std::min({x - inner.Left, inner.Right - 1 - x, y - inner.Top, inner.Bottom - 1 - y});
      const i64 n = std::min<i64>(d / 4, (count - i) / 2);
      if (n > 0) {
        const std::uint8_t* p = codes + i / 2;
        // Inside the surface a pixel index fits 32 bits, whose division is the cheaper.
        const auto at = static_cast<std::uint32_t>(
            write(bits + y * pitch + x, p, p + n, pen.pairs.data(), pen.pairStride, pen.pairCount, px) - bits);
        y = at / static_cast<std::uint32_t>(pitch), x = at - y * pitch;
        i += static_cast<int>(2 * n);
        continue;
      }
    }
    careful(code(i++));
  }
  pos_ = {static_cast<int>(x - origin_.x), static_cast<int>(y - origin_.y)};
  if (keepBox) MarkSteps(minX, minY, maxX, maxY, pen.disc);  // a doubled step ends past its middle point
}

}  // namespace gfx
