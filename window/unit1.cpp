#include "window/unit1.h"

#include "window/board_frame.h"

namespace window {

void TForm1::FormCreate(TObject*) {
  board_->Store().FreeAll();
  QelArrayBtn1->PressBtn(1);  // width 2, the board's starting pen; fires no change
}

void TForm1::FormDestroy(TObject*) { board_->Store().FreeAll(); }

void TForm1::FormPaint(TObject*) { PaintBoardFrame(Canvas(), PaintBox1->BoundsRect()); }

void TForm1::PaintBox1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  board_->MouseDown(X, Y);
}

void TForm1::PaintBox1MouseMove(TObject*, TShiftState, int X, int Y) { board_->MouseMove(X, Y); }

void TForm1::PaintBox1MouseUp(TObject*, TMouseButton, TShiftState, int, int) { board_->MouseUp(); }

void TForm1::PaintBox1Paint(TObject*) { board_->RepaintBoard(); }

void TForm1::BitBtn1Click(TObject*) { board_->ClearBoard(); }

void TForm1::BitBtn2Click(TObject*) { board_->Backspace(); }

void TForm1::BitBtn3Click(TObject*) { board_->RepaintBoard(); }

void TForm1::QelArrayBtn1BtnChange(TObject*, std::uint8_t BtnNr, controls::TBtnStatus status,
                                   TMouseButton) {
  if (status == controls::stDown) board_->SetPenWidth(BtnNr + 1);
}

// The same sample whatever the status, across the middle of the face.
void TForm1::QelArrayBtn1BtnPaint(TObject*, std::uint8_t BtnNr, controls::TBtnStatus) {
  gfx::TCanvas& c = QelArrayBtn1->Canvas();
  c.Pen.Width = BtnNr + 1;
  c.Pen.Color = board_->PenColor();
  const gfx::TRect r = QelArrayBtn1->GetBtnRect(BtnNr);
  const int y = QelArrayBtn1->BtnHeight() / 2 + r.Top;
  c.MoveTo(r.Left + 5, y);
  c.LineTo(r.Right - 5, y);
}

void TForm1::qel7ColorPicker1Select(TObject*, std::int32_t color) {
  board_->SetPenColor(static_cast<gfx::TColor>(color));
  QelArrayBtn1->Invalidate();
}

}  // namespace window
