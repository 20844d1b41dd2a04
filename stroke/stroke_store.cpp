/*
 * Keeps the drawing's strokes as packed 4-bit codes in blocks taken from one allocator, with
 * headers, blocks and sizes in parallel arrays indexed by slot - 1. Recording runs NewStroke, then
 * AddCode or a BeginAppend/EndAppend pair, then FinishStroke, while AppendStroke, ReplaceAll and
 * Snapshot move finished strokes in and out. stroke_count_ doubles as the newest slot's number,
 * and last_code_ and merge_allowed_ carry one append state between calls.
 */
#include "stroke/stroke_store.h"

#include <cstring>

namespace stroke {

namespace cb = code_block;

namespace {
// Yields a block's codes in order. Code i sits in byte 2 + i / 2, the lower
// nibble first; its bits mean what the canvas's step codes mean (gfx::kUnitSteps).
struct CodeSteps {
  const std::uint8_t* block;
  unsigned count;
  unsigned i = 0;

  bool operator()(int& code) {
    if (i == count) return false;
    // Code 3 sits in byte 2 + 1 = 3 and is shifted down by 4, so it is the upper nibble; code 2
    // shares that byte with shift 0.
    code = (block[2 + (i >> 1)] >> ((i & 1) << 2)) & 0xF;
    ++i;
    return true;
  }
};

// A block the store can take as it is: 1..MaxCodes codes and exactly the
// finished size for them.
bool WellFormed(const StoredStroke& s) {
  // Count reads the two-byte count word, so a shorter block must be turned away first.
  if (s.block.size() < 2) return false;
  const int n = cb::Count(s.block.data());
  return n >= 1 && n <= MaxCodes && s.block.size() == cb::FinishedBytes(n);
}

}  // namespace

StrokeStore::StrokeStore(BlockAllocator& allocator) : allocator_(allocator) {}

StrokeStore::~StrokeStore() { FreeAll(); }

bool StrokeStore::NewStroke() {
  if (stroke_count_ == MaxStrokes) return false;
  auto* block = static_cast<std::uint8_t*>(allocator_.Allocate(CodeBlockBytes));
  if (block == nullptr) return false;
  cb::SetCount(block, 0);
  cb::SetWord(block, 1, 0);
  // Counted only once the block exists, so a failed allocation leaves the store as it was.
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
  // Ten codes need the count word and three code words, 2 + 3 * 2 = 8 bytes.
  const std::size_t bytes = cb::FinishedBytes(n);
  if (bytes == block_bytes_[slot]) return;
  // On null the old block and its recorded size stay in use.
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

bool StrokeStore::AppendStroke(const StoredStroke& s) {
  if (stroke_count_ == MaxStrokes || !WellFormed(s)) return false;
  auto* block = static_cast<std::uint8_t*>(allocator_.Allocate(s.block.size()));
  if (block == nullptr) return false;
  std::memcpy(block, s.block.data(), s.block.size());
  headers_[stroke_count_] = s.header;
  blocks_[stroke_count_] = block;
  block_bytes_[stroke_count_] = s.block.size();
  ++stroke_count_;
  last_code_ = 0;
  merge_allowed_ = false;
  return true;
}

bool StrokeStore::ReplaceAll(std::span<const StoredStroke> strokes) {
  if (strokes.size() > MaxStrokes) return false;
  for (const StoredStroke& s : strokes)
    if (!WellFormed(s)) return false;
  // New blocks gather here while the store's own stay untouched, so for a moment both sets are
  // allocated.
  std::array<std::uint8_t*, MaxStrokes> fresh{};
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    fresh[i] = static_cast<std::uint8_t*>(allocator_.Allocate(strokes[i].block.size()));
    if (fresh[i] == nullptr) {
      for (std::size_t k = 0; k < i; ++k) allocator_.Free(fresh[k]);
      return false;
    }
    std::memcpy(fresh[i], strokes[i].block.data(), strokes[i].block.size());
  }
  // Past this point no step can fail, so the old record can go.
  FreeAll();
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    headers_[i] = strokes[i].header;
    blocks_[i] = fresh[i];
    block_bytes_[i] = strokes[i].block.size();
  }
  stroke_count_ = static_cast<int>(strokes.size());
  last_code_ = 0;
  merge_allowed_ = false;
  return true;
}

StoredStroke StrokeStore::Snapshot(int slot) const {
  const std::uint8_t* block = blocks_[slot - 1];
  const int n = cb::Count(block);
  // Sized by the count, not block_bytes_, since a block still recording or one whose shrink failed
  // can be larger.
  const std::size_t bytes = cb::FinishedBytes(n);
  StoredStroke s{headers_[slot - 1], std::vector<std::uint8_t>(block, block + bytes)};
  // With 5 codes bytes is 6, which gives 8 nibbles, and nibbles 5 to 7 are zeroed.
  for (std::size_t i = n; i < (bytes - 2) * 2; ++i) cb::SetCode(s.block.data(), static_cast<int>(i), 0);
  return s;
}

void StrokeStore::DrawStroke(int slot, gfx::TCanvas& canvas) const {
  const std::uint8_t* block = blocks_[slot - 1];
  if (block == nullptr) return;
  const StrokeHeader& h = headers_[slot - 1];
  canvas.Pen.Color = h.PenColor;
  canvas.Pen.Width = h.PenWidth;
  canvas.MoveTo(h.StartX, h.StartY);
  canvas.LineSteps(CodeSteps{block, static_cast<unsigned>(cb::Count(block))});
}

}  // namespace stroke
