// Unsaved work kept in the journal and offered back: recovered or discarded,
// named drawings saved back to their file, several instances at once, damaged
// journals, a state folder that cannot be written, the quit signals; and what
// a box shown in the middle of a drag does to the stroke.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/e2e/freehand_session.h"
#include "tests/e2e/journal_model.h"
#include "tests/e2e/unsaved_drawing.h"

namespace e2e {
namespace {

namespace stdfs = std::filesystem;

constexpr int kEndMs = 20000;  // longest wait for the program to end

// The board's pixels as the screen shows them.
std::vector<std::uint32_t> BoardPixels(const FreehandSession& app) {
  const Screen s = Screen::Capture();
  std::vector<std::uint32_t> out;
  for (int y = 0; y < BoardInk::kHeight; ++y)
    for (int x = 0; x < BoardInk::kWidth; ++x) out.push_back(app.BoardPixel(s, x, y));
  return out;
}

// A window manager's close: the "save changes?" question is asked; Escape
// keeps the program running.
void ExpectCloseQuestion(FreehandSession& app) {
  CloseWindow(app.WindowId());
  ASSERT_TRUE(app.AwaitMessageBox(true)) << "closing asked nothing";
  ASSERT_TRUE(app.AnswerMessageBox("Escape"));
  EXPECT_TRUE(app.Running()) << "Escape on the question ended the program";
}

// Closes a program that has nothing unsaved: it ends at once, asking nothing.
void ExpectQuietClose(FreehandSession& app) {
  CloseWindow(app.WindowId());
  EXPECT_EQ(app.AwaitEnd(kEndMs), 0) << "closing with nothing unsaved";
}

const Drawing kTwoStrokes{{{{100, 100}, {300, 100}, {300, 300}}, {{500, 50}, {450, 100}, {700, 100}}}};

// Draws kTwoStrokes in a plain start on `state`, then kills it; the board's
// pixels just before the kill.
std::vector<std::uint32_t> DrawAndKill(const StateHome& state) {
  FreehandSession app({}, "freehand drawing", &state);
  Draw(app, kTwoStrokes);
  const std::vector<std::uint32_t> shown = BoardPixels(app);
  EXPECT_EQ(AwaitJournals(state.JournalDir(), 1).size(), 1u) << "no journal of the drawing";
  app.Kill();
  return shown;
}

TEST(Recovery, DiscardedTheDrawingIsGoneForGood) {
  StateHome state;
  DrawAndKill(state);
  {
    FreehandSession app({}, "freehand drawing", &state);
    ASSERT_TRUE(app.AwaitMessageBox(true)) << "the drawing was not offered";
    ASSERT_TRUE(app.AnswerMessageBox("alt+d")) << "Alt+D (Discard) left the offer open";
    EXPECT_EQ(app.AwaitBoard(BoardInk{}), "") << "the board after Discard";
    EXPECT_EQ(Journals(AwaitJournals(state.JournalDir(), 0)), Journals({}));
    ExpectQuietClose(app);
  }
  FreehandSession again({}, "freehand drawing", &state);
  EXPECT_FALSE(again.AwaitMessageBox(true)) << "something was offered after Discard";
  ExpectQuietClose(again);
  EXPECT_TRUE(stdfs::is_empty(state.JournalDir()));
}

TEST(Recovery, RecoveredTheDrawingShowsAsItWasAndCountsAsChanged) {
  StateHome state;
  const std::vector<std::uint32_t> before = DrawAndKill(state);
  const std::vector<std::string> left = JournalsIn(state.JournalDir());
  FreehandSession app({}, "freehand drawing", &state);
  ASSERT_TRUE(app.AwaitMessageBox(true)) << "the drawing was not offered";
  ASSERT_TRUE(app.AnswerMessageBox("Return")) << "Return (Recover) left the offer open";
  ASSERT_EQ(app.AwaitBoard(kTwoStrokes.Ink()), "") << "the recovered board";
  EXPECT_TRUE(BoardPixels(app) == before) << "the board differs from the one killed";

  const std::vector<std::string> now = AwaitJournals(state.JournalDir(), 1, left);
  ASSERT_EQ(now.size(), 1u) << Journals(now);
  const JournalRead own = ReadJournal(now[0]);
  EXPECT_EQ(own.error, "");
  EXPECT_TRUE(own.strokes == kTwoStrokes.Codes()) << Describe(own.strokes);

  ExpectCloseQuestion(app);
  EXPECT_EQ(app.Close(), 0);  // Discard
  EXPECT_TRUE(stdfs::is_empty(state.JournalDir())) << "a clean end leaves nothing behind";
}

// A drawing that belongs to a file comes back belonging to it, and Ctrl+S
// saves it straight there.
TEST(Recovery, ANamedDrawingRecoveredIsSavedBackToItsFile) {
  StateHome state;
  char dir[] = "/tmp/freehand-e2e-named-XXXXXX";
  const std::string folder = mkdtemp(dir), path = folder + "/x.freehand";
  const Drawing saved{{kTwoStrokes.drags[0]}}, added{kTwoStrokes.drags};
  WriteBytes(path, DrawingBytes(saved.Codes()));
  const std::string named = "x.freehand - freehand drawing", changed = "*" + named;
  {
    FreehandSession app({path}, named, &state);
    ASSERT_EQ(app.AwaitBoard(saved.Ink()), "") << "the file as opened";
    app.Drag(1, kTwoStrokes.drags[1]);
    ASSERT_EQ(app.AwaitBoard(added.Ink()), "");
    ASSERT_TRUE(app.AwaitWindow(changed)) << "no unsaved mark after a stroke";
    ASSERT_EQ(AwaitJournals(state.JournalDir(), 1).size(), 1u);
    app.Kill();
  }
  const std::vector<std::string> left = JournalsIn(state.JournalDir());
  FreehandSession app({}, "freehand drawing", &state);
  ASSERT_TRUE(app.AwaitMessageBox(true)) << "the drawing was not offered";
  ASSERT_TRUE(app.AnswerMessageBox("Return"));
  EXPECT_TRUE(app.AwaitWindow(changed)) << "the caption of the recovered drawing";
  EXPECT_EQ(app.AwaitBoard(added.Ink()), "");
  const std::vector<std::string> now = AwaitJournals(state.JournalDir(), 1, left);
  ASSERT_EQ(now.size(), 1u) << Journals(now);
  const JournalRead own = ReadJournal(now[0]);
  EXPECT_EQ(own.file, path);
  EXPECT_TRUE(own.differs);
  EXPECT_TRUE(own.strokes == added.Codes()) << Describe(own.strokes);

  app.Key("ctrl+s");
  EXPECT_TRUE(app.AwaitWindow(named)) << "the caption after Ctrl+S";
  EXPECT_TRUE(ReadBytes(path) == DrawingBytes(added.Codes())) << "the file after Ctrl+S";
  EXPECT_EQ(Journals(AwaitJournals(state.JournalDir(), 0)), Journals({})) << "saved, nothing is unsaved";
  app.Key("ctrl+q");
  EXPECT_EQ(app.AwaitEnd(kEndMs), 0) << "Ctrl+Q after saving";
  EXPECT_TRUE(stdfs::is_empty(state.JournalDir()));
  stdfs::remove_all(folder);
}

// Two programs side by side on one state folder, neither window over the
// other's board where it is drawn on.
constexpr Point kLeftWindow{0, 0}, kRightWindow{452, 380};  // whole on a 1280 x 1024 screen, menu bar included
const Drawing kLeftDrawing{{{{50, 50}, {250, 50}, {250, 250}}}};     // left of the right window
const Drawing kRightDrawing{{{{400, 150}, {700, 150}, {600, 250}}}};  // right of the left window

// A running instance's journal is never offered, also once its lock file is gone.
TEST(Recovery, OnlyAKilledInstancesJournalIsOffered) {
  StateHome state;
  FreehandSession living({}, "freehand drawing", &state);
  living.MoveWindow(kRightWindow);
  Draw(living, kRightDrawing);
  const std::vector<std::string> livingJournal = AwaitJournals(state.JournalDir(), 1);
  ASSERT_EQ(livingJournal.size(), 1u);
  const std::vector<std::uint8_t> livingBytes = ReadBytes(livingJournal[0]);
  std::vector<std::string> killedJournal;
  {
    FreehandSession killed({}, "freehand drawing", &state);
    killed.MoveWindow(kLeftWindow);
    Draw(killed, kLeftDrawing);
    const std::vector<std::string> both = AwaitJournals(state.JournalDir(), 2);
    ASSERT_EQ(both.size(), 2u) << Journals(both);
    std::set_difference(both.begin(), both.end(), livingJournal.begin(), livingJournal.end(),
                        std::back_inserter(killedJournal));
    killed.Kill();
  }
  {
    FreehandSession third({}, "freehand drawing", &state);
    ASSERT_TRUE(third.AwaitMessageBox(true)) << "the killed instance's drawing was not offered";
    ASSERT_TRUE(third.AnswerMessageBox("Return"));
    const std::vector<std::string> now = AwaitJournals(state.JournalDir(), 2, killedJournal);
    ASSERT_EQ(now.size(), 2u) << Journals(now);
    for (const std::string& j : now) {
      if (j == livingJournal[0]) continue;
      const JournalRead own = ReadJournal(j);
      EXPECT_TRUE(own.strokes == kLeftDrawing.Codes()) << "recovered " << Describe(own.strokes);
    }
    EXPECT_EQ(third.Close(), 0);
  }
  {
    // Its lock file removed while it idles (a cleaner of old files, by hand):
    // the journal names its writer, which still runs.
    const std::string lock = livingJournal[0].substr(0, livingJournal[0].size() - 8) + ".lock";
    ASSERT_EQ(::unlink(lock.c_str()), 0);
    FreehandSession fourth({}, "freehand drawing", &state);
    EXPECT_FALSE(fourth.AwaitMessageBox(true)) << "a running instance's drawing was offered";
    ExpectQuietClose(fourth);
  }
  EXPECT_TRUE(living.Running());
  EXPECT_EQ(JournalsIn(state.JournalDir()), livingJournal);
  EXPECT_TRUE(ReadBytes(livingJournal[0]) == livingBytes) << "the running instance's journal was touched";
  EXPECT_EQ(living.AwaitBoard(kRightDrawing.Ink()), "");
  EXPECT_EQ(living.Close(), 0);
  EXPECT_TRUE(stdfs::is_empty(state.JournalDir()));
}

// Orphans are offered oldest first; a discarded one makes way for the next in
// the same start.
TEST(Recovery, TwoKilledInstancesAreOfferedOneAfterTheOther) {
  StateHome state;
  std::vector<std::string> older;
  {
    // Each drawn on while its window is on top.
    FreehandSession first({}, "freehand drawing", &state);
    first.MoveWindow(kLeftWindow);
    Draw(first, kLeftDrawing);
    older = AwaitJournals(state.JournalDir(), 1);
    ASSERT_EQ(older.size(), 1u);
    FreehandSession second({}, "freehand drawing", &state);
    second.MoveWindow(kRightWindow);
    Draw(second, kRightDrawing);
    ASSERT_EQ(AwaitJournals(state.JournalDir(), 2).size(), 2u);
    second.Kill();
    first.Kill();
  }
  const std::vector<std::string> left = JournalsIn(state.JournalDir());
  FreehandSession app({}, "freehand drawing", &state);
  ASSERT_TRUE(app.AwaitMessageBox(true)) << "nothing was offered";
  ASSERT_TRUE(app.AnswerMessageBox("alt+d")) << "Alt+D (Discard) left the offer open";
  ASSERT_TRUE(app.AwaitMessageBox(true)) << "the second drawing was not offered after the first was discarded";
  EXPECT_FALSE(stdfs::exists(older[0])) << "the discarded (older) journal is still there";
  ASSERT_TRUE(app.AnswerMessageBox("Return"));
  EXPECT_EQ(app.AwaitBoard(kRightDrawing.Ink()), "") << "the newer drawing, recovered";
  const std::vector<std::string> now = AwaitJournals(state.JournalDir(), 1, left);
  ASSERT_EQ(now.size(), 1u) << Journals(now);
  EXPECT_TRUE(ReadJournal(now[0]).strokes == kRightDrawing.Codes());
  EXPECT_EQ(app.Close(), 0);
  EXPECT_TRUE(stdfs::is_empty(state.JournalDir()));
}

// A journal the program cannot use: said once, moved aside untouched, and
// never offered again.
struct Unusable {
  const char* name;
  void (*make)(const std::string& path);
};

std::vector<std::uint8_t> ValidJournal() {
  // Magic, version 1, "differs", no file name; then the drawing.
  std::vector<std::uint8_t> out = DrawingBytes(kLeftDrawing.Codes());
  const std::uint8_t header[] = {'F', 'H', 'J', 'O', 'U', 'R', 'N', 'L', 1, 0, 1, 0, 0};
  out.insert(out.begin(), std::begin(header), std::end(header));
  return out;
}

const Unusable kUnusable[] = {
    {"Garbage", [](const std::string& p) { WriteBytes(p, {'n', 'o', 't', ' ', 'a', ' ', 'j', 'o', 'u', 'r', 'n', 'a', 'l'}); }},
    {"NewerVersion",
     [](const std::string& p) {
       std::vector<std::uint8_t> j = ValidJournal();
       j[8] = 2;
       WriteBytes(p, j);
     }},
    {"DrawingCutShort",
     [](const std::string& p) {
       std::vector<std::uint8_t> j = ValidJournal();
       j.resize(j.size() - 3);
       WriteBytes(p, j);
     }},
    {"TooLarge",
     [](const std::string& p) {
       std::vector<std::uint8_t> j = ValidJournal();
       j.resize(64 * 1024);
       WriteBytes(p, j);
     }},
    {"Fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
};

void PrintTo(const Unusable& c, std::ostream* os) { *os << c.name; }

class UnusableJournal : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusableJournal, IsSaidOnceAndMovedAside) {
  StateHome state;
  const std::string control = state.Path() + "/valid.journal";  // beside the journal folder, not in it
  WriteBytes(control, ValidJournal());
  ASSERT_EQ(ReadJournal(control).error, "") << "the journal the cases break is not valid to begin with";
  stdfs::create_directories(state.JournalDir());
  const std::string path = state.JournalDir() + "/dead.journal", aside = path + ".damaged";
  GetParam().make(path);
  const bool regular = stdfs::is_regular_file(path);
  const std::vector<std::uint8_t> bytes = regular ? ReadBytes(path) : std::vector<std::uint8_t>{};
  {
    FreehandSession app({}, "freehand drawing", &state);
    ASSERT_TRUE(app.AwaitMessageBox(true)) << "nothing was said";
    ASSERT_TRUE(app.AnswerMessageBox("Return"));
    EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(path))) << "still in place";
    ASSERT_TRUE(stdfs::exists(stdfs::symlink_status(aside))) << "not kept aside";
    if (regular) {
      EXPECT_TRUE(ReadBytes(aside) == bytes) << "the journal kept aside was changed";
    }
    EXPECT_EQ(app.AwaitBoard(BoardInk{}), "") << "the board";
    EXPECT_TRUE(app.AwaitWindow("freehand drawing"));
    EXPECT_FALSE(app.AwaitMessageBox(true)) << "a second box";
    ExpectQuietClose(app);
  }
  FreehandSession again({}, "freehand drawing", &state);
  EXPECT_FALSE(again.AwaitMessageBox(true)) << "something was said or offered at the next start";
  ExpectQuietClose(again);
  std::vector<std::string> names;
  for (const auto& e : stdfs::directory_iterator(state.JournalDir())) names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"dead.journal.damaged"});
}

