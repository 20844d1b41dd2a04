// Playing back in the real program: mid-way the board shows part of the
// drawing and nothing else, the end is what "repaint" shows, and Escape or a
// press stops it at once on the whole drawing. Playing changes neither the
// record (saved again, byte for byte), nor the caption's mark, nor the
// journal of unsaved work on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "tests/e2e/freehand_session.h"
#include "tests/e2e/journal_model.h"
#include "tests/e2e/known_strokes.h"

namespace e2e {
namespace {

constexpr char kMarked[] = "*a.freehand - freehand drawing";

// Two strokes of 1300 steps in all: about four seconds at the normal pace.
// Axis runs meet only diagonals, so no corner folds.
const std::vector<std::vector<Point>> kDrags = {{{100, 100}, {600, 100}, {700, 200}, {700, 400}},
                                               {{100, 450}, {300, 250}, {600, 250}}};

std::vector<std::uint32_t> BoardOf(const FreehandSession& app) {
  const Screen s = Screen::Capture();
  std::vector<std::uint32_t> out;
  for (int y = 0; y < BoardInk::kHeight; ++y)
    for (int x = 0; x < BoardInk::kWidth; ++x) out.push_back(app.BoardPixel(s, x, y));
  return out;
}

int Ink(const std::vector<std::uint32_t>& board) {
  return static_cast<int>(std::count_if(board.begin(), board.end(), [](std::uint32_t p) { return p != kBoardColour; }));
}

// Waits up to `ms` for the board to be `want`; true when it was.
bool AwaitBoardOf(const FreehandSession& app, const std::vector<std::uint32_t>& want, int ms) {
  for (int waited = 0; waited <= ms; waited += 100, Sleep(100))
    if (BoardOf(app) == want) return true;
  return false;
}

struct FileStamp {
  ino_t inode = 0;
  std::int64_t mtimeNs = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {st.st_ino, std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec};
}

TEST(Playback, PartWayAPrefixAtTheEndTheRepaintAndStopsLeaveEverythingAsItWas) {
  char dir[] = "/tmp/freehand-e2e-play-XXXXXX";
  const std::string folder = mkdtemp(dir);
  StateHome state;
  FreehandSession app({}, "freehand drawing", &state);

  // The first stroke saved as a.freehand, the second unsaved: marked, journaled.
  app.Drag(1, kDrags[0]);
  app.Key("ctrl+s");
  ASSERT_TRUE(app.AwaitWindow("save drawing"));
  app.Type(folder + "/a.freehand");
  app.Key("Return");
  ASSERT_TRUE(app.AwaitWindow("a.freehand - freehand drawing"));
  app.Drag(1, kDrags[1]);
  ASSERT_TRUE(app.AwaitWindow(kMarked));
  std::vector<StoredCodes> codes;
  for (const auto& d : kDrags) codes.push_back(CodesOf(KnownStroke{kInk, 2, Walk(d)}));
  std::string journal;
  for (int i = 0; i < 100 && journal.empty(); ++i, Sleep(50))
    for (const std::string& j : JournalsIn(state.JournalDir()))
      if (ReadJournal(j).strokes == codes) journal = j;
  ASSERT_NE(journal, "") << "no journal of the whole drawing";
  const FileStamp stamp = StampOf(journal);

  app.Key("F5");
  Sleep(300);
  const std::vector<std::uint32_t> whole = BoardOf(app);
  ASSERT_GT(Ink(whole), 0);

  // Part way: less ink than the whole drawing, and only ink the whole drawing has there.
  app.Key("F6");
  Sleep(1000);
  const std::vector<std::uint32_t> part = BoardOf(app);
  EXPECT_GT(Ink(part), 0) << "nothing played after a second";
  EXPECT_LT(Ink(part), Ink(whole)) << "all played after a second";
  int foreign = 0;
  for (std::size_t i = 0; i < part.size(); ++i)
    if (part[i] != kBoardColour && part[i] != whole[i]) ++foreign;
  EXPECT_EQ(foreign, 0) << "pixels the whole drawing does not have";
  EXPECT_TRUE(AwaitBoardOf(app, whole, 15000)) << "the end is not what repaint shows";

  // Escape, a press and a drag on the board, a click on "clear" and any other key each stop it on the
  // whole drawing, and do nothing else.
  const struct {
    const char* stop;
    std::function<void()> act;
  } stops[] = {
      {"Escape", [&] { app.Key("Escape"); }},
      {"a drag on the board", [&] { app.Drag(1, {{200, 300}, {260, 300}, {260, 350}}); }},
      {"a click on clear", [&] { app.Click(Button::kClear); }},
      // Any other key, through X and Qt's shortcut check (the focused button is
      // tests/shell/key_input_test.cpp's: under Xvfb with no window manager Qt may hold no focus).
      {"Space", [&] { app.Key("space"); }},
      {"Return", [&] { app.Key("Return"); }},
      {"a", [&] { app.Key("a"); }},
      // A combination: the modifier's own press stops it, and its key then
      // takes nothing back, starts no new drawing, changes no pen, opens no menu.
      {"Ctrl+Z", [&] { app.Key("ctrl+z"); }},
      {"Ctrl+N", [&] { app.Key("ctrl+n"); }},
      {"Ctrl+3", [&] { app.Key("ctrl+3"); }},
      {"Alt+F", [&] { app.Key("alt+f"); }},
      {"the back button", [&] { app.Xdo("click 8"); }},
      {"the forward button", [&] { app.Xdo("click 9"); }},
  };
  for (const auto& s : stops) {
    SCOPED_TRACE(s.stop);
    app.Key("F6");
    Sleep(600);
    ASSERT_NE(BoardOf(app), whole) << "not playing";
    s.act();
    EXPECT_TRUE(AwaitBoardOf(app, whole, 1000)) << "not stopped on the whole drawing";
    Sleep(500);
    EXPECT_TRUE(BoardOf(app) == whole) << "something drew after the stop";
  }

  EXPECT_TRUE(app.AwaitWindow(kMarked)) << "the caption's mark changed";
  EXPECT_EQ(StampOf(journal), stamp) << "the journal was written again";
  app.Key("ctrl+shift+s");
  ASSERT_TRUE(app.AwaitWindow("save drawing"));
  app.Type(folder + "/b.freehand");
  app.Key("Return");
  ASSERT_TRUE(app.AwaitWindow("b.freehand - freehand drawing"));
  EXPECT_EQ(ReadBytes(folder + "/b.freehand"), DrawingBytes(codes)) << "the record changed";
  app.Drag(1, {{50, 20}, {150, 20}});  // in the pen the drawing was made with: 2 wide, rows 19 and 20
  Sleep(300);
  const Screen s = Screen::Capture();
  EXPECT_EQ(Hex(app.BoardPixel(s, 100, 18)), Hex(kBoardColour)) << "the pen changed";
  EXPECT_EQ(Hex(app.BoardPixel(s, 100, 19)), Hex(kInk));
  EXPECT_EQ(Hex(app.BoardPixel(s, 100, 20)), Hex(kInk));
  EXPECT_EQ(Hex(app.BoardPixel(s, 100, 21)), Hex(kBoardColour)) << "the pen changed";
  app.Close();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace e2e
