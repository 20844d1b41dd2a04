#include "stroke/stroke_store.h"

#include "stroke/direction.h"

namespace stroke {

namespace cb = code_block;

namespace {
// Axis pair (last code, new step) -> the diagonal both make together, or -1.
constexpr int MergedDiagonal(int last, int d) {
  switch (last * 8 + d) {
    case 0 * 8 + 2: case 2 * 8 + 0: return 1;
    case 0 * 8 + 6: case 6 * 8 + 0: return 7;
    case 2 * 8 + 4: case 4 * 8 + 2: return 3;
    case 4 * 8 + 6: case 6 * 8 + 4: return 5;
    default: return -1;
  }
}
// Yields a block's codes in order: the step of each and whether it is doubled.
// Code i sits in byte 2 + i / 2, the lower nibble first.
struct CodeSteps {
  const std::uint8_t* block;
  int count;
  int i = 0;

  bool operator()(gfx::TPoint& d, int& reps) {
    if (i == count) return false;
    const int c = (block[2 + i / 2] >> (4 * (i % 2))) & 0xF;
    ++i;
    d = {kSteps[c & 7].dx, kSteps[c & 7].dy};
    reps = 1 + (c >> 3);
    return true;
  }
};

}  // namespace

StrokeStore::StrokeStore(BlockAllocator& allocator) : allocator_(allocator) {}

StrokeStore::~StrokeStore() { FreeAll(); }

bool StrokeStore::NewStroke() {
  if (stroke_count_ == MaxStrokes) return false;
  auto* block = static_cast<std::uint8_t*>(allocator_.Allocate(CodeBlockBytes));
  if (block == nullptr) return false;
  cb::SetCount(block, 0);
  cb::SetWord(block, 1, 0);
  ++stroke_count_;
  blocks_[stroke_count_ - 1] = block;
  block_bytes_[stroke_count_ - 1] = CodeBlockBytes;
  return true;
}

bool StrokeStore::AddCode(int d) {
  std::uint8_t* block = blocks_[stroke_count_ - 1];
  const int n = cb::Count(block);
  if (n == MaxCodes) return false;
  if (n == 0) {
    last_code_ = 0;
    merge_allowed_ = true;
  } else if (d == last_code_) {
    cb::SetCode(block, n - 1, d | 8);
    merge_allowed_ = false;
    last_code_ |= 8;
    return true;
  } else if (const int m = MergedDiagonal(last_code_, d); merge_allowed_ && m >= 0) {
    cb::SetCode(block, n - 1, m);
    last_code_ = static_cast<std::uint8_t>(m);
    return true;
  }
  cb::SetCode(block, n, d);
  cb::SetCount(block, n + 1);
  merge_allowed_ = d != last_code_;
  last_code_ = static_cast<std::uint8_t>(d);
  return true;
}

void StrokeStore::FinishStroke() {
  if (stroke_count_ == 0) return;
  const int slot = stroke_count_ - 1;
  const int n = cb::Count(blocks_[slot]);
  if (n == 0) {
    RemoveLast();
    return;
  }
  const std::size_t bytes = cb::FinishedBytes(n);
  if (bytes == block_bytes_[slot]) return;
  if (void* shrunk = allocator_.Resize(blocks_[slot], bytes)) {
    blocks_[slot] = static_cast<std::uint8_t*>(shrunk);
    block_bytes_[slot] = bytes;
  }
}

void StrokeStore::RemoveLast() {
  if (stroke_count_ == 0) return;
  const int slot = --stroke_count_;
  allocator_.Free(blocks_[slot]);
  blocks_[slot] = nullptr;
  block_bytes_[slot] = 0;
}

void StrokeStore::FreeAll() {
  while (stroke_count_ > 0) RemoveLast();
}

void StrokeStore::DrawStroke(int slot, gfx::TCanvas& canvas) const {
  const std::uint8_t* block = blocks_[slot - 1];
  if (block == nullptr) return;
  const StrokeHeader& h = headers_[slot - 1];
  canvas.Pen.Color = h.PenColor;
  canvas.Pen.Width = h.PenWidth;
  canvas.MoveTo(h.StartX, h.StartY);
  canvas.LineSteps(CodeSteps{block, cb::Count(block)});
}

}  // namespace stroke
