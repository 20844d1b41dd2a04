#include "window/unit1.h"

#include <string>

#include "window/board_frame.h"

namespace window {

namespace {

// What a screen reader says of the board: "no strokes", "1 stroke", "9 strokes".
std::string StrokeCountText(int count) {
  if (count == 0) return "no strokes";
  return std::to_string(count) + (count == 1 ? " stroke" : " strokes");
}

}  // namespace

void TForm1::FormCreate(TObject*) {
  board_->Store().FreeAll();
  QelArrayBtn1->PressBtn(1);  // width 2, the board's starting pen; fires no change
  qel7ColorPicker1->SetSelColor(static_cast<std::int32_t>(board_->PenColor()));
  PaintBox1->SetAccessibleDescription(StrokeCountText(Strokes().StrokeCount()));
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

void TForm1::FormKeyDown(TObject*, tk::TKey& Key, TShiftState Shift) {
  const std::optional<KeyAction> action = ActionOfKey(Key, Shift);
  if (!action) return;
  Key = 0;
  Do(*action);
}

void TForm1::Do(KeyAction action) {
  switch (action) {
    case KeyAction::kSave: files_->Save(); break;
    case KeyAction::kSaveAs: files_->SaveAs(); break;
    case KeyAction::kOpen: files_->Open(); break;
    case KeyAction::kNew: files_->New(); break;
    case KeyAction::kQuit: Close(); break;
    case KeyAction::kBackspace: BitBtn2Click(BitBtn2); break;
    case KeyAction::kRedo: board_->BringBack(); break;
    case KeyAction::kRepaint: BitBtn3Click(BitBtn3); break;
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
    case KeyAction::kKeys: ShowMessage(KeyList()); break;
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
  PaintBox1->SetAccessibleDescription(StrokeCountText(Strokes().StrokeCount()));
  files_->RecordChanged();
}

void TForm1::qel7ColorPicker1Select(TObject*, std::int32_t color) {
  board_->SetPenColor(static_cast<gfx::TColor>(color));
  QelArrayBtn1->Invalidate();
}

}  // namespace window
