#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fs/file_stamp.h"
#include "stroke/stored_stroke.h"
#include "stroke/stroke_store.h"

namespace stroke {

// The drawing file: a magic, a format version and each finished stroke's pen,
// start point and code block exactly as the store packs it. The byte layout is
// in docs/file-format.md. Free of any toolkit, so it can be fuzzed.

inline constexpr std::uint8_t DrawingMagic[8] = {'F', 'R', 'E', 'E', 'H', 'A', 'N', 'D'};
inline constexpr std::uint16_t DrawingVersion = 1;
inline constexpr std::size_t DrawingHeaderBytes = 11;  // magic, version, stroke count
inline constexpr std::size_t StrokeHeaderBytes = 13;   // colour, width, start x, start y
// Start points lie in [-MaxStart, MaxStart] on each axis: a replay moves at most
// 2 * MaxCodes pixels from there, so every replayed point stays below 2^24 in
// magnitude, exact as a float and far from any 32-bit overflow.
inline constexpr std::int32_t MaxStart = std::int32_t{1} << 20;
// Nine strokes of MaxCodes codes: 22646 bytes.
inline constexpr std::size_t MaxDrawingBytes =
    DrawingHeaderBytes + MaxStrokes * (StrokeHeaderBytes + code_block::FinishedBytes(MaxCodes));

// Why a file was refused; each has a short lower-case text for a message box.
enum class DrawingError {
  kNone,
  kNotADrawing,     // no magic: "not a freehand drawing"
  kVersion,         // a format version this program does not read
  kDamaged,         // any inconsistency: counts, pens, lengths, ranges
  kTooLarge,        // larger than any drawing can be; not read at all
  kNotAFile,        // a directory, a FIFO, a device
  kNotFound,        // no file by that name
  kUnreadable,      // the system refused to open or read it
  kNoMemory,        // an allocation failed while loading
};
const char* DrawingErrorText(DrawingError e);

// Canonical bytes of strokes 1..StrokeCount (a stroke with no code is left out;
// nibbles past a stroke's last code are written as zero). Headers must lie in
// the file's limits (RGB colour, width 1..5, start within MaxStart), as every
// stroke drawn on the board does. May throw std::bad_alloc.
std::vector<std::uint8_t> EncodeDrawing(const StrokeStore& store);
// The same for finished strokes, each holding 1..MaxCodes codes.
std::vector<std::uint8_t> EncodeDrawing(std::span<const StoredStroke> strokes);

// Checks everything, then fills `out`; on any error `out` is left untouched.
// Every drawing it accepts encodes back to exactly `bytes`.
DrawingError DecodeDrawing(std::span<const std::uint8_t> bytes, std::vector<StoredStroke>& out);

// Reads a whole regular file of at most MaxDrawingBytes; refuses directories,
// FIFOs and devices without blocking, and larger files without reading them.
// On any error `bytes` is left untouched.
// With `stamp`, the stamp of the very file read is stored there on success.
// The bytes are fs::ReadFileUpTo's; its errors come back as the file errors (kTooLarge to kNoMemory).
DrawingError ReadDrawingFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                             fs::FileStamp* stamp = nullptr);

}  // namespace stroke
