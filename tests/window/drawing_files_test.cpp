// Saving, opening and starting anew, with the "save changes?" question and the caption.
#include <sys/stat.h>

#include "tests/support/english.h"
#include "stroke/drawing_file.h"
#include "tests/window/files_fixture.h"

namespace {

using window::SaveAnswer;

TEST_F(FilesTest, CaptionFollowsNameAndChanges) {
  EXPECT_EQ(form.Caption().English(), "freehand drawing");
  Drag(10, 10, 60, 10);
  EXPECT_EQ(form.Caption().English(), "*freehand drawing");  // unnamed and changed: marked as a named one is
  form.BitBtn2->Click();  // "backspace": as empty as a new drawing
  EXPECT_EQ(form.Caption().English(), "freehand drawing");
  Drag(10, 10, 60, 10);
  SaveAs("a.freehand");
  EXPECT_EQ(form.Caption().English(), "a.freehand - freehand drawing");
  Drag(10, 30, 60, 30);
  EXPECT_EQ(form.Caption().English(), "*a.freehand - freehand drawing");
  form.BitBtn2->Click();  // "backspace": the record is as saved again
  EXPECT_EQ(form.Caption().English(), "a.freehand - freehand drawing");
  form.BitBtn2->Click();
  EXPECT_EQ(form.Caption().English(), "*a.freehand - freehand drawing");
  ASSERT_TRUE(form.Files().Save());  // named: no dialog
  EXPECT_EQ(asked, (std::vector<std::string>{"save as"}));
  EXPECT_EQ(form.Caption().English(), "a.freehand - freehand drawing");
  EXPECT_EQ(Read(Path("a.freehand")), stroke::EncodeDrawing(Store()));
  form.Files().New();  // nothing changed: no question
  EXPECT_EQ(form.Caption().English(), "freehand drawing");
  EXPECT_EQ(Store().StrokeCount(), 0);
  std::vector<stroke::StoredStroke> strokes;
  ASSERT_EQ(window::DrawingFiles::Read(Path("a.freehand"), strokes), text::Message());
  ASSERT_EQ(form.Files().Recover("", strokes), text::Message());
  EXPECT_EQ(form.Caption().English(), "*freehand drawing") << "a recovered unnamed drawing is unsaved";
}

// Close, new and open ask only about a changed drawing, and each answer does
// what it says: the record stays when the user cancels or the save fails.
TEST_F(FilesTest, UnsavedChangesAreNeverLostSilently) {
  struct Case {
    const char* action;
    SaveAnswer answer;
    const char* writeError;
    bool goesOn;  // the window closes / the record is emptied / a file is opened
  };
  const Case cases[] = {
      {"close", SaveAnswer::kCancel, "", false}, {"close", SaveAnswer::kDiscard, "", true},
      {"close", SaveAnswer::kSave, "", true},    {"close", SaveAnswer::kSave, "disk full", false},
      {"new", SaveAnswer::kCancel, "", false},   {"new", SaveAnswer::kDiscard, "", true},
      {"new", SaveAnswer::kSave, "", true},      {"new", SaveAnswer::kSave, "disk full", false},
      {"open", SaveAnswer::kCancel, "", false},  {"open", SaveAnswer::kDiscard, "", true},
  };
  Drag(5, 5, 25, 5);
  SaveAs("other.freehand");  // one stroke, to be opened
  form.Files().New();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " answer " + std::to_string(static_cast<int>(c.answer)) + " " + c.writeError);
    if (form.Files().Changed()) answers = {SaveAnswer::kDiscard};
    form.Files().New();  // an unnamed drawing with two strokes, never saved
    Drag(10, 10, 60, 10);
    Drag(10, 20, 60, 20);
    const std::vector<std::uint8_t> before = stroke::EncodeDrawing(Store());
    asked.clear();
    host.messages.clear();
    answers = {c.answer};
    writeError = c.writeError;
    if (c.answer == SaveAnswer::kSave) names = {Path("saved.freehand")};
    if (std::string(c.action) == "open" && c.goesOn) names.push_back(Path("other.freehand"));
    bool wentOn = false;
    if (std::string(c.action) == "close") {
      wentOn = form.CloseQuery();
    } else if (std::string(c.action) == "new") {
      form.Files().New();
      wentOn = Store().StrokeCount() == 0;
    } else {
      form.Files().Open();
      wentOn = Store().StrokeCount() == 1;
    }
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "save changes? ");
    EXPECT_EQ(wentOn, c.goesOn);
    if (!c.goesOn) {
      EXPECT_EQ(stroke::EncodeDrawing(Store()), before);
    }
    if (c.answer == SaveAnswer::kSave && c.writeError[0] == '\0') {
      EXPECT_EQ(Read(Path("saved.freehand")), before);
    }
    if (c.writeError[0] != '\0') {
      EXPECT_EQ(English(host.messages), (std::vector<std::string>{"not saved: " + Path("saved.freehand") + ": disk full"}));
    }
    EXPECT_TRUE(answers.empty() && names.empty());
    writeError.clear();
    names.clear();
  }
}

TEST_F(FilesTest, NoQuestionWithoutChanges) {
  EXPECT_TRUE(form.CloseQuery());  // empty, never saved
  Drag(10, 10, 60, 10);
  form.BitBtn2->Click();
  EXPECT_TRUE(form.CloseQuery());  // drawn and taken back: the same empty record
  Drag(10, 10, 60, 10);
  SaveAs("a.freehand");
  asked.clear();
  EXPECT_TRUE(form.CloseQuery());
  names = {Path("a.freehand")};
  form.Files().Open();  // reopened, unchanged
  EXPECT_TRUE(form.CloseQuery());
  EXPECT_EQ(asked, (std::vector<std::string>{"open"}));
}

