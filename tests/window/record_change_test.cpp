// The record changes only on the board, and the caption, the "save changes?"
// decision and the journal of unsaved work follow each change: however a
// stroke ends, whatever box interrupts it, and whatever fails on the way.
#include "tests/support/english.h"
#include "stroke/drawing_file.h"
#include "tests/support/failing_new.h"
#include "tests/window/files_fixture.h"

namespace {

using Messages = std::vector<std::string>;
using namespace std::chrono_literals;
constexpr const char* kSaved = "a.freehand - freehand drawing";
constexpr const char* kMarked = "*a.freehand - freehand drawing";

class RecordChangeTest : public FilesTest {
 protected:
  // A drawing of one stroke saved as a.freehand: no mark, no journal.
  void SavedDrawing() {
    Drag(10, 10, 60, 10);
    SaveAs("a.freehand");
    ASSERT_EQ(form.Caption().English(), kSaved);
    ASSERT_FALSE(journal);
  }
  std::vector<std::uint8_t> Record() { return stroke::EncodeDrawing(Store()); }
  void ExpectJournalOfTheRecord(const std::string& file) {
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->drawing, Record());
    EXPECT_EQ(journal->file, file);
    EXPECT_TRUE(journal->differs);
  }
};

TEST_F(RecordChangeTest, BufferFullMarksTheDrawingThoughNoReleaseComes) {
  SavedDrawing();
  gfx::TPoint p{200, 200};
  Down(p.x, p.y);
  WalkOctagon(4990, p);
  Move(p.x + 20, p.y);  // the box of "buffer full" takes the release: no Up follows
  EXPECT_EQ(English(host.messages), Messages{"buffer full"});
  EXPECT_EQ(form.Caption().English(), kMarked);
  EXPECT_EQ(Store().BlockBytes(2), 2502u);  // finished as a release finishes it
  ExpectJournalOfTheRecord(Path("a.freehand"));
  answers = {window::SaveAnswer::kCancel};
  EXPECT_FALSE(form.CloseQuery());
}

