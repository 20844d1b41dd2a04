// Strokes that come from outside the pen (a file, a redo): snapshots of finished
// strokes, appending one, and replacing the whole record, all or nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "store_helpers.h"
#include "stroke/stroke_store.h"
#include "tests/support/test_allocator.h"

namespace {

using teststore::Codes;
using testing_support::TestAllocator;

// Fails the allocation numbered `failAt` (1 = the next one), passing every
// other call to the test allocator.
class FailNth final : public stroke::BlockAllocator {
 public:
  explicit FailNth(TestAllocator& heap) : heap_(heap) {}
  int failAt = 0;
  // Counts down on each call, so one request at most fails per setting: with 3, two calls pass and
  // the third returns null. Starting from 0, the count goes negative and the following calls reach
  // the heap.
  void* Allocate(std::size_t bytes) override { return --failAt == 0 ? nullptr : heap_.Allocate(bytes); }
  void* Resize(void* block, std::size_t bytes) override { return heap_.Resize(block, bytes); }
  void Free(void* block) override { heap_.Free(block); }

 private:
  TestAllocator& heap_;
};

// The block starts with the code count as a little-endian word, then holds two codes per byte, low
// nibble first. In `kLoaded`, 0x21 0x43 0x0D gives 1, 2, 3, 4, 13, and a zero byte brings the
// length to an even 6.
stroke::StoredStroke Stroke(std::int32_t x, std::vector<std::uint8_t> block) {
  return {{0x0080FF, 2, x, 40}, std::move(block)};
}

// Three finished strokes as a file would bring them: 1, 5 and 4 codes.
const std::vector<stroke::StoredStroke> kLoaded = {
    Stroke(1, {0x01, 0x00, 0x09, 0x00}),
    Stroke(2, {0x05, 0x00, 0x21, 0x43, 0x0D, 0x00}),
    Stroke(3, {0x04, 0x00, 0x76, 0x54}),
};

// Codes pass through the store's merging, so what is kept can be shorter than the list: {0, 0, 2}
// is stored as 8, 2.
void Draw(stroke::StrokeStore& store, std::vector<int> codes) {
  ASSERT_TRUE(store.NewStroke());
  store.Header(store.StrokeCount()) = {0x112233, 4, 7, 8};
  for (int d : codes) store.AddCode(d);
  store.FinishStroke();
}

// Slots count from 1 and `kLoaded` from 0. Each loaded stroke's x equals its slot number, so the
// StartX check also proves the order.
void ExpectLoaded(const stroke::StrokeStore& store, const TestAllocator& heap) {
  ASSERT_EQ(store.StrokeCount(), 3);
  EXPECT_EQ(Codes(store, 1), (std::vector<int>{9}));
  EXPECT_EQ(Codes(store, 2), (std::vector<int>{1, 2, 3, 4, 13}));
  EXPECT_EQ(Codes(store, 3), (std::vector<int>{6, 7, 4, 5}));
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(store.Header(slot).StartX, slot);
    EXPECT_EQ(store.Header(slot).PenColor, 0x0080FFu);
    EXPECT_EQ(heap.SizeOf(store.Block(slot)), kLoaded[slot - 1].block.size());
    EXPECT_EQ(store.BlockBytes(slot), kLoaded[slot - 1].block.size());
  }
  EXPECT_FALSE(store.HasBlock(4));
  EXPECT_EQ(heap.Live(), 3);
}

TEST(ReplaceAll, TakesTheNewStrokesInBlocksOfTheirOwnSize) {
  TestAllocator heap;
  stroke::StrokeStore store(heap);
  // Five strokes against three loaded ones, so slots 4 and 5 have to be emptied and their blocks
  // freed for the live count to come out at 3.
  for (int i = 0; i < 5; ++i) Draw(store, {0, 0, 2});
  ASSERT_TRUE(store.ReplaceAll(kLoaded));
  ExpectLoaded(store, heap);

  store.RemoveLast();  // the store's rules hold for loaded strokes
  EXPECT_EQ(store.StrokeCount(), 2);
  EXPECT_EQ(heap.Live(), 2);
  // An empty list is a valid record: it succeeds and clears the store.
  ASSERT_TRUE(store.ReplaceAll({}));
  EXPECT_EQ(store.StrokeCount(), 0);
  EXPECT_EQ(heap.Live(), 0);
}

