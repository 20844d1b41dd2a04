#include "stroke/stroke_store.h"


namespace stroke {

namespace cb = code_block;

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
  CodeAppender append = BeginAppend();
  const bool stored = append(d);
  EndAppend(append);
  return stored;
}

CodeAppender StrokeStore::BeginAppend() {
  std::uint8_t* block = blocks_[stroke_count_ - 1];
  return {block, cb::Count(block), last_code_, merge_allowed_};
}

void StrokeStore::EndAppend(const CodeAppender& append) {
  cb::SetCount(append.block, append.count);
  last_code_ = append.lastCode;
  merge_allowed_ = append.mergeAllowed;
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
  canvas.LineSteps(block + 2, cb::Count(block));  // the codes follow the count word, two to a byte
}

}  // namespace stroke