INSTANTIATE_TEST_SUITE_P(, UnusableJournal, ::testing::ValuesIn(kUnusable),
                         [](const auto& info) { return std::string(info.param.name); });

// A state folder that refuses the journal never stops the drawing: it is said
// once, and drawing and quitting go on.
struct Refusing {
  const char* name;
  bool stateHome;  // the read-only mount is XDG_STATE_HOME itself, else its freehand folder
  bool full;       // a writable folder with no room left: said at the first write
};

void PrintTo(const Refusing& c, std::ostream* os) { *os << c.name; }

class RefusingFolder : public ::testing::TestWithParam<Refusing> {};

// A small tmpfs mounted over `dir` until this goes.
class Mount {
 public:
  Mount(const std::string& dir, bool readOnly) : dir_(dir) {
    stdfs::create_directories(dir);
    mounted_ = mount("tmpfs", dir.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, "size=64k,mode=0700") == 0;
  }
  ~Mount() {
    if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }

 private:
  std::string dir_;
  bool mounted_ = false;
};

TEST_P(RefusingFolder, IsSaidOnceAndDrawingGoesOn) {
  StateHome state;
  const Refusing& c = GetParam();
  const Mount mount(c.stateHome ? state.Path() : state.JournalDir(), !c.full);
  if (!mount.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs CAP_SYS_ADMIN)";
  if (c.full) {
    std::ofstream filler(state.JournalDir() + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  FreehandSession app({}, "freehand drawing", &state);
  if (!c.full) {
    ASSERT_TRUE(app.AwaitMessageBox(true)) << "nothing was said about the read-only folder";
    ASSERT_TRUE(app.AnswerMessageBox("Return"));
  }
  Drawing drawn{{kTwoStrokes.drags[0]}};
  app.Drag(1, drawn.drags[0]);
  if (c.full) {
    ASSERT_TRUE(app.AwaitMessageBox(true)) << "nothing was said about the full folder";
    ASSERT_TRUE(app.AnswerMessageBox("Return"));
    EXPECT_EQ(app.AwaitBoard(drawn.Ink()), "") << "the stroke drawn as the first write failed";
  }
  drawn.drags.push_back(kTwoStrokes.drags[1]);
  app.Drag(1, drawn.drags[1]);
  EXPECT_EQ(app.AwaitBoard(drawn.Ink()), "") << "drawing after the message";
  EXPECT_FALSE(app.AwaitMessageBox(true)) << "said a second time";
  EXPECT_EQ(app.Close(), 0) << "quitting, discarding the drawing";
  if (c.full) {
    std::vector<std::string> names;
    for (const auto& e : stdfs::directory_iterator(state.JournalDir())) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"filler"}) << "left behind by failed writes";
  }
}