TEST(ReplaceAll, RefusalLeavesTheStoreExactlyAsItWas) {
  // Each copy is valid by itself, so only the number of strokes can cause the refusal.
  std::vector<stroke::StoredStroke> ten(10, kLoaded[0]);
  std::vector<stroke::StoredStroke> bad = kLoaded;
  // The bad stroke comes last, after two good ones, so a replacement that took strokes as it
  // checked them would be caught.
  bad[2].block = {0x05, 0x00, 0x76, 0x54};  // 5 codes in a block of 4 bytes
  const struct Case {
    const char* what;
    std::vector<stroke::StoredStroke> strokes;
    // Counted from the start of ReplaceAll, one allocation per stroke; 0 means no allocation
    // fails.
    int failAt;
  } kCases[] = {
      {"first allocation fails", kLoaded, 1},
      {"last allocation fails", kLoaded, 3},
      {"ten strokes", ten, 0},
      {"block shorter than its count", bad, 0},
      {"no code", {Stroke(0, {0x00, 0x00})}, 0},
      {"5000 codes", {Stroke(0, std::vector<std::uint8_t>(2502, 0x88))}, 0},  // count word 0x8888
      {"no count word", {Stroke(0, {0x01})}, 0},
  };
  for (const Case& c : kCases) {
    TestAllocator heap;
    FailNth allocator(heap);
    stroke::StrokeStore store(allocator);
    Draw(store, {0, 0, 2});
    Draw(store, {6});
    ASSERT_TRUE(store.NewStroke());  // a third, still empty
    const std::uint8_t* blocks[] = {store.Block(1), store.Block(2), store.Block(3)};
    // Set only after the setup, because starting the three strokes above also allocates and would
    // use up the count.
    allocator.failAt = c.failAt;
    EXPECT_FALSE(store.ReplaceAll(c.strokes)) << c.what;
    EXPECT_EQ(store.StrokeCount(), 3) << c.what;
    // Comparing addresses, not just codes, shows that the old blocks were kept rather than
    // rebuilt.
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(store.Block(slot), blocks[slot - 1]) << c.what;
    EXPECT_EQ(Codes(store, 1), (std::vector<int>{8, 2})) << c.what;
    EXPECT_EQ(Codes(store, 2), (std::vector<int>{6})) << c.what;
    EXPECT_EQ(store.Header(2).PenWidth, 4) << c.what;
    EXPECT_EQ(heap.Live(), 3) << c.what;  // nothing taken is kept
  }
}

TEST(AppendStroke, AddsTheNewestSlotOrNothing) {
  TestAllocator heap;
  FailNth allocator(heap);
  stroke::StrokeStore store(allocator);
  Draw(store, {2});
  ASSERT_TRUE(store.AppendStroke(kLoaded[1]));
  EXPECT_EQ(store.StrokeCount(), 2);
  EXPECT_EQ(Codes(store, 2), (std::vector<int>{1, 2, 3, 4, 13}));
  EXPECT_EQ(store.Header(2).StartX, 2);
  EXPECT_EQ(heap.SizeOf(store.Block(2)), 6u);

  // The count is spent by the first refused append, so the second is refused for its block and not
  // for want of memory.
  allocator.failAt = 1;
  EXPECT_FALSE(store.AppendStroke(kLoaded[0]));
  // Two codes fit in the one byte after the count, but the length is odd, while even a single code
  // in `kLoaded` takes 4 bytes.
  EXPECT_FALSE(store.AppendStroke(Stroke(0, {0x02, 0x00, 0x11})));  // malformed
  EXPECT_EQ(store.StrokeCount(), 2);
  EXPECT_EQ(heap.Live(), 2);

  while (store.StrokeCount() < stroke::MaxStrokes) ASSERT_TRUE(store.AppendStroke(kLoaded[2]));
  EXPECT_FALSE(store.AppendStroke(kLoaded[2]));
  EXPECT_EQ(heap.Live(), stroke::MaxStrokes);
}

TEST(Snapshot, IsTheFinishedStrokeWithUnusedNibblesZero) {
  TestAllocator heap;  // fresh blocks hold 0xAB
  stroke::StrokeStore store(heap);
  ASSERT_TRUE(store.NewStroke());
  store.Header(1) = {0x0080FF, 2, 2, 40};
  // The two 5s merge into 13, leaving five codes, so the high nibble of the third code byte is
  // unused.
  for (int d : {1, 2, 3, 4, 5, 5}) store.AddCode(d);
  // Must be set before FinishStroke, which is where the block is resized.
  heap.failResize = true;
  store.FinishStroke();  // a failed shrink keeps the full block
  // Full size: 2 bytes of count and 2500 bytes of codes.
  ASSERT_EQ(store.BlockBytes(1), 2502u);
  const stroke::StoredStroke s = store.Snapshot(1);
  // The snapshot is 6 bytes long although the store's block still has 2502, so it is sized by the
  // code count.
  EXPECT_EQ(s.block, kLoaded[1].block);
  EXPECT_EQ(s.header.StartX, 2);

  // Taken back and brought back (redo): the same stroke in the same slot.
  store.RemoveLast();
  heap.failResize = false;
  ASSERT_TRUE(store.AppendStroke(s));
  EXPECT_EQ(store.Snapshot(1).block, kLoaded[1].block);
  // The appended stroke gets a block of the snapshot's size, not the full block it had before.
  EXPECT_EQ(store.BlockBytes(1), 6u);
}

}  // namespace
