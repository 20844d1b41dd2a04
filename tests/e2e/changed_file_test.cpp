// The drawing's file on disk changed by another program or made read-only:
// saving asks before it overwrites and never replaces a read-only file, quitting asks when the saved file has gone, and a drawing
// opened by a relative name is saved back to that file wherever the program
// that recovers it runs.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "tests/e2e/freehand_session.h"
#include "tests/e2e/journal_model.h"
#include "tests/e2e/unsaved_drawing.h"

namespace e2e {
namespace {

namespace stdfs = std::filesystem;

constexpr int kEndMs = 20000;  // longest wait for the program to end

const Drawing kOpened{{{{100, 100}, {300, 100}, {300, 300}}}};
const Drawing kAdded{{kOpened.drags[0], {{500, 50}, {450, 100}, {700, 100}}}};
// Another program's drawing, of exactly kOpened's size: the same stroke moved.
const Drawing kTheirs{{{{120, 140}, {320, 140}, {320, 340}}}};

// A folder of its own for each test, removed with all it holds.
class ChangedFile : public ::testing::Test {
 protected:
  ChangedFile() {
    char dir[] = "/tmp/freehand-e2e-changed-XXXXXX";
    folder = mkdtemp(dir);
  }
  ~ChangedFile() override { stdfs::remove_all(folder); }
  std::string folder;
  StateHome state;
};

// What another program does to the file.
void Replace(const std::string& path) {
  WriteBytes(path + ".new", DrawingBytes(kTheirs.Codes()));
  ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
}

// Written over in place, same size, and its times put back: only the bytes differ.
void RewriteInPlace(const std::string& path) {
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  const std::vector<std::uint8_t> theirs = DrawingBytes(kTheirs.Codes());
  ASSERT_EQ(static_cast<off_t>(theirs.size()), before.st_size) << "the other drawing is not the same size";
  const int fd = open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(pwrite(fd, theirs.data(), theirs.size(), 0), static_cast<ssize_t>(theirs.size()));
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  EXPECT_EQ(futimens(fd, times), 0);
  ASSERT_EQ(close(fd), 0);
  struct stat after;
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  ASSERT_EQ(after.st_ino, before.st_ino);
  ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

void Truncate(const std::string& path) { ASSERT_EQ(truncate(path.c_str(), 0), 0); }
// Made read-only by its owner: no write bit for anyone, which holds root too.
void MakeReadOnly(const std::string& path) { ASSERT_EQ(chmod(path.c_str(), 0444), 0); }
void Delete(const std::string& path) { ASSERT_EQ(unlink(path.c_str()), 0); }

enum class Outcome {
  kKeptTheirs,  // nothing written; the window's drawing stays unsaved
  kWritten,     // the window's drawing is in the file
  kSavedAs,     // the save dialog opened; the drawing went to another name
};

struct Overwrite {
  const char* name;
  void (*change)(const std::string& path);
  bool quitFirst;    // Ctrl+Q and Save on the "save changes?" question, else Ctrl+S
  const char* keys;  // the answer to the overwrite question; nullptr: none must be asked
  Outcome outcome;
};

void PrintTo(const Overwrite& c, std::ostream* os) { *os << c.name; }

const Overwrite kOverwrites[] = {
    {"ReplacedReturnCancels", Replace, false, "Return", Outcome::kKeptTheirs},
    {"RewrittenInPlaceWithinTheSecondOverwrite", RewriteInPlace, false, "alt+o", Outcome::kWritten},
    {"TruncatedSaveAs", Truncate, false, "alt+a", Outcome::kSavedAs},
    {"DeletedIsWrittenWithoutAQuestion", Delete, false, nullptr, Outcome::kWritten},
    {"ReplacedSavedWhenQuittingEscapeCancels", Replace, true, "Escape", Outcome::kKeptTheirs},
    // A read-only file is never replaced: the box offers Save As… and Cancel.
    {"MadeReadOnlySaveAs", MakeReadOnly, false, "alt+a", Outcome::kSavedAs},
    {"MadeReadOnlySavedWhenQuittingEscapeCancels", MakeReadOnly, true, "Escape", Outcome::kKeptTheirs},
};

class OverwriteQuestion : public ChangedFile, public ::testing::WithParamInterface<Overwrite> {};

TEST_P(OverwriteQuestion, NeverOverwritesAnotherProgramsFileUnasked) {
  const Overwrite& c = GetParam();
  const std::string path = folder + "/x.freehand", other = folder + "/y.freehand";
  const std::string named = "x.freehand - freehand drawing";
  WriteBytes(path, DrawingBytes(kOpened.Codes()));
  FreehandSession app({path}, named, &state);
  ASSERT_EQ(app.AwaitBoard(kOpened.Ink()), "") << "the file as opened";
  app.Drag(1, kAdded.drags[1]);
  ASSERT_EQ(app.AwaitBoard(kAdded.Ink()), "");
  ASSERT_TRUE(app.AwaitWindow("*" + named)) << "no unsaved mark after a stroke";

  c.change(path);
  if (HasFatalFailure()) return;
  const bool gone = !stdfs::exists(path);
  const std::vector<std::uint8_t> theirs = gone ? std::vector<std::uint8_t>{} : ReadBytes(path);
  if (c.quitFirst) {
    app.Key("ctrl+q");
    ASSERT_TRUE(app.AwaitMessageBox(true)) << "quitting asked nothing";
    ASSERT_TRUE(app.AnswerMessageBox("alt+s")) << "Alt+S (Save) left the question open";
  } else {
    app.Key("ctrl+s");
  }
  if (c.keys != nullptr) {
    ASSERT_TRUE(app.AwaitMessageBox(true)) << "saved over the changed file without a question";
    ASSERT_TRUE(app.AnswerMessageBox(c.keys)) << c.keys << " left the question open";
  }
  const std::vector<std::uint8_t> mine = DrawingBytes(kAdded.Codes());
  switch (c.outcome) {
    case Outcome::kKeptTheirs:
      EXPECT_TRUE(app.Running()) << "the program ended though the save was cancelled";
      EXPECT_TRUE(app.AwaitWindow("*" + named)) << "the unsaved mark went";
      EXPECT_EQ(FreehandSession::MessageBoxId(), "") << "a box is open after Cancel";
      EXPECT_TRUE(ReadBytes(path) == theirs) << "the other program's file was changed";
      break;
    case Outcome::kWritten:
      EXPECT_TRUE(app.AwaitWindow(named)) << "the caption after saving";
      EXPECT_EQ(FreehandSession::MessageBoxId(), "") << "a box is open after saving";
      EXPECT_TRUE(ReadBytes(path) == mine) << "the file after saving";
      break;
    case Outcome::kSavedAs:
      ASSERT_TRUE(app.AwaitWindow("save drawing")) << "Save As opened no save dialog";
      app.Type(other);
      app.Key("Return");
      EXPECT_TRUE(app.AwaitWindow("y.freehand - freehand drawing")) << "the caption after Save As";
      EXPECT_TRUE(ReadBytes(other) == mine) << "the file saved as";
      EXPECT_TRUE(ReadBytes(path) == theirs) << "the other program's file was changed";
      break;
  }
  EXPECT_EQ(app.Close(), 0);
  if (c.outcome != Outcome::kWritten) {
    EXPECT_TRUE(ReadBytes(path) == theirs) << "the other program's file was changed on quitting";
  }
}

INSTANTIATE_TEST_SUITE_P(, OverwriteQuestion, ::testing::ValuesIn(kOverwrites),
                         [](const auto& info) { return std::string(info.param.name); });

// The file the drawing was opened from or saved to disappears (or is
// replaced) behind the program's back: quitting asks "save changes?" instead
// of ending silently, and Save brings a deleted file back.
struct Disappeared {
  const char* name;
  bool savedFirst;  // the drawing made and saved in the program, else opened from the command line
  void (*change)(const std::string& path);
  bool closeButton;  // the window's close button, else Ctrl+Q
};

void PrintTo(const Disappeared& c, std::ostream* os) { *os << c.name; }

class QuitAfterFileChanged : public ChangedFile, public ::testing::WithParamInterface<Disappeared> {};

TEST_P(QuitAfterFileChanged, AsksToSaveChanges) {
  const Disappeared& c = GetParam();
  const std::string path = folder + "/x.freehand", named = "x.freehand - freehand drawing";
  std::optional<FreehandSession> app;
  if (c.savedFirst) {
    app.emplace(std::vector<std::string>{}, "freehand drawing", &state);
    Draw(*app, kOpened);
    app->Key("ctrl+s");
    ASSERT_TRUE(app->AwaitWindow("save drawing")) << "no save dialog";
    app->Type(path);
    app->Key("Return");
    ASSERT_TRUE(app->AwaitWindow(named)) << "the caption after saving";
    ASSERT_TRUE(ReadBytes(path) == DrawingBytes(kOpened.Codes())) << "the file saved";
  } else {
    WriteBytes(path, DrawingBytes(kOpened.Codes()));
    app.emplace(std::vector<std::string>{path}, named, &state);
    ASSERT_EQ(app->AwaitBoard(kOpened.Ink()), "") << "the file as opened";
  }
  c.change(path);
  if (HasFatalFailure()) return;
  const bool gone = !stdfs::exists(path);
  const std::vector<std::uint8_t> theirs = gone ? std::vector<std::uint8_t>{} : ReadBytes(path);
  if (c.closeButton)
    CloseWindow(app->WindowId());
  else
    app->Key("ctrl+q");
  ASSERT_TRUE(app->AwaitMessageBox(true)) << "quit silently though the file no longer holds the drawing";
  EXPECT_TRUE(app->Running());
  if (gone) {
    ASSERT_TRUE(app->AnswerMessageBox("alt+s")) << "Alt+S (Save) left the question open";
    EXPECT_EQ(app->AwaitEnd(kEndMs), 0) << "saved, the program did not end";
    EXPECT_TRUE(ReadBytes(path) == DrawingBytes(kOpened.Codes())) << "Save did not bring the file back";
  } else {
    ASSERT_TRUE(app->AnswerMessageBox("alt+d")) << "Alt+D (Discard) left the question open";
    EXPECT_EQ(app->AwaitEnd(kEndMs), 0) << "discarded, the program did not end";
    EXPECT_TRUE(ReadBytes(path) == theirs) << "the other program's file was changed";
  }
}

INSTANTIATE_TEST_SUITE_P(, QuitAfterFileChanged,
                         ::testing::Values(Disappeared{"OpenedThenDeleted", false, Delete, false},
                                           Disappeared{"OpenedThenReplacedCloseButton", false, Replace, true},
                                           Disappeared{"SavedThenDeleted", true, Delete, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name given relative to the working folder is made absolute as it enters:
// the journal names the file in full, and the program that recovers it in
// another folder saves back to the first folder's file, not to the file of
// the same name beside itself.
TEST_F(ChangedFile, RelativeNameIsSavedBackToItsOwnFolder) {
  const std::string a = folder + "/a", b = folder + "/b";
  stdfs::create_directories(a);
  stdfs::create_directories(b);
  const std::string mine = a + "/pic.freehand", besides = b + "/pic.freehand";
  const std::string named = "pic.freehand - freehand drawing";
  WriteBytes(mine, DrawingBytes(kOpened.Codes()));
  WriteBytes(besides, DrawingBytes(kTheirs.Codes()));
  const std::vector<std::uint8_t> theirs = ReadBytes(besides);
  {
    FreehandSession app({"pic.freehand"}, named, &state, a);
    ASSERT_EQ(app.AwaitBoard(kOpened.Ink()), "") << "the file as opened";
    app.Drag(1, kAdded.drags[1]);
    ASSERT_EQ(app.AwaitBoard(kAdded.Ink()), "");
    std::vector<std::string> journals;
    for (int i = 0; i < 200; ++i, Sleep(50)) {
      journals = JournalsIn(state.JournalDir());
      if (journals.size() == 1 && ReadJournal(journals[0]).strokes == kAdded.Codes()) break;
    }
    ASSERT_EQ(journals.size(), 1u) << Journals(journals);
    EXPECT_EQ(ReadJournal(journals[0]).file, mine) << "the journal's file name";
    app.Kill();
  }
  FreehandSession app({}, "freehand drawing", &state, b);
  ASSERT_TRUE(app.AwaitMessageBox(true)) << "the drawing was not offered";
  ASSERT_TRUE(app.AnswerMessageBox("Return"));
  ASSERT_TRUE(app.AwaitWindow("*" + named)) << "the caption of the recovered drawing";
  EXPECT_EQ(app.AwaitBoard(kAdded.Ink()), "");
  app.Key("ctrl+s");
  EXPECT_TRUE(app.AwaitWindow(named)) << "the caption after Ctrl+S";
  EXPECT_EQ(FreehandSession::MessageBoxId(), "") << "a box is open after Ctrl+S";
  EXPECT_TRUE(ReadBytes(mine) == DrawingBytes(kAdded.Codes())) << "a/pic.freehand after Ctrl+S";
  EXPECT_TRUE(ReadBytes(besides) == theirs) << "b/pic.freehand was changed";
  EXPECT_EQ(app.Close(), 0);
}

}  // namespace
}  // namespace e2e
