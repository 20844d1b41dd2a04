// Stroke slots and code blocks: reserving, byte layout, finishing, removing,
// memory failures and replay.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/canvas.h"
#include "store_helpers.h"
#include "stroke/stroke_store.h"
#include "tests/support/test_allocator.h"

namespace {

using teststore::Codes;
using testing_support::TestAllocator;

constexpr std::uint8_t kJunk = TestAllocator::kJunk;

// Copies the first n bytes of a block, so gtest can compare and print them. The block must exist
// and hold at least n bytes.
std::vector<std::uint8_t> Bytes(const stroke::StrokeStore& store, int slot, std::size_t n) {
  return std::vector<std::uint8_t>(store.Block(slot), store.Block(slot) + n);
}

// A fresh block starts with a zero count and one zero code word, two bytes each; bytes 4 and 5
// still hold junk, so the next word was not cleared. 2502 is the count plus 1250 such words.
TEST(StrokeStore, NewBlockHasZeroCountAndFirstCodeWordOnly) {
  TestAllocator heap;
  stroke::StrokeStore store(heap);
  ASSERT_TRUE(store.NewStroke());
  EXPECT_EQ(store.StrokeCount(), 1);
  EXPECT_EQ(store.BlockBytes(1), 2502u);
  EXPECT_EQ(heap.SizeOf(store.Block(1)), 2502u);
  EXPECT_EQ(Bytes(store, 1, 6), (std::vector<std::uint8_t>{0, 0, 0, 0, kJunk, kJunk}));
}

TEST(StrokeStore, BlockLayoutIsLittleEndianWithTheFirstCodeInTheLowestNibble) {
  TestAllocator heap;
  stroke::StrokeStore store(heap);
  ASSERT_TRUE(store.NewStroke());
  for (int d : {1, 2, 3, 4, 5}) store.AddCode(d);  // no two fold together
  // Repeating a code adds 8 to the last nibble instead of appending, so the count stays 5. Only
  // the low half of the junk byte 0xAB is replaced, which turns it into 0xAD.
  store.AddCode(5);                                 // doubles the fifth: 13
  ASSERT_EQ(Codes(store, 1), (std::vector<int>{1, 2, 3, 4, 13}));
  // count 5; word 1 = 0x4321; word 2 = code 13 in its lowest nibble, the
  // word's other nibbles as the allocator left them.
  EXPECT_EQ(Bytes(store, 1, 6),
            (std::vector<std::uint8_t>{0x05, 0x00, 0x21, 0x43, 0xAD, kJunk}));
}

TEST(StrokeStore, CountWordHoldsCountsAbove255) {
  stroke::StrokeStore store;
  ASSERT_TRUE(store.NewStroke());
  teststore::AddPlainCodes(store, 300);  // 0x012C
  EXPECT_EQ(store.Block(1)[0], 0x2C);
  EXPECT_EQ(store.Block(1)[1], 0x01);
}

// A finished block takes 2 bytes for the count and 2 for every four codes or part of four. Five
// codes need two words, so 2 + 4 = 6 bytes; 4999 need 1250 words, which is the full 2502. The
// cases sit on both sides of a word boundary, where wrong rounding would show.
TEST(FinishStroke, ShrinksTheBlockToItsCodeWords) {
  struct Case {
    int codes;
    std::size_t bytes;
  } const kCases[] = {{1, 4}, {4, 4}, {5, 6}, {8, 6}, {9, 8}, {1000, 502}, {4999, 2502}};
  for (const Case& c : kCases) {
    TestAllocator heap;
    stroke::StrokeStore store(heap);
    ASSERT_TRUE(store.NewStroke());
    teststore::AddPlainCodes(store, c.codes);
    const std::vector<int> codes = Codes(store, 1);
    store.FinishStroke();
    EXPECT_EQ(store.BlockBytes(1), c.bytes) << c.codes;
    EXPECT_EQ(heap.SizeOf(store.Block(1)), c.bytes) << c.codes;
    EXPECT_EQ(Codes(store, 1), codes) << c.codes;

    // Taken only now, since the allocator moves a block on every successful resize. The same
    // address and resize count afterwards show that the second call did not resize.
    const std::uint8_t* block = store.Block(1);
    const int resizes = heap.resizes;
    store.FinishStroke();  // already finished: nothing changes
    EXPECT_EQ(store.Block(1), block);
    EXPECT_EQ(heap.resizes, resizes);
    EXPECT_EQ(store.BlockBytes(1), c.bytes);
    EXPECT_EQ(Codes(store, 1), codes);
    EXPECT_EQ(store.StrokeCount(), 1);
  }
}

TEST(FinishStroke, DropsAStrokeWithoutCodes) {
  TestAllocator heap;
  stroke::StrokeStore store(heap);
  ASSERT_TRUE(store.NewStroke());
  store.AddCode(2);
  store.FinishStroke();
  ASSERT_TRUE(store.NewStroke());
  store.FinishStroke();
  EXPECT_EQ(store.StrokeCount(), 1);
  EXPECT_FALSE(store.HasBlock(2));
  EXPECT_EQ(heap.Live(), 1);
  EXPECT_EQ(Codes(store, 1), (std::vector<int>{2}));
}

TEST(FinishStroke, NothingToFinishInAnEmptyStore) {
  TestAllocator heap;
  stroke::StrokeStore store(heap);
  store.FinishStroke();
  EXPECT_EQ(store.StrokeCount(), 0);
  EXPECT_EQ(heap.resizes + heap.allocations, 0);
}

// A shrink only saves memory, so a null from Resize must not cost the stroke. The old block is
// still valid then, and BlockBytes has to keep reporting 2502, the size really allocated.
TEST(FinishStroke, FailedShrinkKeepsTheFullBlockAndItsCodes) {
  TestAllocator heap;
  stroke::StrokeStore store(heap);
  ASSERT_TRUE(store.NewStroke());
  teststore::AddPlainCodes(store, 7);
  store.AddCode(6);
  const std::vector<int> codes = Codes(store, 1);
  const std::uint8_t* block = store.Block(1);
  heap.failResize = true;
  store.FinishStroke();
  EXPECT_EQ(store.StrokeCount(), 1);
  EXPECT_EQ(store.Block(1), block);
  EXPECT_EQ(store.BlockBytes(1), 2502u);
  EXPECT_EQ(Codes(store, 1), codes);
  EXPECT_EQ(heap.Live(), 1);
}

// A refused stroke must leave the count alone, because AddCode writes to the newest stroke. The
// second 4 therefore folds into slot 1's last code, giving 4 + 8 = 12.
TEST(NewStroke, RefusedWhenTheAllocatorFails) {
  TestAllocator heap;
  stroke::StrokeStore store(heap);
  ASSERT_TRUE(store.NewStroke());
  store.AddCode(4);
  heap.failAllocate = true;
  EXPECT_FALSE(store.NewStroke());
  EXPECT_EQ(store.StrokeCount(), 1);
  EXPECT_FALSE(store.HasBlock(2));
  EXPECT_EQ(heap.Live(), 1);
  EXPECT_TRUE(store.AddCode(4));  // still appends to the same stroke
  EXPECT_EQ(Codes(store, 1), (std::vector<int>{12}));
}

TEST(NewStroke, NineSlotsAtMost) {
  TestAllocator heap;
  stroke::StrokeStore store(heap);
  for (int i = 1; i <= stroke::MaxStrokes; ++i) {
    ASSERT_TRUE(store.NewStroke());
    EXPECT_EQ(store.StrokeCount(), i);
    EXPECT_TRUE(store.HasBlock(i));
  }
  // The allocation count staying at MaxStrokes shows that the refused call turned back before
  // asking for memory, rather than allocating a block and giving it back.
  EXPECT_FALSE(store.NewStroke());
  EXPECT_EQ(store.StrokeCount(), stroke::MaxStrokes);
  EXPECT_EQ(heap.allocations, stroke::MaxStrokes);
}

TEST(RemoveLast, FreesOnlyTheNewestAndDoesNothingWhenEmpty) {
  TestAllocator heap;
  stroke::StrokeStore store(heap);
  store.RemoveLast();
  EXPECT_EQ(store.StrokeCount(), 0);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(store.NewStroke());
    store.AddCode(i);
    store.FinishStroke();
  }
  store.RemoveLast();
  EXPECT_EQ(store.StrokeCount(), 2);
  EXPECT_FALSE(store.HasBlock(3));
  EXPECT_EQ(heap.Live(), 2);
  EXPECT_EQ(Codes(store, 1), (std::vector<int>{0}));
  EXPECT_EQ(Codes(store, 2), (std::vector<int>{1}));
}

