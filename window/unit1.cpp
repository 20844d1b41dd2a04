#include "window/unit1.h"

#include "window/board_frame.h"

namespace window {

void TForm1::FormCreate(TObject*) { board_->Store().FreeAll(); }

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

}  // namespace window
