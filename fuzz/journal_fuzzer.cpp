// libFuzzer entry for the journal reader: any bytes either decode or are
// refused with nothing changed and a text to show; a decoded journal holds a
// path of at most 4096 bytes without NUL, loads into a store, and writes back
// to the very same bytes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "stroke/journal_file.h"
#include "stroke/stroke_store.h"

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

bool SameStroke(const stroke::StoredStroke& a, const stroke::StoredStroke& b) {
  return a.header.PenColor == b.header.PenColor && a.header.PenWidth == b.header.PenWidth &&
         a.header.StartX == b.header.StartX && a.header.StartY == b.header.StartY && a.block == b.block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const stroke::StoredStroke sentinelStroke{{0x123456, 3, -5, 7}, {1, 0, 9, 0}};
  const stroke::JournalWriterId sentinelWriter{7, 9, {}};
  stroke::Journal journal{"/sentinel", true, {sentinelStroke}, std::nullopt, sentinelWriter, 0};
  const stroke::JournalError error = stroke::DecodeJournal(bytes, journal);
  if (error != stroke::JournalError::kNone) {
    Check(journal.file == "/sentinel" && journal.differs && journal.strokes.size() == 1 &&
              SameStroke(journal.strokes[0], sentinelStroke) && !journal.base && journal.writer == sentinelWriter &&
              journal.version == 0,
          "a refused decode changed its output");
    Check(!stroke::JournalErrorText(error).Empty(), "a refusal without a text");
    return 0;
  }
  Check(size <= stroke::MaxJournalBytes, "accepted more than the largest journal");
  Check(journal.file.size() <= stroke::MaxJournalPath, "accepted a path longer than 4096 bytes");
  Check(journal.file.find('\0') == std::string::npos, "accepted a path with a NUL");
  Check(journal.strokes.size() <= stroke::MaxStrokes, "accepted more than nine strokes");

  stroke::StrokeStore store;
  Check(store.ReplaceAll(journal.strokes), "a decoded journal's drawing did not load");
  Check(!journal.base || !journal.file.empty(), "accepted a base without a file");
  const std::vector<std::uint8_t> again = stroke::EncodeJournal(stroke::EncodeDrawing(store), journal.file,
                                                                journal.differs, journal.base, journal.writer);
  // Only the current version is written; an older one reads as its values in the current one.
  if (journal.version == stroke::JournalVersion)
    Check(std::ranges::equal(again, bytes), "a decoded journal wrote back differently");
  else
    Check(journal.version == 1 && !journal.base && journal.writer == stroke::JournalWriterId{},
          "an older journal came with what only the current version holds");
  return 0;
}
