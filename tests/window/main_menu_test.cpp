// The main window's menu bar: what each menu holds, and that its items act
// through the same handlers as the buttons, controls and keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "tests/support/english.h"
#include "tests/window/board_fixture.h"

namespace {

class MainMenu : public BoardTest {
 protected:
  tk::TMenuItem& Menu(int i) { return *form.Menu()->Items().Items().at(i); }
  // Item `caption` of menu `menu`, after the menu's opening handler ran.
  tk::TMenuItem& Item(tk::TMenuItem& menu, const std::string& caption) {
    form.MenuOpening(menu);
    for (const auto& item : menu.Items())
      if (item->Caption().English() == caption) return *item;
    throw std::runtime_error("no item " + caption + " in " + menu.Caption().English());
  }
};

// Each menu's items as they read: "-" a separator, "..." for a submenu; each
// caption but a separator's marks a mnemonic, and each key shown is its action's.
TEST_F(MainMenu, ItemsMnemonicsAndKeys) {
  const struct {
    const char* menu;
    std::vector<std::pair<std::string, std::string>> items;
  } expected[] = {
      {"&File",
       {{"&New", "Ctrl+N"}, {"&Open…", "Ctrl+O"}, {"Open &Recent", "..."}, {"-", ""}, {"&Save", "Ctrl+S"},
        {"Save &As…", "Ctrl+Shift+S"}, {"&Export…", "Ctrl+E"}, {"Export Ani&mation…", ""},
        {"&Print…", "Ctrl+P"}, {"-", ""}, {"&Quit", "Ctrl+Q"}}},
      {"&Edit",
       {{"&Take Back", "Ctrl+Z"}, {"&Bring Back", "Ctrl+Shift+Z"}, {"-", ""}, {"&Copy Image", "Ctrl+C"},
        {"C&lear Board", ""}, {"&Repaint", "F5"}, {"-", ""}, {"&Play Back", "F6"}, {"Playback &Speed", "..."}}},
      {"&View", {{"&Smooth Ink", ""}}},
      {"&Pen",
       {{"Width &1", "Ctrl+1"}, {"Width &2", "Ctrl+2"}, {"Width &3", "Ctrl+3"}, {"Width &4", "Ctrl+4"},
        {"Width &5", "Ctrl+5"}, {"-", ""}, {"&Colour", "..."}}},
      {"&Help", {{"&Keyboard Shortcuts", "F1"}, {"&About freehand", ""}}},
  };
  ASSERT_EQ(form.Menu()->Items().Items().size(), std::size(expected));
  for (int m = 0; m < static_cast<int>(std::size(expected)); ++m) {
    SCOPED_TRACE(expected[m].menu);
    tk::TMenuItem& menu = Menu(m);
    EXPECT_EQ(menu.Caption().English(), expected[m].menu);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& item : menu.Items())
      got.emplace_back(item->Caption().English(), item->Items().empty() ? item->ShortCut() : "...");
    EXPECT_EQ(got, expected[m].items);
  }
}

// The Colour submenu: one item per cell in cell order, each named for its
// colour with a swatch of it; the picked colour is the checked one.
TEST_F(MainMenu, ColoursAreTheGridsCellsWithTheirNames) {
  tk::TMenuItem& colour = Item(Menu(3), "&Colour");
  form.MenuOpening(colour);
  ASSERT_EQ(colour.Items().size(), 64u);
  const struct {
    int cell;
    const char* caption;
    gfx::TColor swatch;
  } cells[] = {{0, "&black", 0x000000}, {3, "&bright red", 0x0000FF}, {57, "&light sky blue", 0xFFD070},
               {63, "&white", 0xFFFFFF}};
  for (const auto& c : cells) {
    EXPECT_EQ(colour.Items()[c.cell]->Caption().English(), c.caption);
    EXPECT_EQ(colour.Items()[c.cell]->Swatch(), c.swatch);
  }
  int checked = -1;
  for (int k = 0; k < 64; ++k)
    if (colour.Items()[k]->Checked()) checked = checked == -1 ? k : 99;
  EXPECT_EQ(checked, 0) << "black alone, the starting pen";

  form.MenuClick(*colour.Items()[57]);
  EXPECT_EQ(form.Board().PenColor(), 0xFFD070u);
  EXPECT_EQ(form.qel7ColorPicker1->SelColor(), 0xFFD070);
  form.MenuOpening(colour);
  EXPECT_TRUE(colour.Items()[57]->Checked());
  EXPECT_FALSE(colour.Items()[0]->Checked());
}

