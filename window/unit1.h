#pragma once
#include "controls/qel7components.h"
#include "stroke/block_allocator.h"
#include "toolkit/bit_btn.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/paint_box.h"
#include "window/board_playback.h"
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

  // The menu bar: each command goes through the handler of its button, control or key.
  tk::TMainMenu* MainMenu1 = nullptr;
  tk::TMenuItem* OpenRecent1 = nullptr;  // the recent drawings, rebuilt as it opens
  tk::TMenuItem* TakeBack1 = nullptr;
  tk::TMenuItem* BringBack1 = nullptr;
  tk::TMenuItem* PlayBack1 = nullptr;
  tk::TMenuItem* PlaybackSpeed1 = nullptr;  // Slow, Normal, Fast
  tk::TMenuItem* SmoothInk1 = nullptr;  // the View menu's switch between the exact board and the smooth one
  tk::TMenuItem* Pen1 = nullptr;         // its first five items are widths 1 to 5
  tk::TMenuItem* Colour1 = nullptr;      // item k is colour cell k

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormPaint(TObject* Sender);
  void FormKeyDown(TObject* Sender, tk::TKey& Key, TShiftState Shift);  // the keys of key_actions.h
  void FormCloseQuery(TObject* Sender, bool& CanClose);                 // asks about unsaved changes
  void FormDropFiles(TObject* Sender, const std::vector<std::string>& Files);  // opens the first
  void FormPress(TObject* Sender, bool& Take);  // while playing back: stops it, and takes the press
  void FormModalBegin(TObject* Sender);         // a box or a menu stops playing back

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
  // Before a menu opens, its items follow the drawing, the pen and the recent list.
  void File1Click(TObject* Sender);        // Open Recent enabled when it lists a drawing
  void Edit1Click(TObject* Sender);        // Take Back, Bring Back and Play Back enabled when they can act
  void PlaybackSpeed1Click(TObject* Sender);  // the remembered speed checked
  void BoardPlaybackEnd(BoardPlayback& Sender);  // the board's description says it played back
  void View1Click(TObject* Sender);        // Smooth Ink checked in the smooth view
  void SmoothInk1Click(TObject* Sender);   // the other view, remembered; the board repaints in it
  void Pen1Click(TObject* Sender);         // the pressed width checked
  void Colour1Click(TObject* Sender);      // the picked colour checked
  void OpenRecent1Click(TObject* Sender);  // one item per recent drawing, newest first, then "Clear list"
  void About1Click(TObject* Sender);       // version, licence and where the documentation is

  // The view remembered from the last run; once the desktop services are set, before the window shows.
  void RecallView();

  // For the event fuzzer, the benchmarks and the tests: the board and its record.
  void RepaintBoard() { board_->RepaintBoard(); }
  DrawingBoard& Board() { return *board_; }
  DrawingFiles& Files() { return *files_; }
  const stroke::StrokeStore& Strokes() const { return board_->Store(); }

 private:
  void CreateControls();
  void CreateMainMenu();
  void AddPlaybackItems(tk::TMenuItem& edit);
  void Do(KeyAction action);
  void StartPlayBack();  // at the remembered speed; nothing while a stroke is being drawn
  bool StopPlayBack();   // shows the whole drawing; false when nothing was playing
  std::unique_ptr<DrawingBoard> board_;
  std::unique_ptr<DrawingFiles> files_;
  std::unique_ptr<BoardPlayback> playback_;
  stroke::BlockAllocator& allocator_;
};

}  // namespace window
