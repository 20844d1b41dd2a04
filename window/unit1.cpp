#include "window/unit1.h"

#include <string>

#include "window/board_description.h"
#include "window/board_frame.h"

namespace window {

void TForm1::FormCreate(TObject*) {
  board_->Store().FreeAll();
  QelArrayBtn1->PressBtn(1);  // width 2, the board's starting pen; fires no change
  qel7ColorPicker1->SetSelColor(static_cast<std::int32_t>(board_->PenColor()));
  PaintBox1->SetAccessibleDescription(BoardDescription(Strokes().StrokeCount()));
}

void TForm1::FormDestroy(TObject*) { board_->Store().FreeAll(); }

void TForm1::FormPaint(TObject*) { PaintBoardFrame(Canvas(), PaintBox1->BoundsRect()); }

void TForm1::PaintBox1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  board_->MouseDown(X, Y);
}

void TForm1::PaintBox1MouseMove(TObject*, TShiftState, int X, int Y) { board_->MouseMove(X, Y); }

void TForm1::PaintBox1MouseUp(TObject*, TMouseButton, TShiftState, int, int) { board_->MouseUp(); }

void TForm1::PaintBox1Paint(TObject*) {
  if (playback_->Playing())
    playback_->PaintPlayed();
  else
    board_->RepaintBoard();
}

// The buttons work on the whole drawing: a playback stops first.
void TForm1::BitBtn1Click(TObject*) {
  StopPlayBack();
  board_->ClearBoard();
}

void TForm1::BitBtn2Click(TObject*) {
  StopPlayBack();
  board_->Backspace();
}

void TForm1::BitBtn3Click(TObject*) {
  StopPlayBack();
  board_->RepaintBoard();
}

void TForm1::FormKeyDown(TObject*, tk::TKey& Key, TShiftState Shift) {
  const std::optional<KeyAction> action = ActionOfKey(Key, Shift);
  if (!action) return;
  Key = 0;
  Do(*action);
}

// Every action works on the whole drawing: a playback stops first, and F6
// and Escape do no more then.
void TForm1::Do(KeyAction action) {
  const bool stopped = StopPlayBack();
  switch (action) {
    case KeyAction::kSave: files_->Save(); break;
    case KeyAction::kSaveAs: files_->SaveAs(); break;
    case KeyAction::kOpen: files_->Open(); break;
    case KeyAction::kNew: files_->New(); break;
    case KeyAction::kQuit: Close(); break;
    case KeyAction::kBackspace: BitBtn2Click(BitBtn2); break;
    case KeyAction::kRedo: board_->BringBack(); break;
    case KeyAction::kRepaint: BitBtn3Click(BitBtn3); break;
    case KeyAction::kPlayBack:
      if (!stopped) StartPlayBack();
      break;
    case KeyAction::kStopPlayBack: break;
    case KeyAction::kExport: files_->Export(); break;
    case KeyAction::kCopy: files_->Copy(); break;
    case KeyAction::kPrint: files_->Print(); break;
    case KeyAction::kWidth1:
    case KeyAction::kWidth2:
    case KeyAction::kWidth3:
    case KeyAction::kWidth4:
    case KeyAction::kWidth5:
      QelArrayBtn1->ClickItem(static_cast<int>(action) - static_cast<int>(KeyAction::kWidth1));
      break;
    case KeyAction::kKeys: ShowMessage(KeyList().English()); break;  // the box translates its English lines for now
  }
}

// Closing after a save, a discard or with nothing unsaved is a clean end.
void TForm1::FormCloseQuery(TObject*, bool& CanClose) {
  CanClose = files_->MayDiscard();
  if (CanClose) files_->EndCleanly();
}

void TForm1::FormDropFiles(TObject*, const std::vector<std::string>& Files) {
  if (!Files.empty()) files_->OpenDropped(Files.front());
}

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

void TForm1::BoardRecordChange(DrawingBoard&) {
  playback_->Abandon();  // every change stops it first; were one to slip by, the replay must not read it
  PaintBox1->SetAccessibleDescription(BoardDescription(Strokes().StrokeCount()));
  files_->RecordChanged();
}

void TForm1::qel7ColorPicker1Select(TObject*, std::int32_t color) {
  board_->SetPenColor(static_cast<gfx::TColor>(color));
  QelArrayBtn1->Invalidate();
}

}  // namespace window
