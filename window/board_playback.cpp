#include "window/board_playback.h"

#include <new>

#include "toolkit/bind.h"

namespace window {

BoardPlayback::BoardPlayback(DrawingBoard& board, tk::TPaintBox& box, tk::TForm& form)
    : board_(board), box_(box), timer_(form) {
  timer_.SetName("PlaybackTimer");
  timer_.SetInterval(kFrameMs);
  timer_.OnTimer = tk::Bind(this, &BoardPlayback::Frame);
}

bool BoardPlayback::Start(int stepsPerSecond) {
  const stroke::ReplayCursor fromStart(board_.Store());
  if (fromStart.AtEnd()) return false;
  Stop();
  board_.ClearBoard();
  cursor_.emplace(fromStart);
  steps_per_second_ = stepsPerSecond;
  start_ = timer_.Now();
  timer_.SetEnabled(true);
  return true;
}

// The target comes from the time since the start, not from counting ticks,
// so a late or skipped tick only makes the next frame larger.
void BoardPlayback::Frame(tk::TObject*) {
  if (!cursor_) return;
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(timer_.Now() - start_);
  const std::int64_t due = elapsed.count() * steps_per_second_ / 1'000'000;
  const std::int64_t before = cursor_->Steps();
  cursor_->PaintTo(box_.Canvas(), due);
  if (cursor_->Steps() != before) OrderSmooth(cursor_->Steps());
  if (cursor_->AtEnd()) End();
}

bool BoardPlayback::Stop() {
  if (!cursor_) return false;
  try {
    cursor_->PaintAll(box_.Canvas());
    OrderSmooth(-1);
  } catch (const std::bad_alloc&) {
    cursor_.reset();  // the paint cycle replays the whole record
    box_.Invalidate();
  }
  End();
  return true;
}

void BoardPlayback::Abandon() {
  if (!cursor_) return;
  cursor_.reset();
  box_.Invalidate();
  End();
}

void BoardPlayback::End() {
  timer_.SetEnabled(false);
  cursor_.reset();
  if (OnEnd) OnEnd(*this);
}

void BoardPlayback::PaintPlayed() {
  board_.ClearBoard();
  if (!cursor_) return;
  stroke::ReplayCursor again(board_.Store());
  again.PaintTo(box_.Canvas(), cursor_->Steps());
  board_.View().Order(SmoothOrder::Record(board_.PaintArea(), cursor_->Steps()));
}

// The smooth view has no cursor of its own: the whole board, cut at `steps`, each frame.
void BoardPlayback::OrderSmooth(std::int64_t steps) {
  const gfx::TRect all{0, 0, box_.Width(), box_.Height()};
  board_.View().Order(SmoothOrder::Clear(all));
  board_.View().Order(SmoothOrder::Record(all, steps));
}

}  // namespace window
