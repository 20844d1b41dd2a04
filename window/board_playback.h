#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "stroke/replay_cursor.h"
#include "toolkit/form.h"
#include "toolkit/paint_box.h"
#include "toolkit/timer.h"
#include "window/drawing_board.h"

namespace window {

// Plays the board's record back on its paint box: the board is cleared, then
// each tick of a frame timer paints the steps that have fallen due since the
// start at a steady pace, only those new since the last frame. After every
// frame the paint box shows the record cut at Steps(). The record must not
// change while it plays: stop it first.
class BoardPlayback {
 public:
  static constexpr int kFrameMs = 16;  // about the display's pace

  // `board` and `box` (its paint box) outlive this; the timer belongs to `form`.
  BoardPlayback(DrawingBoard& board, tk::TPaintBox& box, tk::TForm& form);

  // Clears the board and plays from the first step at `stepsPerSecond`; false,
  // with nothing changed, when the record has no step to play.
  bool Start(int stepsPerSecond);
  // Paints the rest of the record at once and ends; false when not playing.
  // Out of memory, the paint box is left to its next paint cycle instead.
  bool Stop();
  bool Playing() const { return cursor_.has_value(); }
  std::int64_t Steps() const { return cursor_ ? cursor_->Steps() : 0; }  // painted so far

  // Ends without painting: the record changed under it. The paint box repaints.
  void Abandon();

  // The paint box's paint cycle while playing: the board as the record cut at Steps().
  void PaintPlayed();

  std::function<void(BoardPlayback& Sender)> OnEnd;  // ended by itself or stopped

 private:
  void Frame(tk::TObject*);
  void End();
  void OrderSmooth(std::int64_t steps);

  DrawingBoard& board_;
  tk::TPaintBox& box_;
  tk::TTimer timer_;
  std::optional<stroke::ReplayCursor> cursor_;
  std::chrono::steady_clock::time_point start_{};
  int steps_per_second_ = 0;
};

}  // namespace window