// The inner braces destroy the store while the allocator is still there to count, so the last
// check covers the destructor. The allocator looks each block up when freeing it, and a second
// free of the same block would throw.
TEST(StrokeStore, NoBlockOutlivesFreeAllOrTheStore) {
  TestAllocator heap;
  {
    stroke::StrokeStore store(heap);
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(store.NewStroke());
      store.AddCode(1);
      store.FinishStroke();
    }
    store.FreeAll();
    EXPECT_EQ(store.StrokeCount(), 0);
    EXPECT_EQ(heap.Live(), 0);
    for (int slot = 1; slot <= stroke::MaxStrokes; ++slot) EXPECT_FALSE(store.HasBlock(slot));

    ASSERT_TRUE(store.NewStroke());  // one finished, one still recording
    store.AddCode(3);
    store.FinishStroke();
    ASSERT_TRUE(store.NewStroke());
    store.AddCode(5);
    EXPECT_EQ(heap.Live(), 2);
  }
  EXPECT_EQ(heap.Live(), 0);
}

// Replays onto a paper surface and returns which pixels got ink.
struct Replay {
  // Members are initialised in this order, and canvas is built from surface, so surface has to
  // stay first.
  gfx::Surface surface{24, 20, gfx::clWhite};
  gfx::TCanvas canvas{surface, {0, 0}, surface.Bounds()};

