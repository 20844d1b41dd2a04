#pragma once
#include <cstdint>

#include "gfx/canvas.h"
#include "stroke/stroke_store.h"

namespace stroke {

// A place in the replay of a record, counted in one-pixel steps (a code
// marked double is two): the board after the first N codes is the record
// "cut" there. Playback and animated exports walk the record with it, each
// frame painting only the codes that are new since the last.
class ReplayCursor {
 public:
  // At the start of `store`'s replay; `store` must not change while in use.
  explicit ReplayCursor(const StrokeStore& store);

  std::int64_t Steps() const { return steps_; }             // steps painted so far
  std::int64_t TotalSteps() const { return total_steps_; }  // steps of the whole record
  bool AtEnd() const { return slot_ > last_slot_; }
  // The stroke the next code belongs to (1..9); past the last one at the end.
  int Slot() const { return slot_; }

  // Paints whole codes in record order, each stroke with its own pen, while
  // the steps painted stay at most `steps`; a code that would pass it waits.
  // A canvas that held the replay of the codes before then holds the replay
  // of the codes up to here, pixel for pixel (the canvas clips).
  void PaintTo(gfx::TCanvas& canvas, std::int64_t steps);
  void PaintAll(gfx::TCanvas& canvas) { PaintTo(canvas, total_steps_); }

 private:
  void NextSlot();  // the next slot holding codes, from slot_ + 1

  const StrokeStore& store_;
  int last_slot_ = 0;        // the last slot holding codes
  int slot_ = 0;             // the stroke being replayed
  int code_ = 0;             // its next code
  gfx::TPoint pos_{};        // where its next code starts
  std::int64_t steps_ = 0;
  std::int64_t total_steps_ = 0;
};

// Steps in slot 1..9's stroke: one per code, two per double code; 0 without a block.
std::int64_t StrokeSteps(const StrokeStore& store, int slot);

}  // namespace stroke
