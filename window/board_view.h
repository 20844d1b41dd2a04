#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/geometry.h"
#include "picture/board_paths.h"
#include "stroke/stroke_store.h"

namespace window {

// One thing the smooth view's picture of the board must paint, in board
// pixels, as the exact board paints it on its canvas at the same moment.
struct SmoothOrder {
  enum Kind {
    kClear,      // `clip` filled with the board's colour
    kRecord,     // the record cut at `steps` (-1: whole) painted over `clip`
    kSegment,    // the stroke in `slot` drawn on from `from` to `to`, live
    kStrokeEnd,  // the stroke in `slot` finished: its fitted path replaces its live line
  };
  Kind kind = kClear;
  gfx::TRect clip;
  std::int64_t steps = -1;
  int slot = 0;
  gfx::TPoint from, to;

  static SmoothOrder Clear(gfx::TRect clip) { return {kClear, clip, -1, 0, {}, {}}; }
  static SmoothOrder Record(gfx::TRect clip, std::int64_t steps = -1) { return {kRecord, clip, steps, 0, {}, {}}; }
  static SmoothOrder Segment(int slot, gfx::TPoint from, gfx::TPoint to) { return {kSegment, {}, -1, slot, from, to}; }
  static SmoothOrder StrokeEnd(int slot) { return {kStrokeEnd, {}, -1, slot, {}, {}}; }
};

// What the board shows: the exact replay of the record (the default) or,
// in the smooth view, each stroke as its fitted curve. The board's canvas
// always holds the exact board; in the smooth view every paint of it is
// also handed to OnOrder, which paints the smooth picture (the host, at the
// screen's resolution). Fitted paths are kept per stroke, fitted once after
// each change of it.
class BoardView {
 public:
  explicit BoardView(const stroke::StrokeStore& store) : store_(store) {}

  const stroke::StrokeStore& Store() const { return store_; }
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool on) { smooth_ = on; }  // the board repaints in the new view on its next paint

  // The stroke being drawn (1..9), 0 when none: it shows as its steps until it ends.
  int LiveSlot() const { return live_slot_; }
  void SetLiveSlot(int slot) { live_slot_ = slot; }

  // The stroke in `slot` with its pen: fitted (kept until Forget), or through
  // its steps while it is live. May throw std::bad_alloc.
  const picture::StrokePath& Path(int slot);
  // The strokes the record cut at `steps` (-1: whole) shows, in slot order,
  // each with the part of its length shown (1: whole).
  struct Shown {
    int slot;
    double fraction;
  };
  std::vector<Shown> ShownAt(std::int64_t steps) const;

  void Forget(int slot) {  // the stroke in `slot` changed or went
    kept_[slot].fitted = false;
    kept_[slot].generation = ++generations_;
  }
  void ForgetAll();
  // Changes with every Forget of `slot`: a picture that drew the stroke at one generation holds it still.
  std::uint64_t Generation(int slot) const { return kept_[slot].generation; }

  // Hands `order` to OnOrder in the smooth view; nothing in the exact one.
  void Order(const SmoothOrder& order) {
    if (smooth_ && OnOrder) OnOrder(*this, order);
  }
  std::function<void(BoardView& Sender, const SmoothOrder& order)> OnOrder;

 private:
  struct Kept {
    bool fitted = false;
    picture::StrokePath path;
    std::int64_t steps = 0;
    std::uint64_t generation = 0;
  };
  const stroke::StrokeStore& store_;
  bool smooth_ = false;
  int live_slot_ = 0;
  std::uint64_t generations_ = 0;
  std::array<Kept, stroke::MaxStrokes + 1> kept_{};  // by slot; the live stroke's path is its steps
};

}  // namespace window
