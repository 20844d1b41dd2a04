#include "fuzz/fuzz_session.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/graphic_control.h"

namespace fuzz {

FuzzSession::FuzzSession(WindowPixels pixels) : pixels_(pixels) {
  form_.AttachHost(&host_);
  form_.DoCreate();
  form_.PaintPending();
  canvases_.push_back(&form_.Canvas());
  for (const auto& c : form_.Controls())
    if (auto* g = dynamic_cast<tk::TGraphicControl*>(c.get())) canvases_.push_back(&g->Canvas());
  if (pixels_ == WindowPixels::kClippedAway)
    for (gfx::TCanvas* c : canvases_) c->Bind(nowhere_, c->Origin(), {});

  gfx::Surface& s = form_.Surface();
  first_pixels_.assign(s.Bits(), s.Bits() + static_cast<std::size_t>(s.Pitch()) * s.Height());
  s.TakeDirty();
  for (gfx::TCanvas* c : canvases_) canvas_states_.push_back({c->Pen, c->Brush, c->PenPos()});
  for (const auto& c : form_.Controls()) cursors_.push_back(c->Cursor());
  for (std::uint8_t i = 0; i < width_buttons_.size(); ++i)
    width_buttons_[i] = form_.QelArrayBtn1->GetBtnStatus(i);
  const window::DrawingBoard& b = form_.Board();
  pen_color_ = b.PenColor();
  pen_width_ = b.PenWidth();
  board_point_ = b.PrevPoint();
  if (b.Drawing() || form_.Strokes().StrokeCount() != 0)
    throw std::logic_error("a new board is not at rest");
  host_cursor_ = host_.cursor;
}

// The board at rest, with no stroke, the first pen, and the points a new board
// starts from: a one-step stroke ending there sets it, then goes.
void FuzzSession::ResetBoard() {
  window::DrawingBoard& b = form_.Board();
  b.MouseUp();
  b.Store().FreeAll();
  if (b.PrevPoint() != board_point_) {
    b.MouseDown(board_point_.x + 1, board_point_.y);
    b.MouseMove(board_point_.x, board_point_.y);
    b.MouseUp();
    b.Store().FreeAll();
  }
  b.SetPenColor(pen_color_);
  b.SetPenWidth(pen_width_);
}

void FuzzSession::Reset() {
  host_.WhileModal = nullptr;
  allocator_.FailNextAllocations(0);
  allocator_.FailNextResizes(0);

  // Input: no capture (a message box with no host only cancels it), nothing
  // hovered, no width button pressed or highlighted.
  form_.AttachHost(nullptr);
  form_.ShowMessage(text::Message());
  form_.MouseLeave();
  controls::TQelArrayBtn& widths = *form_.QelArrayBtn1;
  widths.MouseLeave();
  widths.MouseDown(tk::mbRight, 0, -1, -1);  // with nothing highlighted: forgets the pressed button
  // Only the status bits change in this window: no operation sets a button's
  // mode or group.
  for (std::uint8_t i = 0; i < width_buttons_.size(); ++i) widths.SetBtnStatus(i, width_buttons_[i]);
  for (std::size_t i = 0; i < cursors_.size(); ++i) form_.Controls()[i]->SetCursor(cursors_[i]);

  ResetBoard();
  allocator_.Reset();

  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    canvases_[i]->Pen = canvas_states_[i].pen;
    canvases_[i]->Brush = canvas_states_[i].brush;
    canvases_[i]->MoveTo(canvas_states_[i].pos.x, canvas_states_[i].pos.y);
  }

  // Pixels: only the rows and columns written since the last reset.
  gfx::Surface& s = form_.Surface();
  const gfx::TRect dirty = s.TakeDirty();
  for (int y = dirty.Top; y < dirty.Bottom; ++y) {
    const std::uint32_t* from = first_pixels_.data() + static_cast<std::size_t>(y) * s.Pitch();
    std::copy(from + dirty.Left, from + dirty.Right, s.Scanline(y) + dirty.Left);
  }
  form_.TakeInvalid();

  checker_.Restart();
  host_.messages.clear();
  host_.cursor = host_cursor_;
  form_.AttachHost(&host_);
}

}  // namespace fuzz