// A box during a drag of any button ends the stroke as a lost release does
// (the box takes the release); moves with no button held afterwards draw nothing.
TEST_F(RecordChangeTest, ABoxShownDuringADragEndsTheStroke) {
  struct Case {
    const char* box;
    tk::TMouseButton button;
  };
  const Case cases[] = {
      {"the key list (F1)", tk::mbLeft},
      {"no buffer space (a second button on the ninth stroke)", tk::mbLeft},
      {"the key list (F1) during a right drag", tk::mbRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    answers = {window::SaveAnswer::kDiscard};
    form.Files().New();
    answers.clear();
    SavedDrawing();
    const bool nine = std::string(c.box).find("ninth") != std::string::npos;
    for (int i = 0; nine && i < 7; ++i) Drag(10, 20 + 5 * i, 60, 20 + 5 * i);
    const int slot = Store().StrokeCount() + 1;
    host.messages.clear();
    Down(100, 100, c.button);
    Move(120, 100);
    if (nine)
      form.MouseDown(tk::mbRight, tk::ssLeft, kBx + 130, kBy + 100);
    else
      EXPECT_TRUE(form.KeyDown(tk::VK_F1, 0));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(form.Board().Drawing());
    Move(150, 150);  // no button held
    EXPECT_EQ(Store().Count(slot), 10);
    EXPECT_EQ(Store().BlockBytes(slot), 2u + 2u * 3u);  // finished
    ExpectJournalOfTheRecord(Path("a.freehand"));
    EXPECT_EQ(form.Caption().English(), kMarked);
    Up(150, 150, c.button);
  }
}

// Whichever allocation fails, opening either shows the new drawing under its
// own name or leaves the old one, its name and its mark exactly as they were.
TEST_F(RecordChangeTest, OpeningIsAllOrNothingWhateverAllocationFails) {
  if (!testing_support::CanFailNew()) GTEST_SKIP() << "the sanitizer provides operator new here";
  Drag(10, 40, 60, 40);
  Drag(10, 50, 60, 50);
  SaveAs("b.freehand");
  const std::vector<std::uint8_t> b = Record();
  form.Files().New();
  SavedDrawing();
  Drag(10, 70, 60, 70);  // a.freehand, changed
  const std::vector<std::uint8_t> a = Record();
  int failures = 0;
  for (int n = 0;; ++n) {
    SCOPED_TRACE(n);
    answers = {window::SaveAnswer::kDiscard};
    names = {Path("b.freehand")};
    host.messages.clear();
    testing_support::FailNewAt(n);
    form.KeyDown('O', tk::ssCtrl);
    testing_support::StopFailingNew();
    if (!testing_support::NewFailed()) break;
    ++failures;
    if (Record() == b) {  // the failure hit after the open was complete
      EXPECT_EQ(form.Caption().English(), "b.freehand - freehand drawing");
      break;
    }
    EXPECT_EQ(Record(), a);
    EXPECT_EQ(form.Caption().English(), kMarked);
    ExpectJournalOfTheRecord(Path("a.freehand"));
    EXPECT_FALSE(host.messages.empty());
  }
  EXPECT_GT(failures, 5);
  // Opened at last: b under its own name, unchanged.
  answers.clear();
  names.clear();
  if (Record() != b) {
    answers = {window::SaveAnswer::kDiscard};
    names = {Path("b.freehand")};
    form.KeyDown('O', tk::ssCtrl);
  }
  EXPECT_EQ(Record(), b);
  EXPECT_EQ(form.Caption().English(), "b.freehand - freehand drawing");
  EXPECT_FALSE(journal);
}

// The journal holds the drawing exactly while it differs from its file and is
// not empty, and says which file it belongs to.
TEST_F(RecordChangeTest, TheJournalFollowsEveryChange) {
  Drag(10, 10, 60, 10);
  ExpectJournalOfTheRecord("");
  form.BitBtn2->Click();  // "backspace": empty again
  EXPECT_FALSE(journal);
  form.KeyDown('Y', tk::ssCtrl);  // brought back
  ExpectJournalOfTheRecord("");
  SaveAs("a.freehand");
  EXPECT_FALSE(journal);
  Drag(10, 20, 60, 20);
  ExpectJournalOfTheRecord(Path("a.freehand"));
  form.BitBtn2->Click();  // as saved again
  EXPECT_FALSE(journal);
  form.BitBtn2->Click();  // emptied, though the file holds a stroke: nothing worth keeping
  EXPECT_FALSE(journal);
  Drag(10, 30, 60, 30);
  writeError = "no space left on device";
  EXPECT_FALSE(form.Files().Save());  // a failed save keeps the mark and the journal
  EXPECT_EQ(English(host.messages), Messages{"not saved: " + Path("a.freehand") + ": no space left on device"});
  EXPECT_EQ(form.Caption().English(), kMarked);
  ExpectJournalOfTheRecord(Path("a.freehand"));
  writeError.clear();
  answers = {window::SaveAnswer::kDiscard};
  EXPECT_TRUE(form.CloseQuery());  // a clean end: discarded, and no journal left
  EXPECT_FALSE(journal);
  Drag(10, 40, 60, 40);  // after the end nothing is written again
  EXPECT_FALSE(journal);
}

// During a stroke the journal is written at its first step, then at most once
// a second and never later than a second after a step; at the release at once.
TEST_F(RecordChangeTest, AStrokeInProgressIsJournaledEverySecond) {
  Down(100, 100);
  Move(110, 100);
  EXPECT_EQ(journalWrites, 1);
  ExpectJournalOfTheRecord("");
  Wait(300ms);
  Move(120, 100);
  Move(130, 100);
  EXPECT_EQ(journalWrites, 1);
  Wait(699ms);
  EXPECT_EQ(journalWrites, 1);
  Wait(1ms);  // a second after the last write, with no move since
  EXPECT_EQ(journalWrites, 2);
  ExpectJournalOfTheRecord("");
  Wait(5s);  // nothing new: nothing written
  EXPECT_EQ(journalWrites, 2);
  Move(140, 100);  // over a second since the last write: at once
  EXPECT_EQ(journalWrites, 3);
  Move(150, 100);
  Up(150, 100);
  EXPECT_EQ(journalWrites, 4);
  ExpectJournalOfTheRecord("");
  Wait(2s);
  EXPECT_EQ(journalWrites, 4);
}

// Ending the program mid-stroke (a signal, the session's end) journals the
// stroke as far as it got, even while a deferred write is waiting.
TEST_F(RecordChangeTest, KeepingNowTakesTheStrokeAsFarAsItGot) {
  Down(100, 100);
  Move(110, 100);  // written at its first step
  Move(150, 100);  // deferred
  ASSERT_EQ(journalWrites, 1);
  ASSERT_EQ(later.size(), 1u);
  form.Files().KeepJournalNow();
  EXPECT_EQ(journalWrites, 2);
  ExpectJournalOfTheRecord("");
  EXPECT_EQ(Store().Count(1), 25);
}

// Work brought back from a journal is the drawing of its file again, and
// counts as changed until it is saved.
TEST_F(RecordChangeTest, RecoveredWorkCountsAsChanged) {
  SavedDrawing();
  Drag(10, 20, 60, 20);
  std::vector<stroke::StoredStroke> strokes;
  ASSERT_EQ(stroke::DecodeDrawing(Record(), strokes), stroke::DrawingError::kNone);
  answers = {window::SaveAnswer::kDiscard};
  form.Files().New();
  EXPECT_EQ(form.Files().Recover(Path("a.freehand"), strokes), text::Message());
  EXPECT_EQ(Store().StrokeCount(), 2);
  EXPECT_EQ(form.Caption().English(), kMarked);
  ExpectJournalOfTheRecord(Path("a.freehand"));
  asked.clear();
  ASSERT_TRUE(form.Files().Save());  // straight back to its file
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Read(Path("a.freehand")), Record());
  EXPECT_EQ(form.Caption().English(), kSaved);
  EXPECT_FALSE(journal);

  EXPECT_EQ(form.Files().Recover("", strokes), text::Message());  // unnamed work
  answers = {window::SaveAnswer::kCancel};
  EXPECT_FALSE(form.CloseQuery());
  EXPECT_EQ(asked, Messages{"save changes? "});
}

}  // namespace
