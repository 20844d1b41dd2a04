#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "picture/board_geometry.h"
#include "stroke/stroke_store.h"
#include "text/message.h"
#include "toolkit/paint_box.h"
#include "window/board_view.h"

namespace window {

using gfx::TColor;
using gfx::TPoint;

using picture::BoardColor;
using picture::BoardHeight;
using picture::BoardWidth;

// The board's behaviour: records mouse drags on the paint box as strokes,
// draws them live, and repaints by replaying the record. Owns the current pen
// and the stroke store. Coordinates are the paint box's client pixels.
class DrawingBoard {
 public:
  using MessageFn = std::function<void(const text::Message&)>;
  DrawingBoard(tk::TPaintBox& box, MessageFn showMessage,
               stroke::BlockAllocator& allocator = stroke::HeapAllocator::Instance());

  void MouseDown(int X, int Y);  // any button: begins a stroke here
  // Extends the stroke when recording and inside; its first recorded step
  // forgets the taken-back strokes.
  void MouseMove(int X, int Y);
  void MouseUp();                // ends recording and finishes the newest stroke
  void Backspace();              // takes back the newest stroke, ending its recording
  // Brings back the stroke taken back last and repaints; false when there is
  // none, or it found no memory ("no buffer space" shown, nothing changed).
  bool BringBack();
  bool CanBringBack() const { return !taken_back_.empty() && !drawing_; }  // BringBack has a stroke to bring
  // Makes `strokes` the whole record, forgets the taken-back strokes and
  // repaints; false, with record, board and list as they were, when the store refuses.
  bool Replace(std::span<const stroke::StoredStroke> strokes);
  void ClearBoard();
  void RepaintBoard();

  // Every change to the record passes here: a recorded step, a stroke cut by
  // "buffer full", taken back, brought back, or the record replaced. Revision()
  // counts them; OnRecordChange follows each, and also the end of a stroke
  // (a mouse-up), where the record stays as the last step left it.
  std::uint64_t Revision() const { return revision_; }
  std::function<void(DrawingBoard& Sender)> OnRecordChange;

  TColor PenColor() const { return pen_color_; }
  void SetPenColor(TColor c) { pen_color_ = c; }
  int PenWidth() const { return pen_width_; }
  void SetPenWidth(int w) { pen_width_ = static_cast<std::uint8_t>(w); }
  bool Drawing() const { return drawing_; }
  TPoint PrevPoint() const { return prev_point_; }  // where the next segment starts

  stroke::StrokeStore& Store() { return store_; }
  const stroke::StrokeStore& Store() const { return store_; }
  // How the board shows the record; every paint of the board is ordered there too.
  BoardView& View() { return view_; }
  // The part of the paint box its canvas paints now (the paint cycle's), in its client pixels.
  gfx::TRect PaintArea() const;

 private:
  tk::TPaintBox& box_;
  MessageFn show_message_;
  stroke::StrokeStore store_;
  BoardView view_{store_};
  std::vector<stroke::StoredStroke> taken_back_;  // newest last
  TColor pen_color_ = gfx::clBlack;
  std::uint8_t pen_width_ = 2;
  void Changed();  // counts a change and announces it
  void RepaintChanged();
  void Announce() {
    if (OnRecordChange) OnRecordChange(*this);
  }

  bool drawing_ = false;
  TPoint prev_point_;
  std::uint64_t revision_ = 0;
};

}  // namespace window