TEST_F(FilesTest, AnOpenedDrawingChangedAndClosedAsksFirst) {
  Drag(10, 10, 60, 10);
  SaveAs("a.freehand");
  form.Files().New();
  names = {Path("a.freehand")};
  form.Files().Open();
  ASSERT_EQ(Store().StrokeCount(), 1);
  Drag(10, 40, 60, 40);
  answers = {SaveAnswer::kCancel};
  EXPECT_FALSE(form.CloseQuery());
  EXPECT_EQ(asked.back(), "save changes? a.freehand");
}

// The drawing comes back exactly: record, board pixels, and a clean caption.
TEST_F(FilesTest, SavedAndOpenedInAnotherWindowTheBoardIsTheSame) {
  form.Board().SetPenWidth(5);
  form.Board().SetPenColor(0x0000FF);
  Drag(100, 100, 300, 250);
  form.Board().SetPenWidth(1);
  Drag(400, 50, 410, 400);
  SaveAs("a.freehand");
  const std::vector<gfx::TColor> pixels = BoardPixels();

  testing_support::TestAllocator alloc2;
  tk::HeadlessHost host2;
  window::TForm1 other(alloc2);
  other.AttachHost(&host2);
  other.DoCreate();
  EXPECT_EQ(other.Files().Load(Path("a.freehand")), text::Message());
  other.PaintPending();
  ASSERT_EQ(other.Strokes().StrokeCount(), 2);
  EXPECT_EQ(stroke::EncodeDrawing(other.Strokes()), stroke::EncodeDrawing(Store()));
  for (int slot = 1; slot <= 2; ++slot) EXPECT_EQ(other.Strokes().BlockBytes(slot), Store().BlockBytes(slot));
  std::vector<gfx::TColor> otherPixels;
  for (int y = 0; y < window::BoardHeight; ++y)
    for (int x = 0; x < window::BoardWidth; ++x) otherPixels.push_back(other.Surface().PixelAt(16 + x, 104 + y));
  EXPECT_TRUE(otherPixels == pixels);
  EXPECT_EQ(other.Caption().English(), "a.freehand - freehand drawing");
  other.DoDestroy();
}

// A file that cannot be opened changes nothing: record, board, taken-back
// strokes, name; the box says what was wrong.
TEST_F(FilesTest, ABadFileLeavesEverythingAsItWas) {
  Drag(10, 10, 60, 10);
  Drag(10, 20, 60, 20);
  Drag(10, 30, 60, 30);
  SaveAs("good.freehand");
  form.BitBtn2->Click();  // one stroke taken back, to be brought back later
  const std::vector<std::uint8_t> good = Read(Path("good.freehand"));
  Write(Path("junk.freehand"), {'h', 'e', 'l', 'l', 'o'});
  Write(Path("short.freehand"), {good.begin(), good.end() - 3});
  std::filesystem::create_directory(Path("folder.freehand"));
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"junk.freehand", "not a freehand drawing"},
      {"short.freehand", "damaged drawing file"},
      {"folder.freehand", "not a regular file"},
      {"missing.freehand", "file not found"},
  };
  const std::vector<std::uint8_t> record = stroke::EncodeDrawing(Store());
  const std::vector<gfx::TColor> pixels = BoardPixels();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.messages.clear();
    answers = {SaveAnswer::kDiscard};
    names = {Path(c.name)};
    form.Files().Open();
    form.PaintPending();
    EXPECT_EQ(English(host.messages), (std::vector<std::string>{Path(c.name) + ": " + c.message}));
    EXPECT_EQ(stroke::EncodeDrawing(Store()), record);
    EXPECT_TRUE(BoardPixels() == pixels);
    EXPECT_EQ(form.Caption().English(), "*good.freehand - freehand drawing");
  }
  alloc.failAllocate = true;  // the file is fine, the memory is not
  host.messages.clear();
  answers = {SaveAnswer::kDiscard};
  names = {Path("good.freehand")};
  form.Files().Open();
  alloc.failAllocate = false;
  EXPECT_EQ(English(host.messages), (std::vector<std::string>{Path("good.freehand") + ": not enough memory"}));
  EXPECT_EQ(stroke::EncodeDrawing(Store()), record);
  EXPECT_TRUE(form.KeyDown('Y', tk::ssCtrl));  // the stroke taken back is still there to bring back
  EXPECT_EQ(Store().StrokeCount(), 3);
}

TEST_F(FilesTest, ADroppedFileOpensAfterTheQuestion) {
  Drag(10, 10, 60, 10);
  SaveAs("a.freehand");
  form.Files().New();
  Drag(10, 40, 60, 40);
  Drag(10, 50, 60, 50);
  answers = {SaveAnswer::kCancel};
  form.DropFiles({Path("a.freehand")});
  EXPECT_EQ(Store().StrokeCount(), 2);
  answers = {SaveAnswer::kDiscard};
  form.DropFiles({Path("a.freehand")});
  EXPECT_EQ(Store().StrokeCount(), 1);
  EXPECT_EQ(form.Caption().English(), "a.freehand - freehand drawing");
}

}  // namespace
