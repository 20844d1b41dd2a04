#pragma once
#include "controls/qel7components.h"
#include "stroke/block_allocator.h"
#include "toolkit/bit_btn.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/paint_box.h"
#include "window/drawing_board.h"
#include "window/drawing_files.h"
#include "window/key_actions.h"

namespace window {

using tk::TMouseButton;
using tk::TObject;
using tk::TShiftState;

// The main window: its stored controls and the handlers wired to them. The
// board's behaviour lives in DrawingBoard; the handlers only route to it.
class TForm1 : public tk::TForm {
 public:
  explicit TForm1(stroke::BlockAllocator& allocator = stroke::HeapAllocator::Instance());

  tk::TPaintBox* PaintBox1 = nullptr;
  tk::TLabel* Label1 = nullptr;
  tk::TLabel* Label2 = nullptr;
  tk::TBitBtn* BitBtn1 = nullptr;
  tk::TBitBtn* BitBtn2 = nullptr;
  tk::TBitBtn* BitBtn3 = nullptr;
  controls::Tqel7ColorPicker* qel7ColorPicker1 = nullptr;  // pen colour
  controls::TQelArrayBtn* QelArrayBtn1 = nullptr;          // pen width: button i is width i + 1

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormPaint(TObject* Sender);
  void FormKeyDown(TObject* Sender, tk::TKey& Key, TShiftState Shift);  // the keys of key_actions.h
  void FormCloseQuery(TObject* Sender, bool& CanClose);                 // asks about unsaved changes
  void FormDropFiles(TObject* Sender, const std::vector<std::string>& Files);  // opens the first

  void PaintBox1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PaintBox1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void PaintBox1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PaintBox1Paint(TObject* Sender);
  void BitBtn1Click(TObject* Sender);  // "clear"
  void BitBtn2Click(TObject* Sender);  // "backspace"
  void BitBtn3Click(TObject* Sender);  // "repaint"
  void QelArrayBtn1BtnChange(TObject* Sender, std::uint8_t BtnNr, controls::TBtnStatus status,
                             TMouseButton Button);  // a width button went down: take its width
  void QelArrayBtn1BtnPaint(TObject* Sender, std::uint8_t BtnNr,
                            controls::TBtnStatus status);  // a line sample of its width and the pen colour
  void qel7ColorPicker1Select(TObject* Sender, std::int32_t color);  // new pen colour; samples redrawn
  void BoardRecordChange(DrawingBoard& Sender);  // the caption, the journal and the board's description follow

  // For the event fuzzer, the benchmarks and the tests: the board and its record.
  void RepaintBoard() { board_->RepaintBoard(); }
  DrawingBoard& Board() { return *board_; }
  DrawingFiles& Files() { return *files_; }
  const stroke::StrokeStore& Strokes() const { return board_->Store(); }

 private:
  void CreateControls();
  void Do(KeyAction action);
  std::unique_ptr<DrawingBoard> board_;
  std::unique_ptr<DrawingFiles> files_;
  stroke::BlockAllocator& allocator_;
};

}  // namespace window