// A width item presses that width button, as Ctrl+digit does; the Pen menu
// checks the pressed one however it was pressed.
TEST_F(MainMenu, WidthsPressTheirButtons) {
  tk::TMenuItem& pen = Menu(3);
  const auto checked = [&] {
    form.MenuOpening(pen);
    std::string s;
    for (int i = 0; i < 5; ++i) s += pen.Items()[i]->Checked() ? 'x' : '.';
    return s;
  };
  EXPECT_EQ(checked(), ".x...");
  form.MenuClick(Item(pen, "Width &4"));
  EXPECT_EQ(form.Board().PenWidth(), 4);
  EXPECT_EQ(form.QelArrayBtn1->GetBtnStatus(3), controls::stDown);
  EXPECT_EQ(form.QelArrayBtn1->GetBtnStatus(1), controls::stFlat);
  EXPECT_EQ(checked(), "...x.");
  EXPECT_TRUE(form.KeyDown('1', tk::ssCtrl));
  EXPECT_EQ(form.Board().PenWidth(), 1);
  EXPECT_EQ(checked(), "x....");
}

// Take Back and Bring Back are enabled only when they can act; both do what
// the "backspace" button and the redo key do.
TEST_F(MainMenu, TakeBackAndBringBackFollowTheRecord) {
  tk::TMenuItem& edit = Menu(1);
  const auto enabled = [&] {
    form.MenuOpening(edit);
    return std::string(form.TakeBack1->Enabled() ? "T" : "-") + (form.BringBack1->Enabled() ? "B" : "-");
  };
  EXPECT_EQ(enabled(), "--");
  Drag(10, 20, 60, 20);
  Drag(10, 40, 60, 40);
  EXPECT_EQ(enabled(), "T-");
  form.MenuClick(*form.TakeBack1);
  EXPECT_EQ(form.Strokes().StrokeCount(), 1);
  EXPECT_EQ(enabled(), "TB");
  form.MenuClick(*form.TakeBack1);
  EXPECT_EQ(enabled(), "-B");
  form.MenuClick(*form.BringBack1);
  EXPECT_EQ(form.Strokes().StrokeCount(), 1);
  EXPECT_EQ(enabled(), "TB");
  // A stroke's first step leaves nothing to bring back; the menu opening ends
  // the stroke, as it takes the button's release.
  Down(10, 80, tk::mbRight);
  Move(30, 80);
  EXPECT_EQ(enabled(), "T-");
  EXPECT_FALSE(form.Board().Drawing());
  Up(30, 80, tk::mbRight);
}

// Opening a menu in the middle of a left drag ends the stroke there, as a
// lost release does: the open menu takes the mouse.
TEST_F(MainMenu, OpeningAMenuEndsALeftDrag) {
  Down(10, 10);
  Move(50, 10);
  ASSERT_TRUE(form.Dragging());
  form.MenuOpening(Menu(0));
  EXPECT_FALSE(form.Dragging());
  EXPECT_FALSE(form.Board().Drawing());
  Move(90, 10);
  EXPECT_EQ(form.Board().PrevPoint().x, 50) << "no step recorded after the menu opened";
}

