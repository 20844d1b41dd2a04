#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "gfx/canvas.h"
#include "stroke/block_allocator.h"
#include "stroke/code_appender.h"
#include "stroke/code_block.h"
#include "stroke/stored_stroke.h"

namespace stroke {

inline constexpr int MaxStrokes = 9;
inline constexpr std::size_t CodeBlockBytes = code_block::kCodeBlockBytes;
inline constexpr int MaxCodes = code_block::kMaxCodes;

// The record of the drawing: slots 1..StrokeCount hold a code block each,
// slot StrokeCount is the newest; the slots above hold none.
class StrokeStore {
 public:
  explicit StrokeStore(BlockAllocator& allocator = HeapAllocator::Instance());
  ~StrokeStore();
  StrokeStore(const StrokeStore&) = delete;
  StrokeStore& operator=(const StrokeStore&) = delete;

  int StrokeCount() const { return stroke_count_; }

  // Reserves slot StrokeCount + 1 with a fresh block whose count and first code
  // word are zero. False, with nothing changed, when all nine slots are taken
  // or the allocation fails.
  bool NewStroke();

  // Appends direction d (0..7) to the newest stroke, doubling an equal step or
  // folding an axis pair into a diagonal. False, with nothing changed, once the
  // stroke holds MaxCodes codes. Needs a newest stroke.
  bool AddCode(int d);

  // The newest stroke's append state, for many appends in a row; nothing but
  // the appender may touch that stroke until EndAppend takes the state back.
  CodeAppender BeginAppend();
  void EndAppend(const CodeAppender& append);

  // Newest stroke: dropped when it has no code, else its block shrunk to
  // FinishedBytes(count). A failed shrink keeps the larger block. No-op when empty.
  void FinishStroke();

  void RemoveLast();  // frees the newest stroke's block; no-op when empty
  void FreeAll();     // frees every block; StrokeCount becomes 0

  // Finished strokes from outside (a file, a redo): each gets a block of exactly
  // FinishedBytes(count) bytes. A stroke must hold 1..MaxCodes codes in a block
  // of exactly that size. Not while a stroke is being recorded.

  // Adds the stroke as slot StrokeCount + 1. False, with nothing changed, when
  // nine slots are taken, the stroke is malformed or the allocation fails.
  bool AppendStroke(const StoredStroke& s);

  // Makes `strokes` the whole record, allocating every block before freeing
  // any. False, with the store exactly as it was, when there are more than
  // nine, one is malformed or an allocation fails.
  bool ReplaceAll(std::span<const StoredStroke> strokes);

  // Slot 1..StrokeCount as a finished stroke: its header and FinishedBytes(count)
  // bytes, the nibbles past the last code zero. May throw std::bad_alloc.
  StoredStroke Snapshot(int slot) const;

  // Replays slot 1..9 onto the canvas with its own pen, one LineTo per step.
  void DrawStroke(int slot, gfx::TCanvas& canvas) const;

  // Slot inspection, 1..MaxStrokes. Header and codes need a block in the slot.
  bool HasBlock(int slot) const { return blocks_[slot - 1] != nullptr; }
  StrokeHeader& Header(int slot) { return headers_[slot - 1]; }
  const StrokeHeader& Header(int slot) const { return headers_[slot - 1]; }
  int Count(int slot) const { return code_block::Count(blocks_[slot - 1]); }
  int Code(int slot, int i) const { return code_block::Code(blocks_[slot - 1], i); }
  std::size_t BlockBytes(int slot) const { return block_bytes_[slot - 1]; }
  const std::uint8_t* Block(int slot) const { return blocks_[slot - 1]; }

 private:
  BlockAllocator& allocator_;
  int stroke_count_ = 0;
  std::array<StrokeHeader, MaxStrokes> headers_{};
  std::array<std::uint8_t*, MaxStrokes> blocks_{};
  std::array<std::size_t, MaxStrokes> block_bytes_{};
  std::uint8_t last_code_ = 0;
  bool merge_allowed_ = false;
};

}  // namespace stroke
