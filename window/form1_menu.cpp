// The main window's menu bar and the handlers that keep its items up to date.
// Its captions are in context "menu".
#include <freehand_identity.h>

#include <string>

#include "controls/color_names.h"
#include "fs/display_name.h"
#include "toolkit/bind.h"
#include "window/smooth_ink.h"
#include "window/unit1.h"

namespace window {

using fs::DisplayName;

namespace {

// A caption that shows `text` as it is: '&' would mark a mnemonic.
std::string Literal(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') out += '&';
    out += c;
  }
  return out;
}

}  // namespace

void TForm1::CreateMainMenu() {
  MainMenu1 = &CreateMenu("MainMenu1");
  tk::TMenuItem& bar = MainMenu1->Items();
  // A command item doing what `action`'s key does, showing that key.
  const auto command = [this](tk::TMenuItem& menu, text::Marked caption, KeyAction action) -> tk::TMenuItem& {
    return menu.Add(caption, ShortCutOf(action), [this, action](TObject*) { Do(action); });
  };

  tk::TMenuItem& file = bar.Add(FH_TR("menu", "&File"), "", tk::Bind(this, &TForm1::File1Click));
  command(file, FH_TR("menu", "&New"), KeyAction::kNew);
  command(file, FH_TR("menu", "&Open…"), KeyAction::kOpen);
  OpenRecent1 = &file.Add(FH_TR("menu", "Open &Recent"), "", tk::Bind(this, &TForm1::OpenRecent1Click));
  OpenRecent1->AddLine();  // a submenu from the start; its items come as it opens
  file.AddLine();
  command(file, FH_TR("menu", "&Save"), KeyAction::kSave);
  command(file, FH_TR("menu", "Save &As…"), KeyAction::kSaveAs);
  command(file, FH_TR("menu", "&Export…"), KeyAction::kExport);
  file.Add(FH_TR("menu", "Export Ani&mation…"), "", [this](TObject*) { files_->ExportAnimation(); });
  command(file, FH_TR("menu", "&Print…"), KeyAction::kPrint);
  file.AddLine();
  command(file, FH_TR("menu", "&Quit"), KeyAction::kQuit);

  tk::TMenuItem& edit = bar.Add(FH_TR("menu", "&Edit"), "", tk::Bind(this, &TForm1::Edit1Click));
  TakeBack1 = &command(edit, FH_TR("menu", "&Take Back"), KeyAction::kBackspace);
  BringBack1 = &command(edit, FH_TR("menu", "&Bring Back"), KeyAction::kRedo);
  edit.AddLine();
  command(edit, FH_TR("menu", "&Copy Image"), KeyAction::kCopy);
  edit.Add(FH_TR("menu", "C&lear Board"), "", [this](TObject*) { BitBtn1Click(BitBtn1); });
  command(edit, FH_TR("menu", "&Repaint"), KeyAction::kRepaint);
  AddPlaybackItems(edit);

  tk::TMenuItem& view = bar.Add(FH_TR("menu", "&View"), "", tk::Bind(this, &TForm1::View1Click));
  SmoothInk1 = &view.Add(FH_TR("menu", "&Smooth Ink"), "", tk::Bind(this, &TForm1::SmoothInk1Click));
  SmoothInk1->SetCheckable(true);

  Pen1 = &bar.Add(FH_TR("menu", "&Pen"), "", tk::Bind(this, &TForm1::Pen1Click));
  tk::TMenuItem& pen = *Pen1;
  constexpr text::Marked kWidths[] = {FH_TR("menu", "Width &1"), FH_TR("menu", "Width &2"), FH_TR("menu", "Width &3"),
                                       FH_TR("menu", "Width &4"), FH_TR("menu", "Width &5")};
  for (int w = 1; w <= 5; ++w) {
    const auto action = static_cast<KeyAction>(static_cast<int>(KeyAction::kWidth1) + w - 1);
    command(pen, kWidths[w - 1], action).SetRadioItem(true);
  }
  pen.AddLine();
  Colour1 = &pen.Add(FH_TR("menu", "&Colour"), "", tk::Bind(this, &TForm1::Colour1Click));
  for (int k = 0; k < qel7ColorPicker1->CellCount(); ++k) {
    const std::int32_t color = qel7ColorPicker1->CellColor(k);
    //: A colour's name (%1) as a menu item: its mnemonic (&) on the name's first letter.
    tk::TMenuItem& item = Colour1->Add(text::Message(FH_TR("menu", "&%1")).Arg(controls::ColorName(color)), "",
                                       [this, k](TObject*) { qel7ColorPicker1->ClickItem(k); });
    item.SetSwatch(static_cast<gfx::TColor>(color));
    item.SetRadioItem(true);
  }

  tk::TMenuItem& help = bar.Add(FH_TR("menu", "&Help"));
  command(help, FH_TR("menu", "&Keyboard Shortcuts"), KeyAction::kKeys);
  help.Add(FH_TR("menu", "&About freehand"), "", tk::Bind(this, &TForm1::About1Click));
}

