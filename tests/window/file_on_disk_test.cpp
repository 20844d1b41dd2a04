// Another program's changes to the drawing's file: Save asks before writing
// over them, and a file gone or replaced counts as unsaved work at the
// question before the drawing is thrown away. Names are kept absolute.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "stroke/drawing_file.h"
#include "tests/window/files_fixture.h"

namespace {

using window::OverwriteAnswer;
using window::SaveAnswer;

class FileOnDiskTest : public FilesTest {
 protected:
  FileOnDiskTest() {
    // The fixture's services, with the overwrite question answered from a queue.
    window::DesktopServices s = fakes;
    s.askOverwrite = [this](const std::string& name) {
      asked.push_back("overwrite? " + name);
      EXPECT_FALSE(overwrites.empty()) << "an overwrite question the test did not expect";
      if (overwrites.empty()) return OverwriteAnswer::kCancel;
      const OverwriteAnswer a = overwrites.front();
      overwrites.erase(overwrites.begin());
      return a;
    };
    form.Files().SetServices(s);
  }
  std::vector<OverwriteAnswer> overwrites;
};

// What another program does to the saved file, by hand; the same modification
// time to the nanosecond where a coarse clock would show none.
enum class Change { kNone, kReplacedByRename, kRewrittenSameSizeSameTime, kTruncated, kDeleted };

void ApplyChange(Change c, const std::string& path, const std::string& folder) {
  const auto Read = [](const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  };
  const auto Write = [](const std::string& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  const std::vector<std::uint8_t> theirs{'t', 'h', 'e', 'i', 'r', 's'};
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  switch (c) {
    case Change::kNone: return;
    case Change::kReplacedByRename: {
      const std::string tmp = folder + "/theirs.tmp";
      Write(tmp, theirs);
      ASSERT_EQ(::rename(tmp.c_str(), path.c_str()), 0);
      return;
    }
    case Change::kRewrittenSameSizeSameTime: {
      std::vector<std::uint8_t> bytes = Read(path);
      ASSERT_FALSE(bytes.empty());
      bytes.back() ^= 0x55;  // same size, other bytes, in place
      const int fd = ::open(path.c_str(), O_WRONLY);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
      ASSERT_EQ(::close(fd), 0);
      const timespec times[2] = {before.st_atim, before.st_mtim};
      ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
      return;
    }
    case Change::kTruncated: ASSERT_EQ(::truncate(path.c_str(), 3), 0); return;
    case Change::kDeleted: ASSERT_EQ(::unlink(path.c_str()), 0); return;
  }
}

// Every kind of change, every answer: the question comes exactly when the
// file is no longer the one saved and still there; Cancel leaves both the
// other program's bytes and the unsaved drawing as they are.
TEST_F(FileOnDiskTest, SaveAsksBeforeWritingOverAnotherProgramsChanges) {
  struct Case {
    Change change;
    std::optional<OverwriteAnswer> answer;  // none: no question expected
    const char* name;
  };
  const Case cases[] = {
      {Change::kNone, std::nullopt, "untouched"},
      {Change::kDeleted, std::nullopt, "deleted"},
      {Change::kReplacedByRename, OverwriteAnswer::kCancel, "replaced, cancel"},
      {Change::kReplacedByRename, OverwriteAnswer::kOverwrite, "replaced, overwrite"},
      {Change::kReplacedByRename, OverwriteAnswer::kSaveAs, "replaced, save as"},
      {Change::kRewrittenSameSizeSameTime, OverwriteAnswer::kCancel, "rewritten, cancel"},
      {Change::kRewrittenSameSizeSameTime, OverwriteAnswer::kOverwrite, "rewritten, overwrite"},
      {Change::kTruncated, OverwriteAnswer::kCancel, "truncated, cancel"},
      {Change::kTruncated, OverwriteAnswer::kSaveAs, "truncated, save as"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "d" + std::to_string(++n) + ".freehand";
    if (form.Files().Changed()) answers = {SaveAnswer::kDiscard};
    form.Files().New();
    Drag(10, 10, 60, 10);
    SaveAs(name);
    ApplyChange(c.change, Path(name), folder);
    const std::vector<std::uint8_t> onDisk = Read(Path(name));
    Drag(10, 30, 60, 30);
    const std::vector<std::uint8_t> mine = stroke::EncodeDrawing(Store());
    asked.clear();
    if (c.answer) overwrites = {*c.answer};
    const bool saveAs = c.answer == OverwriteAnswer::kSaveAs;
    if (saveAs) names = {Path("mine-" + name)};

    const bool saved = form.Files().Save();

    std::vector<std::string> expected;
    if (c.answer) expected.push_back("overwrite? " + name);
    if (saveAs) expected.push_back("save as");
    EXPECT_EQ(asked, expected);
    const bool kept = c.answer == OverwriteAnswer::kCancel || saveAs;
    EXPECT_EQ(saved, c.answer != OverwriteAnswer::kCancel);
    EXPECT_EQ(Read(Path(name)), kept ? onDisk : mine) << "the drawing's old name";
    if (saveAs) {
      EXPECT_EQ(Read(Path("mine-" + name)), mine);
    }
    EXPECT_EQ(form.Files().Changed(), c.answer == OverwriteAnswer::kCancel);
    EXPECT_TRUE(overwrites.empty());
  }
}

// Once saved over (or saved again), the file is this program's again: no question.
TEST_F(FileOnDiskTest, AfterOverwritingTheNextSaveAsksNothing) {
  Drag(10, 10, 60, 10);
  SaveAs("a.freehand");
  ApplyChange(Change::kReplacedByRename, Path("a.freehand"), folder);
  Drag(10, 30, 60, 30);
  overwrites = {OverwriteAnswer::kOverwrite};
  ASSERT_TRUE(form.Files().Save());
  Drag(10, 50, 60, 50);
  asked.clear();
  ASSERT_TRUE(form.Files().Save());
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Read(Path("a.freehand")), stroke::EncodeDrawing(Store()));
}

// An opened file counts the same as a saved one, and the quit-time Save goes
// through the same question.
TEST_F(FileOnDiskTest, AnOpenedFileChangedMeanwhileIsAskedAboutAtQuit) {
  Drag(10, 10, 60, 10);
  SaveAs("a.freehand");
  form.Files().New();
  ASSERT_EQ(form.Files().Load(Path("a.freehand")), text::Message());
  ApplyChange(Change::kRewrittenSameSizeSameTime, Path("a.freehand"), folder);
  const std::vector<std::uint8_t> theirs = Read(Path("a.freehand"));
  Drag(10, 30, 60, 30);
  asked.clear();
  answers = {SaveAnswer::kSave};
  overwrites = {OverwriteAnswer::kCancel};
  EXPECT_FALSE(form.Files().MayDiscard());
  EXPECT_EQ(asked, (std::vector<std::string>{"save changes? a.freehand", "overwrite? a.freehand"}));
  EXPECT_EQ(Read(Path("a.freehand")), theirs);
}

// A drawing unchanged since it was saved, whose file another program then
// deleted or replaced, is kept nowhere: the question comes before it goes.
TEST_F(FileOnDiskTest, AFileGoneOrReplacedCountsAsUnsavedWork) {
  for (const Change change : {Change::kDeleted, Change::kReplacedByRename, Change::kTruncated, Change::kNone}) {
    SCOPED_TRACE(static_cast<int>(change));
    Drag(10, 10, 60, 10);
    SaveAs("b.freehand");
    ApplyChange(change, Path("b.freehand"), folder);
    asked.clear();
    if (change != Change::kNone) answers = {SaveAnswer::kCancel};
    EXPECT_EQ(form.Files().MayDiscard(), change == Change::kNone);
    EXPECT_EQ(asked, change == Change::kNone ? std::vector<std::string>{}
                                            : std::vector<std::string>{"save changes? b.freehand"});
    EXPECT_EQ(Store().StrokeCount(), 1) << "the drawing went after Cancel";
    if (change != Change::kNone) answers = {SaveAnswer::kDiscard};
    form.Files().New();  // an empty unnamed drawing for the next round
    ASSERT_EQ(Store().StrokeCount(), 0);
  }
}

// From a journal that knows no base (version 1), a recovered drawing saves
// back to its file as that was at the recovery; a change another program
// makes after that is asked about.
TEST_F(FileOnDiskTest, ARecoveredDrawingTakesItsFileAsItIsAtTheRecovery) {
  Drag(10, 10, 60, 10);
  SaveAs("r.freehand");
  std::vector<stroke::StoredStroke> strokes;
  ASSERT_EQ(window::DrawingFiles::Read(Path("r.freehand"), strokes), text::Message());
  form.Files().New();
  ApplyChange(Change::kReplacedByRename, Path("r.freehand"), folder);  // before the crash's drawing comes back
  ASSERT_EQ(form.Files().Recover(Path("r.freehand"), strokes), text::Message());
  asked.clear();
  ASSERT_TRUE(form.Files().Save());
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Read(Path("r.freehand")), stroke::EncodeDrawing(Store()));

  ASSERT_EQ(form.Files().Recover(Path("r.freehand"), strokes), text::Message());
  ApplyChange(Change::kTruncated, Path("r.freehand"), folder);
  const std::vector<std::uint8_t> theirs = Read(Path("r.freehand"));
  overwrites = {OverwriteAnswer::kCancel};
  EXPECT_FALSE(form.Files().Save());
  EXPECT_EQ(asked, (std::vector<std::string>{"overwrite? r.freehand"}));
  EXPECT_EQ(Read(Path("r.freehand")), theirs);
}

// The journal holds the file as the drawing last read or wrote it; a drawing
// recovered from it takes that as its base, so a change another program made
// after the crash (before the recovery, too) or the file gone is asked about.
TEST_F(FileOnDiskTest, ARecoveredDrawingTakesTheBaseItsJournalRecorded) {
  int n = 0;
  for (const Change change : {Change::kNone, Change::kReplacedByRename, Change::kRewrittenSameSizeSameTime,
                              Change::kDeleted}) {
    SCOPED_TRACE(static_cast<int>(change));
    const std::string name = "j" + std::to_string(++n) + ".freehand";
    answers = {SaveAnswer::kDiscard};  // when asked
    form.Files().New();
    Drag(10, 10, 60, 10);
    SaveAs(name);
    Drag(10, 30, 60, 30);
    ASSERT_TRUE(journal && journal->base);
    struct stat st {};
    ASSERT_EQ(::stat(Path(name).c_str(), &st), 0);
    EXPECT_EQ(journal->base->stamp, fs::StampOf(st));
    EXPECT_EQ(journal->base->hash, fs::ContentHash(Read(Path(name))));
    std::vector<stroke::StoredStroke> strokes;
    ASSERT_EQ(stroke::DecodeDrawing(journal->drawing, strokes), stroke::DrawingError::kNone);
    const std::optional<stroke::JournalBase> base = journal->base;

    ApplyChange(change, Path(name), folder);  // another program, after the crash
    const std::vector<std::uint8_t> theirs = Read(Path(name));
    answers = {SaveAnswer::kDiscard};
    form.Files().New();
    answers.clear();
    ASSERT_EQ(form.Files().Recover(Path(name), strokes, base), text::Message());
    asked.clear();
    const bool changed = change != Change::kNone;
    if (changed) overwrites = {OverwriteAnswer::kCancel};
    EXPECT_EQ(form.Files().Save(), !changed);
    EXPECT_EQ(asked, changed ? std::vector<std::string>{"overwrite? " + name} : std::vector<std::string>{});
    if (changed) {
      EXPECT_EQ(Read(Path(name)), theirs) << "another program's save was lost";
      EXPECT_EQ(std::filesystem::exists(Path(name)), change != Change::kDeleted);
    }
  }
}

// Names that are not absolute are taken in the working folder of the moment
// and kept absolute: the journal, the caption's file and later saves do not
// follow the working folder; a journal's relative name brings the drawing back unnamed.
TEST_F(FileOnDiskTest, RelativeNamesAreMadeAbsoluteWhereTheyEnter) {
  namespace stdfs = std::filesystem;
  stdfs::create_directories(Path("a"));
  stdfs::create_directories(Path("b"));
  Drag(10, 10, 60, 10);
  SaveAs("a/pic.freehand");
  form.Files().New();
  Write(Path("b/pic.freehand"), {'o', 't', 'h', 'e', 'r'});
  const stdfs::path working = stdfs::current_path();
  stdfs::current_path(Path("a"));
  const std::string opened = form.Files().Load("pic.freehand").English();
  stdfs::current_path(Path("b"));
  ASSERT_EQ(opened, "");
  Drag(10, 30, 60, 30);
  Wait(std::chrono::seconds(2));
  ASSERT_TRUE(journal.has_value());
  EXPECT_EQ(journal->file, Path("a/pic.freehand"));
  ASSERT_TRUE(form.Files().Save());
  EXPECT_EQ(Read(Path("a/pic.freehand")), stroke::EncodeDrawing(Store()));
  EXPECT_EQ(Read(Path("b/pic.freehand")), (std::vector<std::uint8_t>{'o', 't', 'h', 'e', 'r'}));

  // A journal written by an older version with a relative name.
  std::vector<stroke::StoredStroke> strokes;
  ASSERT_EQ(window::DrawingFiles::Read(Path("a/pic.freehand"), strokes), text::Message());
  ASSERT_EQ(form.Files().Recover("pic.freehand", strokes), text::Message());
  EXPECT_EQ(form.Caption().English(), "*freehand drawing") << "recovered under a name of the working folder";
  asked.clear();
  names = {""};  // the first save of an unnamed drawing asks for a name
  EXPECT_FALSE(form.Files().Save());
  EXPECT_EQ(asked, (std::vector<std::string>{"save as"}));
  EXPECT_EQ(Read(Path("b/pic.freehand")), (std::vector<std::uint8_t>{'o', 't', 'h', 'e', 'r'}));
  stdfs::current_path(working);
}

// A name with ".." from a working folder that is removed afterwards: the
// drawing keeps a name that still leads to its file, and so does its journal.
TEST_F(FileOnDiskTest, ANameWithDotDotOutlivesTheWorkingFolder) {
  namespace stdfs = std::filesystem;
  stdfs::create_directories(Path("dr"));
  stdfs::create_directories(Path("wd"));
  Drag(10, 10, 60, 10);
  SaveAs("dr/f.freehand");
  form.Files().New();
  const stdfs::path working = stdfs::current_path();
  stdfs::current_path(Path("wd"));
  ASSERT_EQ(form.Files().Load("../dr/f.freehand"), text::Message());
  stdfs::current_path(working);
  stdfs::remove(Path("wd"));
  Drag(10, 30, 60, 30);
  ASSERT_TRUE(journal.has_value());
  EXPECT_EQ(journal->file, Path("dr/f.freehand"));
  asked.clear();
  ASSERT_TRUE(form.Files().Save());
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Read(Path("dr/f.freehand")), stroke::EncodeDrawing(Store()));
}

// A name with a newline and a byte that is not UTF-8 shows escaped the same
// way in the title, the "save changes?" question and the overwrite question.
TEST_F(FileOnDiskTest, NamesShowEscapedEverywhere) {
  const std::string name = "a\nb\xff.freehand", shown = "a\\nb\\xff.freehand";
  Drag(10, 10, 60, 10);
  SaveAs(name);
  EXPECT_EQ(form.Caption().English(), shown + " - freehand drawing");
  Drag(10, 30, 60, 30);
  EXPECT_EQ(form.Caption().English(), "*" + shown + " - freehand drawing");
  ApplyChange(Change::kReplacedByRename, Path(name), folder);
  asked.clear();
  answers = {SaveAnswer::kSave};
  overwrites = {OverwriteAnswer::kCancel};
  EXPECT_FALSE(form.Files().MayDiscard());
  EXPECT_EQ(asked, (std::vector<std::string>{"save changes? " + shown, "overwrite? " + shown}));
}

}  // namespace