  // Lists pixels row by row, left to right within a row, so expected lists must be in that order
  // too. Anything not white counts as ink.
  std::vector<gfx::TPoint> Inked() const {
    std::vector<gfx::TPoint> inked;
    for (int y = 0; y < surface.Height(); ++y)
      for (int x = 0; x < surface.Width(); ++x)
        if (surface.PixelAt(x, y) != gfx::clWhite) inked.push_back({x, y});
    return inked;
  }
};

stroke::StrokeHeader Header(gfx::TColor color, int width, int x, int y) {
  stroke::StrokeHeader h;
  h.PenColor = color;
  h.PenWidth = static_cast<std::uint8_t>(width);
  h.StartX = x;
  h.StartY = y;
  return h;
}

TEST(DrawStroke, DrawsEachStepAsItsOwnOnePixelLine) {
  stroke::StrokeStore store;
  ASSERT_TRUE(store.NewStroke());
  store.Header(1) = Header(gfx::clRed, 1, 10, 10);
  store.AddCode(0);
  store.AddCode(0);  // 8: east twice
  store.AddCode(2);  // north
  ASSERT_EQ(Codes(store, 1), (std::vector<int>{8, 2}));
  Replay r;
  r.canvas.Pen.Width = 4;  // the stroke's own pen replaces the canvas's
  store.DrawStroke(1, r.canvas);
  // Lines to (11, 10), (12, 10) and (12, 9), each leaving its end pixel out.
  EXPECT_EQ(r.Inked(), (std::vector<gfx::TPoint>{{10, 10}, {11, 10}, {12, 10}}));
  EXPECT_EQ(r.surface.PixelAt(10, 10), gfx::clRed);
  EXPECT_EQ(r.canvas.PenPos(), (gfx::TPoint{12, 9}));
  // The canvas keeps the stroke's pen afterwards; the width of 4 set above is not restored.
  EXPECT_EQ(r.canvas.Pen.Width, 1);
  EXPECT_EQ(r.canvas.Pen.Color, gfx::clRed);
}

// Stamps centred on x 5 and 6 reach from 4 to 7, so together they cover 4 x 3 pixels. The loops
// build them row by row to match the order of Inked.
TEST(DrawStroke, UsesTheStrokesPenWidth) {
  stroke::StrokeStore store;
  ASSERT_TRUE(store.NewStroke());
  store.Header(1) = Header(gfx::clGreen, 3, 5, 5);
  store.AddCode(0);
  Replay r;
  store.DrawStroke(1, r.canvas);
  std::vector<gfx::TPoint> block;  // 3 x 3 stamps at (5, 5) and (6, 5)
  for (int y = 4; y <= 6; ++y)
    for (int x = 4; x <= 7; ++x) block.push_back({x, y});
  EXPECT_EQ(r.Inked(), block);
}

TEST(DrawStroke, StrokeWithoutCodesOnlyMovesThePen) {
  stroke::StrokeStore store;
  ASSERT_TRUE(store.NewStroke());
  store.Header(1) = Header(gfx::clBlack, 1, 7, 3);
  Replay r;
  store.DrawStroke(1, r.canvas);
  EXPECT_TRUE(r.Inked().empty());
  EXPECT_EQ(r.canvas.PenPos(), (gfx::TPoint{7, 3}));
}

}  // namespace
