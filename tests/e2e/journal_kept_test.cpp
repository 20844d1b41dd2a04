// Unsaved work stays in the journal until the user says Discard: a quit
// signal or a lost display while any box is open, Escape or the close button
// on the recovery question, and a journal folder removed under a running
// instance leave the drawing for the next start, which offers it back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <tuple>

#include "tests/e2e/freehand_session.h"
#include "tests/e2e/journal_model.h"
#include "tests/e2e/own_display.h"
#include "tests/e2e/unsaved_drawing.h"

namespace e2e {
namespace {

namespace stdfs = std::filesystem;

constexpr int kEndMs = 20000;  // longest wait for the program to end
const char kTitle[] = "freehand drawing";
const Drawing kDrawing{{{{100, 100}, {300, 100}, {300, 300}}, {{500, 50}, {450, 100}, {700, 100}}}};

// Draws `drawing` in a plain start on `state` and kills the program once its
// journal holds it; returns that journal.
std::string DrawAndKill(const StateHome& state, const Drawing& drawing) {
  FreehandSession app({}, kTitle, &state);
  Draw(app, drawing);
  std::vector<std::string> journals;
  for (int i = 0; i < 200; ++i, Sleep(50)) {
    journals = JournalsIn(state.JournalDir());
    if (journals.size() == 1 && ReadJournal(journals[0]).strokes == drawing.Codes()) break;
  }
  app.Kill();
  EXPECT_EQ(journals.size(), 1u) << Journals(journals);
  return journals.empty() ? "" : journals[0];
}

// Makes `path` an hour older, so that it is offered before younger journals.
void MakeOlder(const std::string& path) {
  stdfs::last_write_time(path, stdfs::last_write_time(path) - std::chrono::hours(1));
}

// The next start on `state` offers `drawing`; recovered, the board shows it.
void ExpectOfferedBack(const StateHome& state, const Drawing& drawing) {
  FreehandSession next({}, kTitle, &state);
  ASSERT_TRUE(next.AwaitMessageBox(true)) << "the drawing was not offered at the next start";
  ASSERT_TRUE(next.AnswerMessageBox("Return")) << "Return (Recover) left the offer open";
  EXPECT_EQ(next.AwaitBoard(drawing.Ink()), "") << "the recovered board";
  EXPECT_EQ(next.Close(), 0);
}

// How a box ends with no answer: a signal, or the X server gone (signal 0).
struct Ending {
  const char* name;
  int signal;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

const Ending kEndings[] = {{"Term", SIGTERM}, {"Hangup", SIGHUP}, {"Interrupt", SIGINT}, {"DisplayGone", 0}};

// The box open at that moment, with unsaved work somewhere.
enum class BoxKind {
  kRecoverQuestion,  // a killed instance's drawing offered at the start
  kDamagedJournal,   // an older damaged journal reported, a valid younger one still to offer
  kSaveQuestion,     // "save changes?" after the window's close button
  kSaveDialog,       // Ctrl+Shift+S
  kKeyList,          // F1's message box
  kReadOnlyQuestion, // Ctrl+S on a drawing whose file was made read-only: "save it under another name?"
};

struct Box {
  const char* name;
  BoxKind kind;
};

void PrintTo(const Box& b, std::ostream* os) { *os << b.name; }

const Box kBoxes[] = {{"RecoverQuestion", BoxKind::kRecoverQuestion},
                      {"DamagedJournalMessage", BoxKind::kDamagedJournal},
                      {"SaveQuestion", BoxKind::kSaveQuestion},
                      {"SaveDialog", BoxKind::kSaveDialog},
                      {"KeyList", BoxKind::kKeyList},
                      {"ReadOnlyQuestion", BoxKind::kReadOnlyQuestion}};

class BoxEndedWithoutAnswer : public ::testing::TestWithParam<std::tuple<Ending, Box>> {};

TEST_P(BoxEndedWithoutAnswer, KeepsTheDrawingForTheNextStart) {
  const auto& [ending, box] = GetParam();
  StateHome state;
  OwnDisplay display;  // a server of its own, which the display-gone cases kill
  XServer& server = display.Start();
  const bool offeredAtStart = box.kind == BoxKind::kRecoverQuestion || box.kind == BoxKind::kDamagedJournal;
  std::string journal;  // the one that must stay
  const std::string damaged = state.JournalDir() + "/damaged.journal";
  if (offeredAtStart) {
    journal = DrawAndKill(state, kDrawing);
    ASSERT_FALSE(journal.empty());
    if (box.kind == BoxKind::kDamagedJournal) {
      WriteBytes(damaged, {'n', 'o', 't', ' ', 'a', ' ', 'j', 'o', 'u', 'r', 'n', 'a', 'l'});
      MakeOlder(damaged);
    }
  }
  std::vector<std::uint8_t> kept;
  // The read-only question is about a file: an empty drawing, opened, then drawn on.
  const std::string file = state.Path() + "/empty.freehand";
  const bool named = box.kind == BoxKind::kReadOnlyQuestion;
  if (named) WriteBytes(file, DrawingBytes({}));
  {
    FreehandSession app(named ? std::vector<std::string>{file} : std::vector<std::string>{},
                        named ? "empty.freehand - freehand drawing" : kTitle, &state);
    if (offeredAtStart) {
      ASSERT_TRUE(app.AwaitMessageBox(true)) << "nothing was said or offered at the start";
      if (box.kind == BoxKind::kDamagedJournal) {
        ASSERT_TRUE(stdfs::exists(damaged + ".damaged")) << "the damaged journal was not moved aside first";
      }
    } else {
      Draw(app, kDrawing);
      const std::vector<std::string> own = AwaitJournals(state.JournalDir(), 1);
      ASSERT_EQ(own.size(), 1u) << Journals(own);
      journal = own[0];
      for (int i = 0; i < 200 && ReadJournal(journal).strokes != kDrawing.Codes(); ++i) Sleep(50);
      switch (box.kind) {
        case BoxKind::kSaveQuestion:
          CloseWindow(app.WindowId());
          ASSERT_TRUE(app.AwaitMessageBox(true)) << "closing asked nothing";
          break;
        case BoxKind::kSaveDialog:
          app.Key("ctrl+shift+s");
          ASSERT_TRUE(app.AwaitWindow("save drawing")) << "no save dialog";
          break;
        case BoxKind::kReadOnlyQuestion:
          ASSERT_EQ(chmod(file.c_str(), 0444), 0);  // no write bit for anyone: read-only for root too
          app.Key("ctrl+s");
          ASSERT_TRUE(app.AwaitMessageBox(true)) << "saving a read-only file asked nothing";
          break;
        default:
          app.Key("F1");
          ASSERT_TRUE(app.AwaitMessageBox(true)) << "F1 showed no key list";
      }
    }
    kept = ReadBytes(journal);
    ASSERT_TRUE(ReadJournal(journal).strokes == kDrawing.Codes()) << "the journal before the box ended";
    if (ending.signal != 0) {
      EXPECT_EQ(app.Signal(ending.signal, kEndMs), 0) << "not a quiet end; the program said: " << app.Output();
    } else {
      server.Kill();
      const int status = app.AwaitEnd(kEndMs);
      EXPECT_GT(status, 0) << "not a plain failing exit (-1: still running or ended by a signal); the program said: "
                           << app.Output();
      if (app.Running()) app.Kill();
    }
  }
  const std::vector<std::string> left = JournalsIn(state.JournalDir());
  ASSERT_EQ(left, std::vector<std::string>{journal}) << Journals(left);
  EXPECT_TRUE(ReadBytes(journal) == kept) << "the journal changed as the program ended";
  if (ending.signal == 0) display.Start();  // the next start needs a display
  ExpectOfferedBack(state, kDrawing);
}

INSTANTIATE_TEST_SUITE_P(, BoxEndedWithoutAnswer, ::testing::Combine(::testing::ValuesIn(kEndings),
                                                                     ::testing::ValuesIn(kBoxes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "With" +
                                  std::get<1>(info.param).name;
                         });

// Escape and the close button end the recovery question with no choice: the
// program goes on with an empty board, offers nothing more this run (not the
// younger journal either), and every journal stays for the next start.
class RecoverQuestionUnanswered : public ::testing::TestWithParam<bool> {};

TEST_P(RecoverQuestionUnanswered, KeepsEveryJournal) {
  const bool closeButton = GetParam();
  StateHome state;
  const std::string older = DrawAndKill(state, kDrawing);
  ASSERT_FALSE(older.empty());
  MakeOlder(older);
  const std::string younger = state.JournalDir() + "/younger.journal";
  stdfs::copy_file(older, younger);
  const std::vector<std::string> before = JournalsIn(state.JournalDir());
  const std::vector<std::uint8_t> bytes = ReadBytes(older);
  {
    FreehandSession app({}, kTitle, &state);
    ASSERT_TRUE(app.AwaitMessageBox(true)) << "the drawing was not offered";
    if (closeButton) {
      CloseWindow(FreehandSession::MessageBoxId());
      ASSERT_TRUE(app.AwaitMessageBox(false)) << "the close button left the question open";
    } else {
      ASSERT_TRUE(app.AnswerMessageBox("Escape")) << "Escape left the question open";
    }
    EXPECT_TRUE(app.Running());
    EXPECT_FALSE(app.AwaitMessageBox(true)) << "something more was offered in the same run";
    EXPECT_EQ(app.AwaitBoard(BoardInk{}), "") << "the board after no choice";
    EXPECT_EQ(JournalsIn(state.JournalDir()), before);
    CloseWindow(app.WindowId());
    EXPECT_EQ(app.AwaitEnd(kEndMs), 0) << "closing with nothing unsaved";
  }
  EXPECT_EQ(JournalsIn(state.JournalDir()), before) << "a journal went although nothing was discarded";
  EXPECT_TRUE(ReadBytes(older) == bytes && ReadBytes(younger) == bytes) << "a journal was changed";
  ExpectOfferedBack(state, kDrawing);
}

INSTANTIATE_TEST_SUITE_P(, RecoverQuestionUnanswered, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "CloseButton" : "Escape"); });

// The journal folder removed under a running instance: its next write makes
// its lock file again before the journal, so later starts take it for a
// running instance's and never offer it; once it is killed, they do.
TEST(RunningInstance, ItsJournalIsNeverTakenByAnother) {
  StateHome state;
  std::optional<FreehandSession> a(std::in_place, std::vector<std::string>{}, kTitle, &state);
  Drawing drawn{{{{50, 50}, {250, 50}, {250, 250}}}};
  Draw(*a, drawn);
  ASSERT_EQ(AwaitJournals(state.JournalDir(), 1).size(), 1u);
  stdfs::remove_all(state.JournalDir());

  drawn.drags.push_back({{400, 150}, {700, 150}, {600, 250}});
  a->Drag(1, drawn.drags.back());
  // It may say once that its work is not protected.
  if (a->AwaitMessageBox(true)) {
    ASSERT_TRUE(a->AnswerMessageBox("Return"));
  }
  ASSERT_EQ(a->AwaitBoard(drawn.Ink()), "");
  {
    FreehandSession b({}, kTitle, &state);
    ASSERT_FALSE(b.AwaitMessageBox(true)) << "a second start was offered the running instance's drawing";
    CloseWindow(b.WindowId());
    EXPECT_EQ(b.AwaitEnd(kEndMs), 0);
  }
  ASSERT_TRUE(stdfs::is_directory(state.JournalDir())) << "the second start made no journal folder";

  drawn.drags.push_back({{100, 400}, {400, 400}});
  a->Drag(1, drawn.drags.back());
  ASSERT_EQ(a->AwaitBoard(drawn.Ink()), "");
  std::vector<std::string> journals;
  for (int i = 0; i < 200; ++i, Sleep(50)) {
    journals = JournalsIn(state.JournalDir());
    if (journals.size() == 1 && ReadJournal(journals[0]).strokes == drawn.Codes()) break;
  }
  ASSERT_EQ(journals.size(), 1u) << Journals(journals);
  ASSERT_TRUE(ReadJournal(journals[0]).strokes == drawn.Codes()) << "the journal of all three strokes";
  const std::string lock = stdfs::path(journals[0]).replace_extension(".lock");
  EXPECT_TRUE(stdfs::exists(lock)) << "the journal has no lock file";
  {
    FreehandSession c({}, kTitle, &state);
    ASSERT_FALSE(c.AwaitMessageBox(true)) << "a third start was offered the running instance's drawing";
    CloseWindow(c.WindowId());
    EXPECT_EQ(c.AwaitEnd(kEndMs), 0);
  }
  EXPECT_EQ(JournalsIn(state.JournalDir()), journals);
  EXPECT_TRUE(stdfs::exists(lock)) << "the running instance's lock file went";
  EXPECT_TRUE(ReadJournal(journals[0]).strokes == drawn.Codes()) << "the running instance's journal changed";

  a->Kill();
  a.reset();
  ExpectOfferedBack(state, drawn);
}

}  // namespace
}  // namespace e2e
