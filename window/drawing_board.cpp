#include "window/drawing_board.h"

#include <new>

#include "stroke/segment_encoder.h"

namespace window {

DrawingBoard::DrawingBoard(tk::TPaintBox& box, MessageFn showMessage,
                           stroke::BlockAllocator& allocator)
    : box_(box), show_message_(std::move(showMessage)), store_(allocator) {}

void DrawingBoard::MouseDown(int X, int Y) {
  if (!store_.NewStroke()) {
    show_message_(FH_TR("window", "no buffer space"));
    return;
  }
  drawing_ = true;
  view_.Forget(store_.StrokeCount());
  view_.SetLiveSlot(store_.StrokeCount());
  prev_point_ = {X, Y};
  store_.Header(store_.StrokeCount()) = {pen_color_, pen_width_, X, Y};
  box_.Canvas().Pen = {pen_color_, pen_width_};
}

void DrawingBoard::MouseMove(int X, int Y) {
  if (X < 0 || Y < 0 || X >= box_.Width() || Y >= box_.Height() || !drawing_) return;
  if (TPoint{X, Y} == prev_point_) return;
  const TPoint next{X, Y};
  gfx::TCanvas& c = box_.Canvas();
  c.MoveTo(prev_point_.x, prev_point_.y);
  c.LineTo(next.x, next.y);
  const int newest = store_.StrokeCount();
  view_.Order(SmoothOrder::Segment(newest, prev_point_, next));
  const bool first = store_.Count(newest) == 0;
  const bool fitted = stroke::EncodeSegment(prev_point_, next, store_);
  if (first && store_.Count(newest) > 0) taken_back_.clear();  // a new stroke now exists
  if (fitted) {
    prev_point_ = next;
    Changed();
  } else {
    drawing_ = false;  // before the box, so nothing it lets through can extend the stroke
    view_.SetLiveSlot(0);  // its live line stays on the board, as the exact one does
    Changed();         // what fitted of the last segment is in the record
    show_message_(FH_TR("window", "buffer full"));
  }
}

void DrawingBoard::MouseUp() {
  const bool ended = drawing_;
  drawing_ = false;
  store_.FinishStroke();
  if (ended) {
    const int slot = view_.LiveSlot();
    view_.SetLiveSlot(0);
    view_.Order(SmoothOrder::StrokeEnd(slot));
  }
  Announce();
}

void DrawingBoard::Changed() {
  ++revision_;
  Announce();
}

void DrawingBoard::Backspace() {
  if (store_.StrokeCount() == 0) return;
  // Only the newest stroke can be recording; once it is gone no move may
  // append to what is left.
  drawing_ = false;
  const int newest = store_.StrokeCount();
  view_.SetLiveSlot(0);
  view_.Forget(newest);
  if (store_.Count(newest) > 0) {  // a stroke without codes has nothing to bring back
    try {
      taken_back_.push_back(store_.Snapshot(newest));
    } catch (const std::bad_alloc&) {
      taken_back_.clear();  // the list could no longer come back in order
    }
  }
  store_.RemoveLast();
  Changed();
  RepaintChanged();
}

bool DrawingBoard::BringBack() {
  if (taken_back_.empty() || drawing_) return false;
  if (!store_.AppendStroke(taken_back_.back())) {
    show_message_(FH_TR("window", "no buffer space"));
    return false;
  }
  taken_back_.pop_back();
  view_.Forget(store_.StrokeCount());
  Changed();
  RepaintChanged();
  return true;
}

bool DrawingBoard::Replace(std::span<const stroke::StoredStroke> strokes) {
  if (!store_.ReplaceAll(strokes)) return false;
  drawing_ = false;
  view_.SetLiveSlot(0);
  view_.ForgetAll();
  taken_back_.clear();
  Changed();
  RepaintChanged();
  return true;
}

// The record has changed already; a replay that runs out of memory (a pen's
// step table) leaves the repaint to the next paint cycle.
void DrawingBoard::RepaintChanged() {
  try {
    RepaintBoard();
  } catch (const std::bad_alloc&) {
    box_.Invalidate();
  }
}

void DrawingBoard::ClearBoard() {
  gfx::TCanvas& c = box_.Canvas();
  c.Brush = {BoardColor, gfx::bsSolid};
  c.FillRect({0, 0, box_.Width(), box_.Height()});
  view_.Order(SmoothOrder::Clear(PaintArea()));
}

void DrawingBoard::RepaintBoard() {
  ClearBoard();
  for (int slot = 1; slot <= stroke::MaxStrokes; ++slot)
    if (store_.HasBlock(slot)) store_.DrawStroke(slot, box_.Canvas());
  view_.Order(SmoothOrder::Record(PaintArea()));
}

gfx::TRect DrawingBoard::PaintArea() const {
  return box_.Canvas().ClipRect().Intersect({0, 0, box_.Width(), box_.Height()});
}

}  // namespace window
