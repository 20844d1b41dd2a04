#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fs/file_stamp.h"
#include "stroke/drawing_file.h"
#include "stroke/stored_stroke.h"

namespace stroke {

// The journal of unsaved work: the whole drawing in its canonical file bytes,
// with the name of the file it belongs to, whether it differs from that file,
// the file as the drawing last read or wrote it (its base) and the process
// that writes the journal. The byte layout is in docs/file-format.md. Free of
// any toolkit, so it can be fuzzed.

inline constexpr std::uint8_t JournalMagic[8] = {'F', 'H', 'J', 'O', 'U', 'R', 'N', 'L'};
inline constexpr std::uint16_t JournalVersion = 2;  // version 1 (no base, no writer) is still read
inline constexpr std::size_t JournalHeaderBytes = 85;    // magic to the base's hash
inline constexpr std::size_t JournalV1HeaderBytes = 13;  // magic, version, flags, path length
inline constexpr std::uint8_t JournalDiffers = 0x01;
inline constexpr std::uint8_t JournalHasBase = 0x02;  // version 2 only
inline constexpr std::size_t MaxJournalPath = 4096;
// The longest path and the largest drawing: 26827 bytes.
inline constexpr std::size_t MaxJournalBytes = JournalHeaderBytes + MaxJournalPath + MaxDrawingBytes;

// The file a drawing was opened from or last saved to, as it was then: its
// stamp and a hash of its bytes (fs::ContentHash).
struct JournalBase {
  fs::FileStamp stamp;
  std::uint64_t hash = 0;
  friend bool operator==(const JournalBase&, const JournalBase&) = default;
};

// The process writing a journal: its id, its start time in clock ticks after
// boot (/proc/PID/stat) and the boot's id; all zero when unknown (version 1).
struct JournalWriterId {
  std::uint32_t pid = 0;
  std::uint64_t startTicks = 0;
  std::array<std::uint8_t, 16> boot{};
  friend bool operator==(const JournalWriterId&, const JournalWriterId&) = default;
};

// Why a journal was refused; each has a short lower-case text for a message.
enum class JournalError {
  kNone,
  kNotAJournal,   // no magic: "not a freehand journal"
  kNewerVersion,  // a later format version: made by a newer freehand
  kDamaged,       // any inconsistency: flags, lengths, the drawing inside
  kTooLarge,      // larger than any journal can be; not read at all
  kNotAFile,      // a directory, a FIFO, a device
  kNotFound,      // no file by that name
  kUnreadable,    // the system refused to open or read it
  kNoMemory,      // an allocation failed while loading
};
const char* JournalErrorText(JournalError e);

// What a journal holds: the owning file's path as raw bytes ("" = unnamed),
// whether the drawing differs from that file, the drawing's strokes, the
// file's base when known (never while unnamed), who wrote it and in which version.
struct Journal {
  std::string file;
  bool differs = false;
  std::vector<StoredStroke> strokes;
  std::optional<JournalBase> base;
  JournalWriterId writer;
  std::uint16_t version = JournalVersion;
};

// `drawing` must be bytes EncodeDrawing wrote, `file` at most MaxJournalPath
// bytes without a NUL, and `base` none while `file` is "" (a base's size and
// nanoseconds in range); then the result decodes. May throw std::bad_alloc.
std::vector<std::uint8_t> EncodeJournal(std::span<const std::uint8_t> drawing, const std::string& file,
                                        bool differs, const std::optional<JournalBase>& base = std::nullopt,
                                        const JournalWriterId& writer = {});

// Checks everything, the drawing inside included, then fills `out`; on any
// error `out` is left untouched. Every journal of the current version it
// accepts encodes back to exactly `bytes`.
JournalError DecodeJournal(std::span<const std::uint8_t> bytes, Journal& out);

// Reads a whole regular file of at most MaxJournalBytes, as ReadDrawingFile
// does; on any error `bytes` is left untouched.
JournalError ReadJournalFile(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace stroke
