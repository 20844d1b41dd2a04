// The drawing board driven like a user: drags, buttons and the record they leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/english.h"
#include "gfx/unit_steps.h"
#include "tests/window/board_fixture.h"

namespace {

using Messages = std::vector<std::string>;
constexpr gfx::TColor kBoard = 0xE0FFFF;

// Replays a slot's codes from its start point, one pixel per step.
std::vector<gfx::TPoint> ReplayPath(const stroke::StrokeStore& s, int slot) {
  // Slots count from 1 and codes within a slot from 0. The start point goes in first, so a path
  // holds one point more than the steps walked.
  gfx::TPoint p{s.Header(slot).StartX, s.Header(slot).StartY};
  std::vector<gfx::TPoint> path{p};
  for (int i = 0; i < s.Count(slot); ++i) {
    const int c = s.Code(slot, i);
    // The low three bits pick the direction and a code of 8 or more walks it twice: 10 is
    // direction 2, two steps. Both pixels are pushed, so Visits also finds a point in the middle
    // of a doubled code.
    for (int k = 0; k < (c >= 8 ? 2 : 1); ++k) {
      p.x += gfx::kUnitSteps[c & 7].x;
      p.y += gfx::kUnitSteps[c & 7].y;
      path.push_back(p);
    }
  }
  return path;
}

bool Visits(const std::vector<gfx::TPoint>& path, gfx::TPoint p) {
  for (auto q : path)
    if (q == p) return true;
  return false;
}

TEST_F(BoardTest, ADragRecordsAStrokeWithThePenOfItsMouseDown) {
  Drag(100, 50, 400, 50);
  ASSERT_EQ(Store().StrokeCount(), 1);
  const auto& h = Store().Header(1);
  EXPECT_EQ(h.PenColor, gfx::clBlack);
  EXPECT_EQ(h.PenWidth, 2);
  EXPECT_EQ(h.StartX, 100);
  EXPECT_EQ(h.StartY, 50);
  EXPECT_EQ(Store().Count(1), 150);  // 300 east steps, doubled in pairs
  // A finished stroke takes two bytes plus two for every four codes, rounded up: 150 codes need 38
  // such pairs, 78 bytes in all.
  EXPECT_EQ(Store().BlockBytes(1), 2u + 2u * 38u);
  EXPECT_FALSE(form.Board().Drawing());
}

TEST_F(BoardTest, AClickWithoutMovementLeavesNothing) {
  Down(10, 10);
  Up(10, 10);
  EXPECT_EQ(Store().StrokeCount(), 0);
  // The press alone must not leave a block behind, so the count of live allocations is checked as
  // well as the record.
  EXPECT_EQ(alloc.Live(), 0);
  EXPECT_EQ(BoardPixel(10, 10), kBoard);
}

TEST_F(BoardTest, ATenthStrokeIsRefusedUntilBackspaceFreesASlot) {
  for (int i = 0; i < 9; ++i) Drag(10, 10 + i * 5, 50, 10 + i * 5);
  Down(10, 100);
  EXPECT_EQ(English(host.messages), Messages{"no buffer space"});
  // The rest of the refused drag still arrives and must not be added to the ninth stroke, whose
  // start at y 10 + 8 * 5 = 50 shows that it kept its slot.
  Move(60, 100);
  Up(60, 100);
  EXPECT_EQ(Store().StrokeCount(), 9);
  EXPECT_EQ(Store().Header(9).StartY, 50);

  form.BitBtn2Click(form.BitBtn2);
  EXPECT_EQ(Store().StrokeCount(), 8);
  Drag(10, 100, 60, 100);
  EXPECT_EQ(Store().StrokeCount(), 9);
  EXPECT_EQ(Store().Header(9).StartY, 100);
}

TEST_F(BoardTest, AFailedAllocationShowsNoBufferSpaceAndChangesNothing) {
  Drag(10, 10, 20, 20);
  alloc.failAllocate = true;
  // The allocator fails from here on, so the press cannot get a block, and the move and release
  // after it must leave stroke 1 alone.
  Down(30, 30);
  Move(40, 40);
  Up(40, 40);
  EXPECT_EQ(English(host.messages), Messages{"no buffer space"});
  EXPECT_EQ(Store().StrokeCount(), 1);
  EXPECT_EQ(Store().Count(1), 5);  // ten south-east steps, doubled
}

TEST_F(BoardTest, AFullStrokeShowsBufferFullAndKeepsWhatFitted) {
  gfx::TPoint p{200, 200};
  Down(p.x, p.y);
  // Neighbouring steps differ in direction, so each costs a whole code. The walk closes every 8
  // steps and 4990 leaves 6 over, so p ends at (199, 202), well inside the board.
  WalkOctagon(4990, p);
  ASSERT_EQ(Store().Count(1), 4990);
  EXPECT_TRUE(host.messages.empty());

  // 20 steps east: 17 fit (the 4999th code is never doubled), the 18th is refused.
  Move(p.x + 20, p.y);
  EXPECT_EQ(English(host.messages), Messages{"buffer full"});
  // The east run adds nine codes to the 4990: eight doubled ones for 16 steps and a single one for
  // the 17th.
  EXPECT_EQ(Store().Count(1), 4999);
  EXPECT_FALSE(form.Board().Drawing());
  // The previous point stays where the last complete move ended, although the record itself runs
  // 17 pixels further.
  EXPECT_EQ(form.Board().PrevPoint(), p);
  EXPECT_EQ(ReplayPath(Store(), 1).back(), (gfx::TPoint{p.x + 17, p.y}));

  Move(p.x + 30, p.y + 5);  // recording has stopped
  Up(p.x + 30, p.y + 5);
  EXPECT_EQ(Store().Count(1), 4999);
  EXPECT_EQ(Store().BlockBytes(1), 2502u);
}

TEST_F(BoardTest, ClearThenRepaintBringsTheDrawingBack) {
  Drag(100, 100, 200, 100);
  EXPECT_EQ(BoardPixel(150, 100), gfx::clBlack);
  form.BitBtn1Click(form.BitBtn1);
  EXPECT_EQ(BoardPixel(150, 100), kBoard);
  // Clearing wipes pixels only. The stroke stays in the record, which is what the repaint below
  // draws from.
  EXPECT_EQ(Store().StrokeCount(), 1);
  form.BitBtn3Click(form.BitBtn3);
  EXPECT_EQ(BoardPixel(150, 100), gfx::clBlack);
}

TEST_F(BoardTest, ASystemRepaintAfterClearReplaysOnlyTheAreaItCovers) {
  Drag(100, 100, 300, 100);
  form.BitBtn1Click(form.BitBtn1);
  form.Invalidate({16 + 90, 104 + 90, 16 + 200, 104 + 110});  // uncovers part of the board
  form.PaintPending();
  EXPECT_EQ(BoardPixel(150, 100), gfx::clBlack);
  // This pixel lies on the stroke, which runs to x 300, but outside the invalidated part, which
  // ends at board x 200, so it stays cleared.
  EXPECT_EQ(BoardPixel(250, 100), kBoard);
}

TEST_F(BoardTest, BackspaceWithNoStrokesDoesNothing) {
  form.BitBtn1Click(form.BitBtn1);
  form.Surface().TakeDirty();
  form.Canvas().Pen.Color = 0x123456;  // a repaint would erase this mark
  form.Canvas().MoveTo(20, 110);
  form.Canvas().LineTo(21, 110);
  // Forgets the area dirtied by drawing the mark, so that anything dirty afterwards comes from the
  // click.
  form.Surface().TakeDirty();
  form.BitBtn2Click(form.BitBtn2);
  EXPECT_TRUE(form.Surface().Dirty().Empty());
  EXPECT_EQ(form.Surface().PixelAt(20, 110), 0x123456u);
}

TEST_F(BoardTest, BackspaceWhileRecordingEndsTheRecording) {
  Drag(10, 10, 30, 10);
  Down(100, 100);
  Move(110, 100);
  // The stroke being recorded is the one removed. The moves that follow must not run on into
  // stroke 1, which keeps its 10 codes and its shrunken block of 8 bytes.
  form.BitBtn2Click(form.BitBtn2);  // from the keyboard, mid-drag
  EXPECT_EQ(Store().StrokeCount(), 1);
  EXPECT_FALSE(form.Board().Drawing());
  Move(120, 110);
  Move(130, 120);
  EXPECT_EQ(Store().Count(1), 10);
  EXPECT_EQ(Store().BlockBytes(1), 2u + 2u * 3u);
  Up(130, 120);
  EXPECT_EQ(Store().StrokeCount(), 1);
  EXPECT_EQ(Store().Count(1), 10);
}

TEST_F(BoardTest, ASecondButtonDuringADragBeginsAStrokeAndKeepsTheFirstUnfinished) {
  Down(10, 10);
  Move(20, 10);
  form.MouseDown(tk::mbRight, tk::ssLeft, 5, 300);  // outside the board, left still held
  ASSERT_EQ(Store().StrokeCount(), 2);
  EXPECT_EQ(Store().Count(1), 5);
  // The second press does not finish stroke 1, so its block keeps the full recording size instead
  // of shrinking to fit 5 codes.
  EXPECT_EQ(Store().BlockBytes(1), stroke::CodeBlockBytes);
  // A start outside the board is stored as it is, negative values included: here (-11, 196).
  EXPECT_EQ(Store().Header(2).StartX, 5 - kBx);
  EXPECT_EQ(Store().Header(2).StartY, 300 - kBy);

  // From the outside start the first move inside records one straight segment;
  // its replay must pass through every point the mouse reported.
  const std::vector<gfx::TPoint> points{{0, 190}, {7, 203}, {25, 211}};
  for (auto p : points) Move(p.x, p.y);
  Up(25, 211);
  EXPECT_EQ(Store().StrokeCount(), 2);
  const auto path = ReplayPath(Store(), 2);
  for (auto p : points) EXPECT_TRUE(Visits(path, p)) << p.x << "," << p.y;
  EXPECT_EQ(path.back(), points.back());
  EXPECT_EQ(Store().BlockBytes(1), stroke::CodeBlockBytes);  // still unfinished
}

TEST_F(BoardTest, ARightDragReleasedOutsideGoesOnRecordingUntilAReleaseOnTheBoard) {
  Down(50, 50, tk::mbRight);
  Move(60, 50);
  form.MouseUp(tk::mbRight, 0, 2, 2);  // over the form, not the board: lost
  EXPECT_TRUE(form.Board().Drawing());
  Move(70, 50);  // no button held
  // Both moves count, the second with no button held: 20 east steps make 10 doubled codes.
  EXPECT_EQ(Store().Count(1), 10);
  Up(70, 50, tk::mbRight);
  EXPECT_FALSE(form.Board().Drawing());
  EXPECT_EQ(Store().BlockBytes(1), 2u + 2u * 3u);
}

TEST_F(BoardTest, ADragThatLeavesTheBoardRecordsAStraightSegmentBackIn) {
  Down(10, 10);
  Move(20, 10);
  Move(-30, 10);  // outside: ignored
  Move(900, 10);
  Move(20, 30);   // back in
  Up(20, 30);
  const auto path = ReplayPath(Store(), 1);
  EXPECT_EQ(path.back(), (gfx::TPoint{20, 30}));
  // The start point and 10 steps make 11 points. Had the outside moves been recorded, the path
  // would be far longer than 31.
  EXPECT_EQ(path.size(), 11u + 20u);  // 10 steps east, then 20 south
}

TEST_F(BoardTest, AStrokeKeepsItsPenAfterThePenChanges) {
  form.Board().SetPenColor(gfx::clRed);
  form.Board().SetPenWidth(5);
  Drag(100, 100, 200, 100);
  form.Board().SetPenColor(gfx::clBlack);
  form.Board().SetPenWidth(1);
  // The repaint draws from the record, so the red rows below show the pen stored with the stroke,
  // not the black one-pixel pen now set.
  form.BitBtn3Click(form.BitBtn3);
  EXPECT_EQ(BoardPixel(150, 98), gfx::clRed);   // a 5-pixel pen reaches two rows up
  EXPECT_EQ(BoardPixel(150, 102), gfx::clRed);
  EXPECT_EQ(BoardPixel(150, 103), kBoard);
}

TEST_F(BoardTest, DestroyingTheWindowFreesEveryBlock) {
  for (int i = 0; i < 4; ++i) Drag(10, 10 + i * 5, 50, 10 + i * 5);
  Down(10, 80);
  Move(30, 80);  // one still recording
  // Four finished strokes and the unfinished one hold a block each, and destroying the window must
  // free the last one too.
  EXPECT_EQ(alloc.Live(), 5);
  form.DoDestroy();
  EXPECT_EQ(alloc.Live(), 0);
}

TEST_F(BoardTest, LiveDrawingStaysInsideTheBoard) {
  form.Board().SetPenWidth(5);
  Down(0, 0);
  // Along the top edge a 5-pixel pen would reach two rows above the board, form rows 102 and 103,
  // if it were not clipped.
  Move(799, 0);
  Move(799, 499);
  for (int x = 0; x < form.ClientWidth(); ++x) {
    EXPECT_NE(form.Surface().PixelAt(x, 103), gfx::clBlack);
    EXPECT_NE(form.Surface().PixelAt(x, 102), gfx::clBlack);
  }
  // The stroke down the right edge would spill into form column 816, the first one past the board,
  // so the frame's colour there shows the clipping on that side.
  EXPECT_EQ(form.Surface().PixelAt(16 + 799 + 1, 104 + 10), gfx::clGreen);  // the frame's inner ring
}

}  // namespace