// Clear Board and Repaint act as their buttons: clear wipes the board's
// pixels and keeps the record, repaint draws it again.
TEST_F(MainMenu, ClearAndRepaintAsTheButtons) {
  Drag(10, 20, 60, 20);
  ASSERT_EQ(form.Surface().PixelAt(16 + 30, 104 + 20), gfx::clBlack);
  form.MenuClick(Item(Menu(1), "C&lear Board"));
  EXPECT_NE(form.Surface().PixelAt(16 + 30, 104 + 20), gfx::clBlack);
  EXPECT_EQ(form.Strokes().StrokeCount(), 1);
  form.MenuClick(Item(Menu(1), "&Repaint"));
  EXPECT_EQ(form.Surface().PixelAt(16 + 30, 104 + 20), gfx::clBlack);
}

// Help's items: the list of keys (F1's box) and the About box with the
// version, the licence and where the documentation is.
TEST_F(MainMenu, HelpShowsTheKeysAndAbout) {
  form.MenuClick(Item(Menu(4), "&Keyboard Shortcuts"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].English().find("Ctrl+4: pen width 4\n"), std::string::npos) << host.messages[0];
  form.MenuClick(Item(Menu(4), "&About freehand"));
  ASSERT_EQ(host.messages.size(), 2u);
  for (const char* part : {"freehand 1.0\n", "MIT licence", "man freehand", "/share/doc/freehand"})
    EXPECT_NE(host.messages[1].English().find(part), std::string::npos) << part << " in " << host.messages[1];
}

// Open Recent lists the drawings saved or opened, newest first and numbered;
// an item opens its drawing, and "Clear list" empties the list, after which
// the File menu shows Open Recent disabled.
TEST_F(MainMenu, OpenRecentListsOpensAndClears) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("main_menu_test." + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string a = (dir / "a.freehand").string(), b = (dir / "b&c.freehand").string();
  std::map<std::string, std::vector<std::string>> settings;
  std::string answer;  // what the file dialog returns
  window::DesktopServices s;
  s.recall = [&](const std::string& key) { return settings[key]; };
  s.remember = [&](const std::string& key, const std::vector<std::string>& v) { settings[key] = v; };
  s.askFileName = [&](window::FileKind, bool, const std::string&) { return answer; };
  s.writeFile = [](const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out.flush() ? text::Message() : text::Message::Verbatim("not written");
  };
  form.Files().SetServices(s);

  tk::TMenuItem& file = Menu(0);
  form.MenuOpening(file);
  EXPECT_FALSE(form.OpenRecent1->Enabled());
  Drag(10, 20, 60, 20);
  answer = a;
  ASSERT_TRUE(form.Files().SaveAs());
  Drag(10, 40, 60, 40);
  answer = b;
  ASSERT_TRUE(form.Files().SaveAs());

  form.MenuOpening(file);
  EXPECT_TRUE(form.OpenRecent1->Enabled());
  form.MenuOpening(*form.OpenRecent1);
  std::vector<std::string> captions;
  for (const auto& item : form.OpenRecent1->Items()) captions.push_back(item->Caption().English());
  EXPECT_EQ(captions, (std::vector<std::string>{"&1  " + (dir / "b&&c.freehand").string(),
                                                "&2  " + a, "-", "&Clear list"}));

  form.MenuClick(*form.OpenRecent1->Items()[1]);
  EXPECT_EQ(form.Strokes().StrokeCount(), 1) << "a.freehand holds the first stroke only";
  EXPECT_NE(form.Caption().English().find("a.freehand"), std::string::npos) << form.Caption().English();

  form.MenuOpening(*form.OpenRecent1);
  EXPECT_EQ(form.OpenRecent1->Items()[0]->Caption().English(), "&1  " + a) << "opened last, now first";
  form.MenuClick(*form.OpenRecent1->Items().back());
  form.MenuOpening(file);
  EXPECT_FALSE(form.OpenRecent1->Enabled());
  std::filesystem::remove_all(dir);
}

}  // namespace
