#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "stroke/drawing_file.h"
#include "stroke/stored_stroke.h"

namespace stroke {

// The journal of unsaved work: the whole drawing in its canonical file bytes,
// with the name of the file it belongs to and whether it differs from that
// file. The byte layout is in docs/file-format.md. Free of any toolkit, so it
// can be fuzzed.

inline constexpr std::uint8_t JournalMagic[8] = {'F', 'H', 'J', 'O', 'U', 'R', 'N', 'L'};
inline constexpr std::uint16_t JournalVersion = 1;
inline constexpr std::size_t JournalHeaderBytes = 13;  // magic, version, flags, path length
inline constexpr std::uint8_t JournalDiffers = 0x01;   // the one flag bit in use
inline constexpr std::size_t MaxJournalPath = 4096;
// The longest path and the largest drawing: 26755 bytes.
inline constexpr std::size_t MaxJournalBytes = JournalHeaderBytes + MaxJournalPath + MaxDrawingBytes;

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
// whether the drawing differs from that file, and the drawing's strokes.
struct Journal {
  std::string file;
  bool differs = false;
  std::vector<StoredStroke> strokes;
};

// `drawing` must be bytes EncodeDrawing wrote and `file` at most MaxJournalPath
// bytes without a NUL; then the result decodes. May throw std::bad_alloc.
std::vector<std::uint8_t> EncodeJournal(std::span<const std::uint8_t> drawing, const std::string& file,
                                        bool differs);

// Checks everything, the drawing inside included, then fills `out`; on any
// error `out` is left untouched. Every journal it accepts encodes back to
// exactly `bytes`.
JournalError DecodeJournal(std::span<const std::uint8_t> bytes, Journal& out);

// Reads a whole regular file of at most MaxJournalBytes, as ReadDrawingFile
// does; on any error `bytes` is left untouched.
JournalError ReadJournalFile(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace stroke
