/*
 * Decides when unsaved work is written to the journal and when the journal is dropped. Due
 * compares the revision with the last one handled and holds back writes during a stroke; Keep then
 * writes or drops and records the revision and time that the next Due relies on.
 */
#include "window/unsaved_journal.h"

#include "stroke/drawing_file.h"

namespace window {

std::chrono::steady_clock::time_point UnsavedJournal::Now() const {
  return services_.now ? services_.now() : std::chrono::steady_clock::now();
}

bool UnsavedJournal::Due(std::uint64_t revision, bool inStroke) {
  if (ended_ || !services_.keepJournal) return false;
  if (!has_written_) return true;  // a new document, or the journal is wanted now
  if (revision == written_) return false;
  if (!inStroke) return true;
  if (refresh_pending_) return false;  // the refresh comes within the second
  const auto since = Now() - last_write_;
  if (since >= kStrokeInterval) return true;
  if (!refresh_pending_ && services_.callLater) {
    refresh_pending_ = true;
    // Rounded up so the refresh does not come early: 400.2 ms after the last write, the wait is
    // 600 ms, not 599.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(kStrokeInterval - since);
    services_.callLater(static_cast<int>(wait.count()), [this] {
      refresh_pending_ = false;
      refresh_();
    });
  }
  return false;
}

void UnsavedJournal::Keep(std::uint64_t revision, std::span<const std::uint8_t> drawing, const std::string& file,
                          bool differs, const std::optional<stroke::JournalBase>& base) {
  if (ended_) return;
  // Recorded even when nothing is written, so Due stays false until the revision changes or Forget
  // is called.
  has_written_ = true;
  written_ = revision;
  last_write_ = Now();
  const bool empty = drawing.size() <= stroke::DrawingHeaderBytes;
  if (differs && !empty) {
    if (services_.keepJournal) services_.keepJournal(drawing, file, differs, base);
    exists_ = true;
  } else if (exists_) {
    if (services_.dropJournal) services_.dropJournal();
    exists_ = false;
  }
}

void UnsavedJournal::End() {
  if (ended_) return;
  ended_ = true;
  if (services_.dropJournal) services_.dropJournal();
  exists_ = false;
}

}  // namespace window
