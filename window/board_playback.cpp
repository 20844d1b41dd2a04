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
  cursor_->PaintTo(box_.Canvas(), due);
  if (cursor_->AtEnd()) End();
}

bool BoardPlayback::Stop() {
  if (!cursor_) return false;
  try {
    cursor_->PaintAll(box_.Canvas());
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
}

}  // namespace window
