// Strokes taken back ("backspace", Ctrl+Z, the Backspace key) and brought back
// (Ctrl+Shift+Z, Ctrl+Y): newest first, until a new stroke or another drawing.
#include "tests/support/english.h"
#include "stroke/drawing_file.h"
#include "tests/window/files_fixture.h"

namespace {

using Block = std::vector<std::uint8_t>;

class RedoTest : public FilesTest {
 protected:
  RedoTest() {
    Drag(10, 10, 60, 10);
    Drag(10, 20, 70, 20);
    Drag(10, 30, 80, 30);
    for (int slot = 1; slot <= 3; ++slot) drawn.push_back(Store().Snapshot(slot).block);
  }
  void Key(tk::TKey key, tk::TShiftState shift = 0) { EXPECT_TRUE(form.KeyDown(key, shift)); }
  void Redo() { Key('Y', tk::ssCtrl); }
  std::vector<Block> Blocks() {
    std::vector<Block> b;
    for (int slot = 1; slot <= Store().StrokeCount(); ++slot) b.push_back(Store().Snapshot(slot).block);
    return b;
  }
  std::vector<Block> drawn;
};

TEST_F(RedoTest, BroughtBackNewestFirstByEitherKey) {
  form.BitBtn2->Click();            // the button
  Key('Z', tk::ssCtrl);             // Ctrl+Z
  Key(tk::VK_BACK);                 // the Backspace key
  EXPECT_EQ(Store().StrokeCount(), 0);
  Key('Z', tk::ssCtrl | tk::ssShift);
  EXPECT_EQ(Blocks(), (std::vector<Block>{drawn[0]}));
  Redo();
  EXPECT_EQ(Blocks(), (std::vector<Block>{drawn[0], drawn[1]}));
  Redo();
  Redo();  // nothing left: nothing happens
  EXPECT_EQ(Blocks(), drawn);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(Store().BlockBytes(slot), drawn[slot - 1].size());
  EXPECT_EQ(BoardPixel(35, 30), gfx::clBlack);  // repainted
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(RedoTest, ANewStrokeOrAnotherDrawingForgetsTheTakenBack) {
  form.BitBtn2->Click();
  Down(200, 200);  // a click draws no stroke: the list stays
  Up(200, 200);
  Redo();
  EXPECT_EQ(Blocks(), drawn);
  form.BitBtn2->Click();
  Down(200, 200);  // the first recorded step of a new stroke forgets it
  Move(201, 200);
  Redo();  // refused while recording
  Up(201, 200);
  Redo();
  EXPECT_EQ(Store().StrokeCount(), 3);
  EXPECT_EQ(Store().Header(3).StartX, 200);
  form.BitBtn2->Click();

  form.BitBtn2->Click();
  Drag(10, 40, 60, 40);
  SaveAs("a.freehand");
  form.BitBtn2->Click();
  answers = {window::SaveAnswer::kDiscard};
  names = {Path("a.freehand")};
  form.Files().Open();
  Redo();
  EXPECT_EQ(Store().StrokeCount(), 2);

  form.BitBtn2->Click();
  answers = {window::SaveAnswer::kDiscard};
  form.Files().New();
  Redo();
  EXPECT_EQ(Store().StrokeCount(), 0);
}

// Nine strokes drawn: a mouse-down that gets no slot keeps the list.
TEST_F(RedoTest, AMouseDownWithoutASlotKeepsTheTakenBack) {
  for (int i = 0; i < 6; ++i) Drag(10, 100 + 10 * i, 60, 100 + 10 * i);
  form.BitBtn2->Click();
  alloc.failAllocate = true;
  Down(300, 300);
  alloc.failAllocate = false;
  EXPECT_EQ(English(host.messages), (std::vector<std::string>{"no buffer space"}));
  Redo();
  EXPECT_EQ(Store().StrokeCount(), 9);
}

// The key does what the button does while a stroke is being recorded: the
// stroke goes and later moves append to nothing.
TEST_F(RedoTest, TheBackspaceKeyEndsARecording) {
  Down(100, 100);
  Move(150, 100);
  Key(tk::VK_BACK);
  Move(200, 100);
  Up(200, 100);
  EXPECT_EQ(Blocks(), drawn);
  Redo();  // the stroke that was being recorded, as far as it got
  ASSERT_EQ(Store().StrokeCount(), 4);
  EXPECT_EQ(Store().Header(4).StartX, 100);
  EXPECT_EQ(Store().Count(4), 25);  // 50 east steps, doubled in pairs
}

}  // namespace
