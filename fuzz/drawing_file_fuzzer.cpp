// libFuzzer entry for the drawing file reader: any bytes either decode or are
// refused with nothing changed; a decoded drawing loads into a store (and a
// load whose allocation fails changes nothing), saves back to the very same
// bytes, and replays on the board without any point leaving the start range
// plus the longest walk a stroke can make.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/unit_steps.h"
#include "stroke/block_allocator.h"
#include "stroke/drawing_file.h"
#include "stroke/stroke_store.h"

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

// The heap, failing the allocation numbered failAt (1 = the next one).
class FailingHeap final : public stroke::BlockAllocator {
 public:
  int failAt = 0;
  void* Allocate(std::size_t bytes) override {
    return --failAt == 0 ? nullptr : stroke::HeapAllocator::Instance().Allocate(bytes);
  }
  void* Resize(void* block, std::size_t bytes) override {
    return stroke::HeapAllocator::Instance().Resize(block, bytes);
  }
  void Free(void* block) override { stroke::HeapAllocator::Instance().Free(block); }
};

bool SameStroke(const stroke::StoredStroke& a, const stroke::StoredStroke& b) {
  return a.header.PenColor == b.header.PenColor && a.header.PenWidth == b.header.PenWidth &&
         a.header.StartX == b.header.StartX && a.header.StartY == b.header.StartY && a.block == b.block;
}

// Walks slot's codes with 64-bit positions, each step checked against the
// bound, and returns where the replay must leave the pen.
gfx::TPoint WalkWithinBounds(const stroke::StrokeStore& store, int slot) {
  constexpr std::int64_t kReach = std::int64_t{stroke::MaxStart} + 2 * stroke::MaxCodes;
  std::int64_t x = store.Header(slot).StartX, y = store.Header(slot).StartY;
  for (int i = 0; i < store.Count(slot); ++i) {
    const int c = store.Code(slot, i);
    for (int k = 0; k < (c >= 8 ? 2 : 1); ++k) {
      x += gfx::kUnitSteps[c & 7].x;
      y += gfx::kUnitSteps[c & 7].y;
      Check(x >= -kReach && x <= kReach && y >= -kReach && y <= kReach, "replayed point out of range");
    }
  }
  return {static_cast<int>(x), static_cast<int>(y)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const stroke::StoredStroke sentinel{{0x123456, 3, -5, 7}, {1, 0, 9, 0}};
  std::vector<stroke::StoredStroke> strokes{sentinel};
  const stroke::DrawingError error = stroke::DecodeDrawing(bytes, strokes);
  if (error != stroke::DrawingError::kNone) {
    Check(strokes.size() == 1 && SameStroke(strokes[0], sentinel), "a refused decode changed its output");
    Check(!stroke::DrawingErrorText(error).Empty(), "a refusal without a text");
    return 0;
  }
  Check(size <= stroke::MaxDrawingBytes, "accepted more than the largest drawing");
  Check(strokes.size() <= stroke::MaxStrokes, "accepted more than nine strokes");
  for (const stroke::StoredStroke& s : strokes)
    Check(s.header.PenColor <= 0xFFFFFF && s.header.PenWidth >= 1 && s.header.PenWidth <= 5,
          "accepted a pen no stroke can have");

  FailingHeap heap;
  stroke::StrokeStore store(heap);
  Check(store.AppendStroke(sentinel), "the sentinel did not load");
  if (!strokes.empty()) {  // one failed allocation, chosen by the input, leaves the store as it was
    heap.failAt = 1 + static_cast<int>(size % strokes.size());
    const std::uint8_t* before = store.Block(1);
    Check(!store.ReplaceAll(strokes), "a load went through a failed allocation");
    Check(store.StrokeCount() == 1 && store.Block(1) == before && SameStroke(store.Snapshot(1), sentinel),
          "a failed load changed the store");
    heap.failAt = 0;
  }
  Check(store.ReplaceAll(strokes), "a decoded drawing did not load");
  Check(store.StrokeCount() == static_cast<int>(strokes.size()), "loaded a different number of strokes");
  for (int slot = 1; slot <= store.StrokeCount(); ++slot) {
    Check(SameStroke(store.Snapshot(slot), strokes[slot - 1]), "a loaded stroke differs from the file");
    Check(store.BlockBytes(slot) == strokes[slot - 1].block.size(), "a loaded block is not of its finished size");
  }
  Check(std::ranges::equal(stroke::EncodeDrawing(store), bytes), "a decoded drawing saved back differently");

  // One board for every run: the checks do not look at its pixels, and a fresh
  // 800 x 500 surface each run would take most of the time.
  static gfx::Surface board(800, 500, gfx::clWhite);
  gfx::TCanvas canvas(board, {0, 0}, board.Bounds());
  for (int slot = 1; slot <= store.StrokeCount(); ++slot) {
    const gfx::TPoint end = WalkWithinBounds(store, slot);
    store.DrawStroke(slot, canvas);
    Check(canvas.PenPos() == end, "the replay ended elsewhere than its codes lead");
  }
  return 0;
}
