#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "stroke/stroke_store.h"

namespace stroke {

// The drawing file: a magic, a format version and each finished stroke's pen,
// start point and code block exactly as the store packs it. The byte layout is
// in docs/file-format.md. Free of any toolkit, so it can be fuzzed.

// One finished stroke outside the store: its header and its block as the store
// packs it (count word, then ceil(count / 4) code words), unused nibbles zero.
struct StoredStroke {
  StrokeHeader header;
  std::vector<std::uint8_t> block;
};

// Why a file was refused; each has a short lower-case text for a message box.
enum class DrawingError {
  kNone,
  kNotADrawing,     // no magic: "not a freehand drawing"
  kVersion,         // a format version this program does not read
  kDamaged,         // any inconsistency: counts, pens, lengths, ranges
  kTooLarge,        // larger than any drawing can be; not read at all
  kNotAFile,        // a directory, a FIFO, a device
  kUnreadable,      // the system refused to open or read it
  kNoMemory,        // an allocation failed while loading
};
const char* DrawingErrorText(DrawingError e);

// Canonical bytes of strokes 1..StrokeCount (a stroke with no code is left out;
// nibbles past a stroke's last code are written as zero).
std::vector<std::uint8_t> EncodeDrawing(const StrokeStore& store);

// Checks everything, then fills `out`; on any error `out` is left untouched.
DrawingError DecodeDrawing(std::span<const std::uint8_t> bytes, std::vector<StoredStroke>& out);

// Reads a whole regular file of at most the largest drawing's size; refuses
// directories, FIFOs and devices without blocking, and larger files without
// reading them. On any error `bytes` is left untouched.
DrawingError ReadDrawingFile(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace stroke
