/*
 * Wraps the bytes of an encoded drawing in a journal header and takes them out again.
 * EncodeJournal appends fields in order, while DecodeJournal reads them at fixed offsets, so both
 * must change together. Decoding checks the header first, then hands whatever follows the path to
 * DecodeDrawing, and fills the result only when both parts pass.
 */
#include "stroke/journal_file.h"

#include <algorithm>
#include <new>

#include "fs/read_file.h"

namespace stroke {

namespace {

std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Starts at the highest byte and shifts it up: bytes 34 12 with size 2 give 0x12, then 0x1234. The
// caller must have checked that at + size lies within the bytes.
std::uint64_t Le(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint64_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | bytes[at + static_cast<std::size_t>(i)];
  return v;
}

// Writes the low `size` bytes of v, lowest first; higher bytes are dropped without notice, so the
// value has to fit.
void Put(std::vector<std::uint8_t>& out, std::uint64_t v, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<std::uint8_t>& out, std::size_t v) { Put(out, v, 2); }

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

JournalError FromFileError(fs::ReadError e) {
  switch (e) {
    case fs::ReadError::kNone: return JournalError::kNone;
    case fs::ReadError::kTooLarge: return JournalError::kTooLarge;
    case fs::ReadError::kNotAFile: return JournalError::kNotAFile;
    case fs::ReadError::kNotFound: return JournalError::kNotFound;
    case fs::ReadError::kNoMemory: return JournalError::kNoMemory;
    default: return JournalError::kUnreadable;
  }
}

}  // namespace

const char* JournalErrorText(JournalError e) {
  switch (e) {
    case JournalError::kNone: return "";
    case JournalError::kNotAJournal: return "not a freehand journal";
    case JournalError::kNewerVersion: return "journal made by a newer freehand";
    case JournalError::kDamaged: return "damaged journal";
    case JournalError::kTooLarge: return "file too large for a journal";
    case JournalError::kNotAFile: return "not a regular file";
    case JournalError::kNotFound: return "file not found";
    case JournalError::kUnreadable: return "cannot read file";
    case JournalError::kNoMemory: return "not enough memory";
  }
  return "cannot read file";
}

std::vector<std::uint8_t> EncodeJournal(std::span<const std::uint8_t> drawing, const std::string& file,
                                        bool differs, const std::optional<JournalBase>& base,
                                        const JournalWriterId& writer) {
  std::vector<std::uint8_t> out;
  // The assign below keeps this capacity, so the appends that follow need no further allocation.
  out.reserve(JournalHeaderBytes + file.size() + drawing.size());
  out.assign(std::begin(JournalMagic), std::end(JournalMagic));
  Put16(out, JournalVersion);
  out.push_back(static_cast<std::uint8_t>((differs ? JournalDiffers : 0) | (base ? JournalHasBase : 0)));
  // Two bytes are enough because a path may hold at most MaxJournalPath, 4096, bytes.
  Put16(out, file.size());
  Put(out, writer.pid, 4);
  Put(out, writer.startTicks, 8);
  out.insert(out.end(), writer.boot.begin(), writer.boot.end());
  // The base fields are written even without a base, which keeps the header at 85 bytes and the
  // path at a fixed offset.
  const JournalBase b = base.value_or(JournalBase{});  // all zero when there is none
  Put(out, b.stamp.device, 8);
  Put(out, b.stamp.inode, 8);
  Put(out, static_cast<std::uint64_t>(b.stamp.size), 8);
  Put(out, static_cast<std::uint64_t>(b.stamp.modifiedSeconds), 8);
  Put(out, static_cast<std::uint64_t>(b.stamp.modifiedNanoseconds), 4);
  Put(out, b.hash, 8);
  out.insert(out.end(), file.begin(), file.end());
  out.insert(out.end(), drawing.begin(), drawing.end());
  return out;
}

JournalError DecodeJournal(std::span<const std::uint8_t> bytes, Journal& out) {
  if (bytes.size() < sizeof JournalMagic || !std::equal(std::begin(JournalMagic), std::end(JournalMagic), bytes.begin()))
    return JournalError::kNotAJournal;
  if (bytes.size() < sizeof JournalMagic + 2) return JournalError::kDamaged;
  const std::uint16_t version = Le16(bytes, 8);
  // Comes before the header length check, so a journal of a later version is named as such even if
  // it is shorter than this version's header.
  if (version > JournalVersion) return JournalError::kNewerVersion;
  if (version == 0) return JournalError::kDamaged;  // never written
  const std::size_t header = version == 1 ? JournalV1HeaderBytes : JournalHeaderBytes;
  if (bytes.size() < header) return JournalError::kDamaged;
  const std::uint8_t flags = bytes[10];
  // Version 1 knows only the differs bit, so a version 1 journal with the base bit set counts as
  // damaged.
  const std::uint8_t known = version == 1 ? JournalDiffers : JournalDiffers | JournalHasBase;
  if ((flags & ~known) != 0) return JournalError::kDamaged;
  const std::size_t pathBytes = Le16(bytes, 11);
  // The subtraction cannot wrap, since the size was checked against the header above.
  if (pathBytes > MaxJournalPath || bytes.size() - header < pathBytes) return JournalError::kDamaged;
  const std::span<const std::uint8_t> path = bytes.subspan(header, pathBytes);
  if (std::ranges::find(path, std::uint8_t{0}) != path.end()) return JournalError::kDamaged;
  JournalWriterId writer;
  std::optional<JournalBase> base;
  // A version 1 header ends at byte 13, where its path begins; for it the writer stays all zero
  // and the base empty.
  if (version >= 2) {
    writer.pid = static_cast<std::uint32_t>(Le(bytes, 13, 4));
    writer.startTicks = Le(bytes, 17, 8);
    std::copy_n(bytes.begin() + 25, writer.boot.size(), writer.boot.begin());
    JournalBase b;
    b.stamp.device = Le(bytes, 41, 8);
    b.stamp.inode = Le(bytes, 49, 8);
    b.stamp.size = static_cast<std::int64_t>(Le(bytes, 57, 8));
    b.stamp.modifiedSeconds = static_cast<std::int64_t>(Le(bytes, 65, 8));
    b.stamp.modifiedNanoseconds = static_cast<std::int64_t>(Le(bytes, 73, 4));
    b.hash = Le(bytes, 77, 8);
    // One encoding only: no base is all zero, and a base belongs to a named file.
    if ((flags & JournalHasBase) != 0) {
      // A stored size with its top bit set turns negative in the cast and is refused. Four bytes
      // can hold nanoseconds up to 4294967295, so these need a limit of their own.
      if (pathBytes == 0 || b.stamp.size < 0 || b.stamp.modifiedNanoseconds >= kNanosecondsPerSecond)
        return JournalError::kDamaged;
      base = b;
    } else if (b != JournalBase{}) {
      return JournalError::kDamaged;
    }
  }
  try {
    Journal journal;
    // The drawing has no length field: it is everything after the path. DecodeDrawing refuses
    // leftover bytes, so a journal cannot carry any either.
    const DrawingError drawing = DecodeDrawing(bytes.subspan(header + pathBytes), journal.strokes);
    if (drawing == DrawingError::kNoMemory) return JournalError::kNoMemory;
    // Any other refusal, an unsupported drawing version included, is reported as damage to the
    // journal.
    if (drawing != DrawingError::kNone) return JournalError::kDamaged;
    journal.file.assign(path.begin(), path.end());
    journal.differs = (flags & JournalDiffers) != 0;
    journal.base = base;
    journal.writer = writer;
    journal.version = version;
    // The last step, reached only when nothing failed, so `out` changes completely or not at all.
    std::swap(out, journal);
  } catch (const std::bad_alloc&) {
    return JournalError::kNoMemory;
  }
  return JournalError::kNone;
}

JournalError ReadJournalFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  return FromFileError(fs::ReadFileUpTo(path, MaxJournalBytes, bytes));
}

}  // namespace stroke