INSTANTIATE_TEST_SUITE_P(, RefusingFolder,
                         ::testing::Values(Refusing{"ReadOnlyJournalFolder", false, false},
                                           Refusing{"ReadOnlyStateHome", true, false},
                                           Refusing{"FullJournalFolder", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// SIGTERM and SIGHUP end the program without a question, in the middle of a
// drag too, and the journal keeps the drawing exactly as it was.
struct QuitSignal {
  const char* name;
  int signal;
};

void PrintTo(const QuitSignal& c, std::ostream* os) { *os << c.name; }

class QuitSignals : public ::testing::TestWithParam<QuitSignal> {};

TEST_P(QuitSignals, EndTheProgramKeepingTheDrawing) {
  StateHome state;
  const Drawing finished{{kTwoStrokes.drags[0]}};
  const std::vector<Point> held = {{500, 300}, {600, 300}, {600, 400}};
  Drawing begun = finished, shown = finished;
  begun.drags.push_back({held[0], held[1]});
  shown.drags.push_back(held);
  {
    FreehandSession app({}, "freehand drawing", &state);
    Draw(app, finished);
    app.MouseDown(1, held[0]);
    app.MoveWithoutPause({held[1]});
    // Just after the journal has taken the stroke's beginning it takes no more
    // for a second; the signal comes within that second, after one more segment.
    bool took = false;
    for (int i = 0; i < 200 && !took; ++i, Sleep(20)) {
      const std::vector<std::string> j = JournalsIn(state.JournalDir());
      took = j.size() == 1 && ReadJournal(j[0]).strokes == begun.Codes();
    }
    ASSERT_TRUE(took) << "the journal never took the stroke being drawn";
    app.MoveWithoutPause({held[2]});
    ASSERT_EQ(app.AwaitBoard(shown.Ink()), "") << "the stroke being drawn";
    EXPECT_EQ(app.Signal(GetParam().signal, kEndMs), 0) << "the program did not end by itself";
    app.Xdo("mouseup 1");
  }
  const std::vector<std::string> left = JournalsIn(state.JournalDir());
  ASSERT_EQ(left.size(), 1u) << Journals(left);
  const JournalRead kept = ReadJournal(left[0]);
  EXPECT_TRUE(kept.strokes == shown.Codes()) << "kept " << Describe(kept.strokes) << "\nnot " << Describe(shown.Codes());
  FreehandSession app({}, "freehand drawing", &state);
  ASSERT_TRUE(app.AwaitMessageBox(true)) << "the drawing was not offered";
  ASSERT_TRUE(app.AnswerMessageBox("Return"));
  EXPECT_EQ(app.AwaitBoard(shown.Ink()), "") << "the recovered board";
  EXPECT_EQ(app.Close(), 0);
}

INSTANTIATE_TEST_SUITE_P(, QuitSignals,
                         ::testing::Values(QuitSignal{"Term", SIGTERM}, QuitSignal{"Hangup", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

// One drag of more codes than a stroke holds, across the board and back
// with short diagonals between, so that no two steps of a run share a code
// by accident of the turn.
std::vector<Point> LongZigZag() {
  std::vector<Point> corners{{10, 10}};
  for (int y = 10; y < 130; y += 16) {
    corners.push_back({790, y});
    corners.push_back({782, y + 8});
    corners.push_back({10, y + 8});
    corners.push_back({18, y + 16});
  }
  return corners;
}

// "buffer full" cuts a stroke of a named drawing: once its box is closed the
// caption shows the unsaved mark, with the button still held and after, and
// the journal holds the cut stroke.
TEST(BoxMidDrag, BufferFullMarksANamedDrawingChanged) {
  StateHome state;
  char dir[] = "/tmp/freehand-e2e-named-XXXXXX";
  const std::string folder = mkdtemp(dir), path = folder + "/x.freehand";
  const Drawing saved{{{{100, 400}, {300, 400}}}};
  WriteBytes(path, DrawingBytes(saved.Codes()));
  const std::string named = "x.freehand - freehand drawing";
  FreehandSession app({path}, named, &state);
  const std::vector<Point> corners = LongZigZag();
  KnownStroke cut = Stroke(corners);
  const std::size_t recorded = RecordedSteps(cut.pixels);
  ASSERT_LT(recorded + 1, cut.pixels.size()) << "the drag fits in a stroke";
  cut.pixels.resize(recorded + 1);

  app.MouseDown(1, corners[0]);
  app.MoveWithoutPause(std::vector<Point>(corners.begin() + 1, corners.end()));
  ASSERT_TRUE(app.AwaitMessageBox(true)) << "no \"buffer full\"";
  ASSERT_TRUE(app.AnswerMessageBox("Return"));
  EXPECT_TRUE(app.AwaitWindow("*" + named)) << "no unsaved mark, the button still held";
  app.MouseUp(1);
  EXPECT_TRUE(app.AwaitWindow("*" + named)) << "no unsaved mark after the release";
  const std::vector<std::string> journals = AwaitJournals(state.JournalDir(), 1);
  ASSERT_EQ(journals.size(), 1u);
  std::vector<StoredCodes> want = saved.Codes();
  want.push_back(CodesOf(cut));
  const JournalRead own = ReadJournal(journals[0]);
  EXPECT_EQ(own.file, path);
  EXPECT_TRUE(own.strokes == want) << Describe(own.strokes) << "\nnot " << Describe(want);
  EXPECT_EQ(app.Close(), 0);
  stdfs::remove_all(folder);
}

// A box shown during a left drag ends the stroke as a lost release does:
// moves after it, with no button held, draw nothing, whether the button went
// up while the box was open or after it closed.
class KeyListMidDrag : public ::testing::TestWithParam<bool> {};

TEST_P(KeyListMidDrag, MovesAfterItDrawNothing) {
  const bool releasedWhileOpen = GetParam();
  FreehandSession app;
  const std::vector<Point> drawn = {{100, 100}, {300, 100}}, after = {{300, 300}, {500, 200}, {600, 400}},
                           next = {{100, 450}, {400, 450}};
  app.MouseDown(1, drawn[0]);
  app.MoveWithoutPause({drawn[1]});
  Drawing shown{{drawn}};
  ASSERT_EQ(app.AwaitBoard(shown.Ink()), "");
  app.Key("F1");
  ASSERT_TRUE(app.AwaitMessageBox(true)) << "F1 showed no key list";
  if (releasedWhileOpen) app.MouseUp(1);
  ASSERT_TRUE(app.AnswerMessageBox("Return"));
  if (!releasedWhileOpen) app.MouseUp(1);
  app.MoveWithoutPause(after);
  // A stroke after those moves: once it shows, they have been handled.
  app.Drag(1, next);
  shown.drags.push_back(next);
  EXPECT_EQ(app.AwaitBoard(shown.Ink()), "") << "live";
  app.Click(Button::kRepaint);
  EXPECT_EQ(app.AwaitBoard(shown.Ink()), "") << "replayed";
}

INSTANTIATE_TEST_SUITE_P(, KeyListMidDrag, ::testing::Values(true, false),
                         [](const auto& info) {
                           return std::string(info.param ? "ReleasedWhileTheBoxIsOpen" : "ReleasedAfterItCloses");
                         });

}  // namespace
}  // namespace e2e
