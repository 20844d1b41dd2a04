#include "picture/animated_png.h"

#include <cstring>
#include <stdexcept>

#include "stroke/replay_cursor.h"
#include "picture/animation_pace.h"
#include "picture/board_geometry.h"
#include "picture/png_chunks.h"

namespace picture {

namespace {

using png::Bytes;

// Every colour the replay can paint, after index 0, the one fully transparent
// entry: the board's, then each stroke's pen as the canvas resolves it. On a
// transparent board the board's colour is index 0 itself; on the board's
// colour, index 0 is an extra entry that only frames drawn over the one
// before use, for the pixels they leave as they were (zero bytes, which
// compress best). Palette pixels are exact, and a drawing has at most ten
// colours and the clear one, so an index takes at most 4 bits.
class Palette {
 public:
  Palette(const stroke::StrokeStore& store, const gfx::Surface& board, bool background) {
    if (background) pixels_.push_back(kClearEntry);
    Add(board.Scanline(0)[0]);
    for (int slot = 1; slot <= stroke::MaxStrokes; ++slot)
      if (store.HasBlock(slot)) Add(gfx::ToPixel(board.Colors().Resolve(store.Header(slot).PenColor)));
    depth_ = pixels_.size() <= 2 ? 1 : pixels_.size() <= 4 ? 2 : pixels_.size() <= 16 ? 4 : 8;
  }

  int Depth() const { return depth_; }  // bits a pixel
  static constexpr std::uint8_t kClear = 0;  // the fully transparent index
  // Whether `pixel` shows as fully transparent (the board's colour on a transparent board).
  bool Transparent(std::uint32_t pixel) { return IndexOf(pixel) == kClear; }

  std::uint8_t IndexOf(std::uint32_t pixel) {
    if (pixel == last_pixel_) return last_index_;  // runs of one colour are the rule
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
      if (pixels_[i] != pixel) continue;
      last_pixel_ = pixel;
      last_index_ = static_cast<std::uint8_t>(i);
      return last_index_;
    }
    throw std::logic_error("a pixel of no pen's colour");  // the replay paints only these
  }

  Bytes Plte() const {
    Bytes rgb;
    for (const std::uint32_t p : pixels_) rgb.insert(rgb.end(), {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)});
    return rgb;
  }

 private:
  void Add(std::uint32_t pixel) {
    for (const std::uint32_t p : pixels_)
      if (p == pixel) return;
    pixels_.push_back(pixel);
  }

  // Below every surface pixel, which are opaque: IndexOf never meets it.
  static constexpr std::uint32_t kClearEntry = 0;
  std::vector<std::uint32_t> pixels_;
  int depth_ = 1;
  std::uint32_t last_pixel_ = 0;  // no pixel: surface pixels are opaque
  std::uint8_t last_index_ = 0;
};

// `image` within `r` as PNG rows of palette indices, each after filter byte 0:
// no filter, which suits indices of a few bits best. With `before`, a pixel
// equal to it there is the clear index, for a frame blended over the one
// before: only the new ink is left to compress.
Bytes Rows(const gfx::Surface& image, const gfx::TRect& r, Palette& palette, const gfx::Surface* before = nullptr) {
  const int depth = palette.Depth(), perByte = 8 / depth;
  const std::size_t rowBytes = (static_cast<std::size_t>(r.Width()) * depth + 7) / 8 + 1;
  Bytes raw(rowBytes * r.Height(), 0);
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::uint8_t* out = raw.data() + (y - r.Top) * rowBytes + 1;
    const std::uint32_t* px = image.Scanline(y) + r.Left;
    const std::uint32_t* was = before ? before->Scanline(y) + r.Left : nullptr;
    for (int x = 0; x < r.Width(); ++x) {
      const std::uint8_t index = was && was[x] == px[x] ? Palette::kClear : palette.IndexOf(px[x]);
      out[x / perByte] |= static_cast<std::uint8_t>(index << (8 - depth * (x % perByte + 1)));
    }
  }
  return raw;
}

// Whether a pixel in `r` turns fully transparent from `before` to `now`: a
// frame blended over the one before cannot show that, so it replaces its rectangle.
bool TurnsTransparent(const gfx::Surface& now, const gfx::Surface& before, const gfx::TRect& r, Palette& palette) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (now.Scanline(y)[x] != before.Scanline(y)[x] && palette.Transparent(now.Scanline(y)[x])) return true;
  return false;
}

bool RowsDiffer(const gfx::Surface& a, const gfx::Surface& b, int y, int left, int right) {
  return std::memcmp(a.Scanline(y) + left, b.Scanline(y) + left, sizeof(std::uint32_t) * (right - left)) != 0;
}

bool ColumnsDiffer(const gfx::Surface& a, const gfx::Surface& b, int x, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    if (a.Scanline(y)[x] != b.Scanline(y)[x]) return true;
  return false;
}

