#pragma once
// Strokes written out by hand, and the plain replay every fast path is held
// to: one code at a time, one LineTo per step, on a board of its own.
#include <cstdint>
#include <utility>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/unit_steps.h"
#include "stroke/code_block.h"
#include "stroke/stroke_store.h"

namespace test_support {

struct HandStroke {
  int x, y, width;
  gfx::TColor color;
  std::vector<int> codes;  // 0..15; 8 and above are double steps (0 east, 2 north, 4 west, 6 south)
};

// The stroke as the store keeps it, for StrokeStore::ReplaceAll.
inline stroke::StoredStroke Stored(const HandStroke& s) {
  stroke::StoredStroke out;
  out.header = {s.color, static_cast<std::uint8_t>(s.width), s.x, s.y};
  out.block.assign(stroke::code_block::FinishedBytes(static_cast<int>(s.codes.size())), 0);
  stroke::code_block::SetCount(out.block.data(), static_cast<int>(s.codes.size()));
  for (std::size_t i = 0; i < s.codes.size(); ++i)
    stroke::code_block::SetCode(out.block.data(), static_cast<unsigned>(i), s.codes[i]);
  return out;
}

// The strokes a store holds, read back code by code.
inline std::vector<HandStroke> StrokesOf(const stroke::StrokeStore& store) {
  std::vector<HandStroke> out;
  for (int slot = 1; slot <= stroke::MaxStrokes; ++slot) {
    if (!store.HasBlock(slot)) continue;
    const stroke::StrokeHeader& h = store.Header(slot);
    HandStroke s{h.StartX, h.StartY, h.PenWidth, h.PenColor, {}};
    for (int i = 0; i < store.Count(slot); ++i) s.codes.push_back(store.Code(slot, i));
    out.push_back(std::move(s));
  }
  return out;
}

// The strokes' replay cut after its first steps: whole codes only, so a
// double code is painted once both its steps fit.
class StepReplay {
 public:
  StepReplay(std::vector<HandStroke> strokes, int width, int height, gfx::TColor board)
      : strokes_(std::move(strokes)), image_(width, height, board) {
    Skip();
  }
  StepReplay(const StepReplay&) = delete;
  StepReplay& operator=(const StepReplay&) = delete;

  std::int64_t Steps() const { return steps_; }
  bool AtEnd() const { return stroke_ == strokes_.size(); }
  int NextSteps() const { return 1 + strokes_[stroke_].codes[code_] / 8; }  // not at the end
  void PaintNext() {
    const HandStroke& s = strokes_[stroke_];
    if (code_ == 0) {
      canvas_.Pen.Color = s.color;
      canvas_.Pen.Width = s.width;
      canvas_.MoveTo(s.x, s.y);
    }
    const int c = s.codes[code_];
    for (int k = 0; k < 1 + c / 8; ++k) {
      const gfx::TPoint p = canvas_.PenPos(), u = gfx::kUnitSteps[c % 8];
      canvas_.LineTo(p.x + u.x, p.y + u.y);
    }
    steps_ += 1 + c / 8;
    ++code_;
    Skip();
  }
  void PaintUpTo(std::int64_t steps) {
    while (!AtEnd() && steps_ + NextSteps() <= steps) PaintNext();
  }
  void PaintAll() {
    while (!AtEnd()) PaintNext();
  }
  const gfx::Surface& Image() const { return image_; }

 private:
  void Skip() {  // on to the next code there is, past strokes without one
    while (!AtEnd() && code_ == strokes_[stroke_].codes.size()) {
      ++stroke_;
      code_ = 0;
    }
  }

  std::vector<HandStroke> strokes_;
  gfx::Surface image_;
  gfx::TCanvas canvas_{image_, {0, 0}, image_.Bounds()};
  std::size_t stroke_ = 0, code_ = 0;
  std::int64_t steps_ = 0;
};

}  // namespace test_support