void TForm1::File1Click(TObject*) { OpenRecent1->SetEnabled(!files_->RecentDrawings().empty()); }

void TForm1::Edit1Click(TObject*) {
  TakeBack1->SetEnabled(Strokes().StrokeCount() > 0);
  BringBack1->SetEnabled(board_->CanBringBack());
  PlayBack1->SetEnabled(!board_->Drawing() && Strokes().StrokeCount() > 0);  // a finished stroke holds a step
}

void TForm1::View1Click(TObject*) { SmoothInk1->SetChecked(board_->View().Smooth()); }

// The board shows itself again in the other view: the record, or during a
// playback the record cut where it has got to, as a repaint would.
void TForm1::SmoothInk1Click(TObject*) {
  board_->View().SetSmooth(!board_->View().Smooth());
  RememberSmoothInk(files_->Services(), board_->View().Smooth());
  PaintBox1->Invalidate();
}

void TForm1::RecallView() { board_->View().SetSmooth(RecallSmoothInk(files_->Services())); }

void TForm1::Pen1Click(TObject*) {
  const auto& items = Pen1->Items();
  for (std::uint8_t i = 0; i < 5; ++i) items[i]->SetChecked(QelArrayBtn1->GetBtnStatus(i) == controls::stDown);
}

void TForm1::Colour1Click(TObject*) {
  const auto& items = Colour1->Items();
  for (int k = 0; k < static_cast<int>(items.size()); ++k)
    items[k]->SetChecked(qel7ColorPicker1->CellColor(k) == qel7ColorPicker1->SelColor());
}

void TForm1::OpenRecent1Click(TObject*) {
  OpenRecent1->Clear();
  int n = 0;
  for (const std::string& path : files_->RecentDrawings()) {
    ++n;
    const std::string number = n < 10 ? "&" + std::to_string(n) : "1&0";
    OpenRecent1->Add(text::Message::Verbatim(number + "  " + Literal(DisplayName(path))), "",
                     [this, path](TObject*) { files_->OpenRecent(path); });
  }
  if (n > 0) OpenRecent1->AddLine();
  tk::TMenuItem& clear =
      OpenRecent1->Add(FH_TR("menu", "&Clear list"), "", [this](TObject*) { files_->ClearRecent(); });
  clear.SetEnabled(n > 0);
}

// The documentation's folder has a line of its own: a path broken across lines is hard to read or copy.
// Its texts are in context "about".
void TForm1::About1Click(TObject*) {
  using text::Message;
  const Message about = Message::Lines({
      Message::Verbatim(std::string("freehand ") + identity::kVersion),
      Message(),
      FH_TR("about", "A drawing board that keeps each stroke as a chain of steps."),
      FH_TR("about", "Free software under the MIT licence."),
      Message(),
      FH_TR("about", "Documentation: the manual page (man freehand) and the folder"),
      Message::Verbatim(identity::kDocDir),
  });
  ShowMessage(about);
}

}  // namespace window