// `dirty` shrunk to the pixels where `now` differs from `shown`; empty when none does.
gfx::TRect Changed(const gfx::Surface& now, const gfx::Surface& shown, gfx::TRect dirty) {
  gfx::TRect r = dirty.Intersect(now.Bounds());
  while (!r.Empty() && !RowsDiffer(now, shown, r.Top, r.Left, r.Right)) ++r.Top;
  while (!r.Empty() && !RowsDiffer(now, shown, r.Bottom - 1, r.Left, r.Right)) --r.Bottom;
  if (r.Empty()) return {};
  while (!ColumnsDiffer(now, shown, r.Left, r.Top, r.Bottom)) ++r.Left;  // some pixel differs: both stop
  while (!ColumnsDiffer(now, shown, r.Right - 1, r.Top, r.Bottom)) --r.Right;
  return r;
}

void CopyRect(const gfx::Surface& from, gfx::Surface& to, const gfx::TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    std::memcpy(to.Scanline(y) + r.Left, from.Scanline(y) + r.Left, sizeof(std::uint32_t) * r.Width());
}

// One animation frame: its rectangle of the board, how many frame times it
// shows, its deflated rows, and whether it is drawn over the frame before
// (blend OVER: its clear pixels leave what was there) or replaces its rectangle (SOURCE).
struct Frame {
  gfx::TRect rect;
  int ticks;
  Bytes data;
  bool over = false;
};

// fcTL, then fdAT, numbered on from `sequence`. Each frame stays when the next comes (dispose NONE).
void AppendFrame(Bytes& out, std::uint32_t& sequence, const Frame& f) {
  Bytes control;
  png::Put32(control, sequence++);
  png::Put32(control, f.rect.Width());
  png::Put32(control, f.rect.Height());
  png::Put32(control, f.rect.Left);
  png::Put32(control, f.rect.Top);
  png::Put16(control, f.ticks);  // delay ticks / frames a second
  png::Put16(control, AnimationPace::kFramesPerSecond);
  control.push_back(0);  // dispose_op NONE
  control.push_back(f.over ? 1 : 0);  // blend_op OVER or SOURCE
  png::AppendChunk(out, "fcTL", control);
  Bytes data;
  data.reserve(4 + f.data.size());
  png::Put32(data, sequence++);
  data.insert(data.end(), f.data.begin(), f.data.end());
  png::AppendChunk(out, "fdAT", data);
}

}  // namespace

std::vector<std::uint8_t> AnimatedPng(const stroke::StrokeStore& store, bool background) {
  gfx::Surface now(BoardWidth, BoardHeight, BoardColor);
  gfx::Surface shown = now;  // the board as the frames written so far leave it
  gfx::TCanvas canvas(now, {0, 0}, now.Bounds());
  now.TakeDirty();
  Palette palette(store, now, background);
  stroke::ReplayCursor cursor(store);
  const AnimationPace pace = PaceOf(cursor.TotalSteps());

  // A frame is written once the next one differs from it; a frame that
  // changes nothing adds its time to the one before.
  Bytes frames;
  std::uint32_t sequence = 0, count = 0;
  Frame pending{now.Bounds(), pace.frames == 0 ? AnimationPace::kHoldFrames : 1,
                png::Deflate(Rows(now, now.Bounds(), palette))};
  for (std::int64_t k = 1; k <= pace.frames; ++k) {
    cursor.PaintTo(canvas, pace.CutOfFrame(k, cursor.TotalSteps()));
    const int ticks = k == pace.frames ? AnimationPace::kHoldFrames : 1;
    const gfx::TRect r = Changed(now, shown, now.TakeDirty());
    if (r.Empty()) {
      pending.ticks += ticks;
      continue;
    }
    AppendFrame(frames, sequence, pending);
    ++count;
    // Drawn over the frame before, only the changed pixels carry a colour,
    // which compresses to a fraction of the whole rectangle's.
    const bool over = !TurnsTransparent(now, shown, r, palette);
    pending = {r, ticks, png::Deflate(Rows(now, r, palette, over ? &shown : nullptr)), over};
    CopyRect(now, shown, r);
  }
  AppendFrame(frames, sequence, pending);
  ++count;

  Bytes out;
  png::AppendSignature(out);
  Bytes header;
  png::Put32(header, BoardWidth);
  png::Put32(header, BoardHeight);
  header.insert(header.end(), {static_cast<std::uint8_t>(palette.Depth()), 3, 0, 0, 0});  // indexed, deflate, no interlace
  png::AppendChunk(out, "IHDR", header);
  Bytes control;
  png::Put32(control, count);
  png::Put32(control, 1);  // plays once, then holds the last frame
  png::AppendChunk(out, "acTL", control);
  png::AppendChunk(out, "PLTE", palette.Plte());
  const std::uint8_t alpha[] = {0};  // index 0 fully transparent, every other entry opaque
  png::AppendChunk(out, "tRNS", alpha);
  // The default image: `now` holds the whole record after the last frame.
  png::AppendChunk(out, "IDAT", png::Deflate(Rows(now, now.Bounds(), palette)));
  out.insert(out.end(), frames.begin(), frames.end());
  png::AppendChunk(out, "IEND", {});
  return out;
}

}  // namespace picture
