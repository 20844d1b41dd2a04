#include "stroke/journal_file.h"

#include <algorithm>
#include <new>

namespace stroke {

namespace {

std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

void Put16(std::vector<std::uint8_t>& out, std::size_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

JournalError FromFileError(DrawingError e) {
  switch (e) {
    case DrawingError::kNone: return JournalError::kNone;
    case DrawingError::kTooLarge: return JournalError::kTooLarge;
    case DrawingError::kNotAFile: return JournalError::kNotAFile;
    case DrawingError::kNotFound: return JournalError::kNotFound;
    case DrawingError::kNoMemory: return JournalError::kNoMemory;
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
                                        bool differs) {
  std::vector<std::uint8_t> out;
  out.reserve(JournalHeaderBytes + file.size() + drawing.size());
  out.assign(std::begin(JournalMagic), std::end(JournalMagic));
  Put16(out, JournalVersion);
  out.push_back(differs ? JournalDiffers : 0);
  Put16(out, file.size());
  out.insert(out.end(), file.begin(), file.end());
  out.insert(out.end(), drawing.begin(), drawing.end());
  return out;
}

JournalError DecodeJournal(std::span<const std::uint8_t> bytes, Journal& out) {
  if (bytes.size() < sizeof JournalMagic || !std::equal(std::begin(JournalMagic), std::end(JournalMagic), bytes.begin()))
    return JournalError::kNotAJournal;
  if (bytes.size() < sizeof JournalMagic + 2) return JournalError::kDamaged;
  const std::uint16_t version = Le16(bytes, 8);
  if (version > JournalVersion) return JournalError::kNewerVersion;
  if (version != JournalVersion) return JournalError::kDamaged;  // 0 was never written
  if (bytes.size() < JournalHeaderBytes) return JournalError::kDamaged;
  const std::uint8_t flags = bytes[10];
  if ((flags & ~JournalDiffers) != 0) return JournalError::kDamaged;
  const std::size_t pathBytes = Le16(bytes, 11);
  if (pathBytes > MaxJournalPath || bytes.size() - JournalHeaderBytes < pathBytes) return JournalError::kDamaged;
  const std::span<const std::uint8_t> path = bytes.subspan(JournalHeaderBytes, pathBytes);
  if (std::ranges::find(path, std::uint8_t{0}) != path.end()) return JournalError::kDamaged;
  try {
    Journal journal;
    const DrawingError drawing = DecodeDrawing(bytes.subspan(JournalHeaderBytes + pathBytes), journal.strokes);
    if (drawing == DrawingError::kNoMemory) return JournalError::kNoMemory;
    if (drawing != DrawingError::kNone) return JournalError::kDamaged;
    journal.file.assign(path.begin(), path.end());
    journal.differs = (flags & JournalDiffers) != 0;
    std::swap(out, journal);
  } catch (const std::bad_alloc&) {
    return JournalError::kNoMemory;
  }
  return JournalError::kNone;
}

JournalError ReadJournalFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  return FromFileError(ReadFileUpTo(path, MaxJournalBytes, bytes));
}

}  // namespace stroke
