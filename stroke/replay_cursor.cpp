/*
 * Replays stored strokes onto a canvas in portions, measured in steps from the start of the
 * drawing. The constructor totals the steps and finds the last slot with codes; PaintTo then draws
 * on from where the previous call stopped, with NextSlot passing over empty slots.
 */
#include "stroke/replay_cursor.h"

#include "stroke/code_block.h"

namespace stroke {

namespace {
// Bit 3 marks a doubled code: 2 is one step, 10 is two.
int StepsOfCode(int code) { return 1 + (code >> 3); }
}  // namespace

std::int64_t StrokeSteps(const StrokeStore& store, int slot) {
  if (!store.HasBlock(slot)) return 0;
  std::int64_t steps = 0;
  for (int i = 0, n = store.Count(slot); i < n; ++i) steps += StepsOfCode(store.Code(slot, i));
  return steps;
}

ReplayCursor::ReplayCursor(const StrokeStore& store) : store_(store) {
  for (int slot = 1; slot <= MaxStrokes; ++slot) {
    if (!store.HasBlock(slot) || store.Count(slot) == 0) continue;
    last_slot_ = slot;
    total_steps_ += StrokeSteps(store, slot);
  }
  NextSlot();
}

void ReplayCursor::NextSlot() {
  do {
    ++slot_;
  } while (slot_ <= last_slot_ && (!store_.HasBlock(slot_) || store_.Count(slot_) == 0));
  code_ = 0;
  if (slot_ <= last_slot_) pos_ = {store_.Header(slot_).StartX, store_.Header(slot_).StartY};
}

// `steps` is a total, not an increment. With codes 2, 10, 4, PaintTo(2) draws only the first, as
// the doubled one would reach 3.
void ReplayCursor::PaintTo(gfx::TCanvas& canvas, std::int64_t steps) {
  while (!AtEnd()) {
    const int count = store_.Count(slot_);
    // The codes of this stroke that fit within `steps`.
    int end = code_;
    std::int64_t reached = steps_;
    while (end < count) {
      const int more = StepsOfCode(store_.Code(slot_, end));
      if (reached + more > steps) break;
      reached += more;
      ++end;
    }
    if (end > code_) {
      const StrokeHeader& h = store_.Header(slot_);
      canvas.Pen.Color = h.PenColor;
      canvas.Pen.Width = h.PenWidth;
      canvas.MoveTo(pos_.x, pos_.y);
      int from = code_;
      if (from % 2 == 1) {  // starts on a byte's upper nibble: that code alone
        const std::uint8_t one = static_cast<std::uint8_t>(store_.Code(slot_, from));
        canvas.LineSteps(&one, 1);
        ++from;
      }
      if (end > from) canvas.LineSteps(store_.Block(slot_) + code_block::CodeByte(from), end - from);
      // Kept so that the next call can continue the line from this point.
      pos_ = canvas.PenPos();
      code_ = end;
      steps_ = reached;
    }
    if (code_ < count) return;  // the next code would pass `steps`
    NextSlot();
  }
}

}  // namespace stroke
