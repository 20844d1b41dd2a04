/*
 * Turns strokes into the bytes of a drawing file and back. Encoding writes the magic, version and
 * stroke count, then each stroke's pen, start point and packed block; decoding walks the same
 * order with a Reader and refuses the whole input at the first field out of range. Decoding works
 * on bytes already in memory, which ReadDrawingFile can supply from disk.
 */
#include "stroke/drawing_file.h"

#include <algorithm>
#include <new>

#include "fs/read_file.h"

namespace stroke {

namespace cb = code_block;

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Lowest byte first: 0x00123456 goes out as 56 34 12 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Little-endian fields from the front of the bytes; the caller checks Left first.
struct Reader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;

  std::size_t Left() const { return bytes.size() - at; }
  std::uint8_t U8() { return bytes[at++]; }
  std::uint16_t U16() {
    const auto v = static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
    at += 2;
    return v;
  }
  std::uint32_t U32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{bytes[at + i]} << (8 * i);
    at += 4;
    return v;
  }
};

// The range check comes after the cast to signed, so a stored FFFFFFFF is tested as -1 and
// accepted.
bool StartInRange(std::int32_t v) { return v >= -MaxStart && v <= MaxStart; }

// One stroke from the reader, every field checked; false when anything is off.
bool ReadStroke(Reader& r, StoredStroke& s) {
  // The extra 2 bytes are the block's count word, which is read below before the block's full
  // length is known.
  if (r.Left() < StrokeHeaderBytes + 2) return false;
  s.header.PenColor = r.U32();
  s.header.PenWidth = r.U8();
  s.header.StartX = static_cast<std::int32_t>(r.U32());
  s.header.StartY = static_cast<std::int32_t>(r.U32());
  if ((s.header.PenColor >> 24) != 0) return false;  // system colours and anything else but RGB
  if (s.header.PenWidth < 1 || s.header.PenWidth > 5) return false;
  if (!StartInRange(s.header.StartX) || !StartInRange(s.header.StartY)) return false;

  // Reads the count without moving the reader, because the count word is itself the first word of
  // the block copied below.
  const int n = r.bytes[r.at] | r.bytes[r.at + 1] << 8;
  if (n < 1 || n > MaxCodes) return false;
  const std::size_t size = cb::FinishedBytes(n);
  if (r.Left() < size) return false;
  const std::span<const std::uint8_t> block = r.bytes.subspan(r.at, size);
  // One canonical form: the nibbles past the last code are zero.
  const std::uint16_t last = cb::Word(block.data(), size / 2 - 1);
  // Codes in the last word: n = 5 gives 1, so the upper three nibbles must be zero; n = 8 gives 4,
  // and there is nothing left to check.
  const int used = (n - 1) % 4 + 1;
  if (used < 4 && (last >> (4 * used)) != 0) return false;
  s.block.assign(block.begin(), block.end());
  r.at += size;
  return true;
}

}  // namespace

const char* DrawingErrorText(DrawingError e) {
  switch (e) {
    case DrawingError::kNone: return "";
    case DrawingError::kNotADrawing: return "not a freehand drawing";
    case DrawingError::kVersion: return "unsupported drawing file version";
    case DrawingError::kDamaged: return "damaged drawing file";
    case DrawingError::kTooLarge: return "file too large for a drawing";
    case DrawingError::kNotAFile: return "not a regular file";
    case DrawingError::kNotFound: return "file not found";
    case DrawingError::kUnreadable: return "cannot read file";
    case DrawingError::kNoMemory: return "not enough memory";
  }
  return "cannot read file";
}

DrawingError ReadDrawingFile(const std::string& path, std::vector<std::uint8_t>& bytes, fs::FileStamp* stamp) {
  switch (fs::ReadFileUpTo(path, MaxDrawingBytes, bytes, stamp)) {
    case fs::ReadError::kNone: return DrawingError::kNone;
    case fs::ReadError::kTooLarge: return DrawingError::kTooLarge;
    case fs::ReadError::kNotAFile: return DrawingError::kNotAFile;
    case fs::ReadError::kNotFound: return DrawingError::kNotFound;
    case fs::ReadError::kUnreadable: return DrawingError::kUnreadable;
    case fs::ReadError::kNoMemory: return DrawingError::kNoMemory;
  }
  return DrawingError::kUnreadable;
}

// Slots count from 1. Strokes without codes are skipped because ReadStroke refuses a count of 0.
std::vector<std::uint8_t> EncodeDrawing(const StrokeStore& store) {
  std::vector<StoredStroke> strokes;
  for (int slot = 1; slot <= store.StrokeCount(); ++slot)
    if (store.Count(slot) > 0) strokes.push_back(store.Snapshot(slot));
  return EncodeDrawing(strokes);
}

std::vector<std::uint8_t> EncodeDrawing(std::span<const StoredStroke> strokes) {
  std::vector<std::uint8_t> out(std::begin(DrawingMagic), std::end(DrawingMagic));
  Put16(out, DrawingVersion);
  // The stroke count takes a single byte, and DecodeDrawing accepts at most MaxStrokes.
  out.push_back(static_cast<std::uint8_t>(strokes.size()));
  for (const StoredStroke& s : strokes) {
    Put32(out, s.header.PenColor);
    out.push_back(s.header.PenWidth);
    Put32(out, static_cast<std::uint32_t>(s.header.StartX));
    Put32(out, static_cast<std::uint32_t>(s.header.StartY));
    out.insert(out.end(), s.block.begin(), s.block.end());
  }
  return out;
}

DrawingError DecodeDrawing(std::span<const std::uint8_t> bytes, std::vector<StoredStroke>& out) {
  if (bytes.size() < sizeof DrawingMagic || !std::equal(std::begin(DrawingMagic), std::end(DrawingMagic), bytes.begin()))
    return DrawingError::kNotADrawing;
  Reader r{bytes, sizeof DrawingMagic};
  if (r.Left() < 2) return DrawingError::kDamaged;
  // Tested before anything behind it is read, so another format version is reported as kVersion
  // and not as damage.
  if (r.U16() != DrawingVersion) return DrawingError::kVersion;
  if (r.Left() < 1) return DrawingError::kDamaged;
  const int count = r.U8();
  if (count > MaxStrokes) return DrawingError::kDamaged;
  try {
    // Strokes are built in a local vector, so a refusal halfway through leaves the caller's `out`
    // as it was. This allocation and the block copies in ReadStroke can throw, hence the try.
    std::vector<StoredStroke> strokes(count);
    for (StoredStroke& s : strokes)
      if (!ReadStroke(r, s)) return DrawingError::kDamaged;
    // Bytes after the last stroke are refused; they would be lost on encoding, and the result
    // would no longer equal the input.
    if (r.Left() != 0) return DrawingError::kDamaged;
    out.swap(strokes);
  } catch (const std::bad_alloc&) {
    return DrawingError::kNoMemory;
  }
  return DrawingError::kNone;
}

}  // namespace stroke
