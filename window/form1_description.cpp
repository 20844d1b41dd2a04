// The main window as stored: its own properties, then each control with its
// properties in stored order. Its texts are in context "form": the title,
// the labels and buttons, and what a screen reader calls its controls.
#include <string>

#include "toolkit/bind.h"
#include "window/unit1.h"

namespace window {

namespace {
tk::TFont ButtonFont(gfx::TColor color) {
  return {"Arial", -13, color, tk::fsBold, tk::ANSI_CHARSET};
}
}  // namespace

TForm1::TForm1(stroke::BlockAllocator& allocator) : TForm(828, 617), allocator_(allocator) {
  SetName("Form1");
  SetPosition(278, 125);
  SetBorderIcons(tk::biSystemMenu | tk::biMinimize);
  SetBorderStyle(tk::bsSingle);
  SetCaption(FH_TR("form", "freehand drawing"));
  SetColor(gfx::clBtnFace);
  Font() = {"MS Sans Serif", -11, gfx::clWindowText, 0, tk::DEFAULT_CHARSET};
  OnCreate = tk::Bind(this, &TForm1::FormCreate);
  OnDestroy = tk::Bind(this, &TForm1::FormDestroy);
  OnPaint = tk::Bind(this, &TForm1::FormPaint);
  OnKeyDown = tk::Bind(this, &TForm1::FormKeyDown);
  OnCloseQuery = tk::Bind(this, &TForm1::FormCloseQuery);
  OnDropFiles = tk::Bind(this, &TForm1::FormDropFiles);
  OnPress = tk::Bind(this, &TForm1::FormPress);
  OnModalBegin = tk::Bind(this, &TForm1::FormModalBegin);
  // The controls come first because CreateMainMenu reads the colour picker's cells to build the
  // Colour submenu.
  CreateControls();
  CreateMainMenu();
}

void TForm1::CreateControls() {
  PaintBox1 = &Add<tk::TPaintBox>("PaintBox1");
  // The lowest button ends at 72 + 25 = 97, which leaves 7 above the board at 104.
  PaintBox1->SetBounds(16, 104, BoardWidth, BoardHeight);
  PaintBox1->OnMouseDown = tk::Bind(this, &TForm1::PaintBox1MouseDown);
  PaintBox1->OnMouseMove = tk::Bind(this, &TForm1::PaintBox1MouseMove);
  PaintBox1->OnMouseUp = tk::Bind(this, &TForm1::PaintBox1MouseUp);
  PaintBox1->OnPaint = tk::Bind(this, &TForm1::PaintBox1Paint);
  PaintBox1->SetAccessibleName(FH_TR("form", "drawing board"));
  // Built in order of need: the board draws on the paint box, files_ keeps references to the board
  // and this form, and playback_ is given the board, the box and the form. Moving one up would
  // dereference a pointer not yet set.
  board_ = std::make_unique<DrawingBoard>(*PaintBox1, tk::Bind(this, &TForm1::ShowMessage), allocator_);
  files_ = std::make_unique<DrawingFiles>(*board_, *this);
  // Set only after files_ exists, so no record change can reach the handler through this event
  // before then.
  board_->OnRecordChange = tk::Bind(this, &TForm1::BoardRecordChange);
  playback_ = std::make_unique<BoardPlayback>(*board_, *PaintBox1, *this);
  playback_->OnEnd = tk::Bind(this, &TForm1::BoardPlaybackEnd);

  Label1 = &Add<tk::TLabel>("Label1");
  Label1->SetBounds(400, 8, 44, 13);
  Label1->SetCaption(FH_TR("form", "pencolor "));

  Label2 = &Add<tk::TLabel>("Label2");
  Label2->SetBounds(136, 16, 46, 13);
  Label2->SetCaption(FH_TR("form", "pen width"));

  // Each row holds the address of a form field, which the loop fills with the button it makes, and
  // the member function its click runs. Tops 32 apart with a height of 25 leave gaps of 7.
  const struct {
    tk::TBitBtn** field;
    const char* name;
    int top;
    text::Marked caption;
    gfx::TColor color;
    void (TForm1::*click)(TObject*);
  } buttons[] = {
      {&BitBtn1, "BitBtn1", 8, FH_TR("form", "clear"), gfx::clRed, &TForm1::BitBtn1Click},
      {&BitBtn2, "BitBtn2", 40, FH_TR("form", "backspace"), gfx::clWindowText, &TForm1::BitBtn2Click},
      {&BitBtn3, "BitBtn3", 72, FH_TR("form", "repaint"), gfx::clGreen, &TForm1::BitBtn3Click},
  };
  // The buttons take 0, 1 and 2; the pen width buttons then have 3 and the colour picker 4,
  // although the picker is created first. A fourth row here would also take 3, so those two
  // numbers would have to move up.
  int tabOrder = 0;
  for (const auto& b : buttons) {
    tk::TBitBtn& btn = Add<tk::TBitBtn>(b.name);
    btn.SetBounds(24, b.top, 81, 25);
    btn.SetCaption(b.caption);
    btn.SetFont(ButtonFont(b.color));
    btn.SetTabOrder(tabOrder++);
    btn.OnClick = tk::Bind(this, b.click);
    *b.field = &btn;
  }

  qel7ColorPicker1 = &Add<controls::Tqel7ColorPicker>("qel7ColorPicker1");
  qel7ColorPicker1->SetBounds(400, 24, 249, 69);
  qel7ColorPicker1->OnSelect = tk::Bind(this, &TForm1::qel7ColorPicker1Select);
  qel7ColorPicker1->Setdirection(controls::cbHor);
  // The menu copies the cells' colours once, when it is built, and later pairs item k with cell k.
  // Whatever changes the set or order of cells therefore belongs before CreateMainMenu.
  qel7ColorPicker1->Setcolordepth(controls::cb64);
  qel7ColorPicker1->SetCsquare(15);
  qel7ColorPicker1->Setborder(4);
  qel7ColorPicker1->Setborderlight(16777215);
  qel7ColorPicker1->Setborderdark(0);
  qel7ColorPicker1->SetTabStop(true);
  qel7ColorPicker1->SetTabOrder(4);

  QelArrayBtn1 = &Add<controls::TQelArrayBtn>("QelArrayBtn1");
  // The sizes fit together: 5 columns of 50 with no spacing or border fill the width of 250, and
  // one row of 40 fills the height. Changing one means changing the others.
  QelArrayBtn1->SetBounds(136, 40, 250, 40);
  QelArrayBtn1->SetBorder(0);
  QelArrayBtn1->SetBtnHeight(40);
  QelArrayBtn1->SetBtnSpacing(0);
  QelArrayBtn1->SetBtnShape(controls::bs3D);
  QelArrayBtn1->SetBtnWidth(50);
  QelArrayBtn1->SetBtnEdge(1);
  QelArrayBtn1->SetColumns(5);
  QelArrayBtn1->onBtnChange = tk::Bind(this, &TForm1::QelArrayBtn1BtnChange);
  QelArrayBtn1->onBtnPaint = tk::Bind(this, &TForm1::QelArrayBtn1BtnPaint);
  QelArrayBtn1->SetRows(1);
  QelArrayBtn1->SetTabStop(true);
  QelArrayBtn1->SetTabOrder(3);
  constexpr text::Marked kWidthNames[] = {FH_TR("form", "pen width 1"), FH_TR("form", "pen width 2"),
                                          FH_TR("form", "pen width 3"), FH_TR("form", "pen width 4"),
                                          FH_TR("form", "pen width 5")};
  // Button i stands for pen width i + 1, so button 0 is named "pen width 1". Pen1Click relies on
  // the same order and count when it checks the menu's five width items against these buttons.
  for (std::uint8_t i = 0; i < 5; ++i) QelArrayBtn1->SetBtnName(i, kWidthNames[i]);
}

}  // namespace window
