#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fs/file_stamp.h"
#include "text/message.h"

namespace window {

// The drawing's file as this program last read or wrote it: its stamp and
// a hash of its bytes (fs::ContentHash), to tell whether another program
// has changed it since. One taken from a journal (`fromJournal`) is only what
// the crashed instance knew: the file gone or unreadable counts as changed.
struct DiskCopy {
  fs::FileStamp stamp;
  std::uint64_t hash = 0;
  bool fromJournal = false;
};

// The drawing as a file: its path ("" while unnamed) and the record's
// canonical bytes when it was last saved or opened. The record has changed
// when its bytes differ from those; an unnamed drawing starts out as saved
// with the empty record's bytes, so it has changed once it holds a stroke.
class DrawingDocument {
 public:
  explicit DrawingDocument(std::vector<std::uint8_t> emptyRecord) : saved_(std::move(emptyRecord)) {}

  const std::string& Path() const { return path_; }
  bool Named() const { return !path_.empty(); }
  std::string Name() const;  // the path's last part; "" while unnamed

  bool Changed(std::span<const std::uint8_t> record) const;

  // After a save to, or an open of, `path`; `disk`: the file as written or read, when known.
  void Saved(std::string path, std::vector<std::uint8_t> record, std::optional<DiskCopy> disk = std::nullopt);
  const std::optional<DiskCopy>& Disk() const { return disk_; }  // none while unnamed
  // Unsaved work brought back for `path` ("" unnamed): changed, whatever the
  // record; `disk`: the file as it is at the recovery, when there is one.
  void Recovered(std::string path, std::optional<DiskCopy> disk = std::nullopt);
  void Swap(DrawingDocument& other) noexcept {
    path_.swap(other.path_);
    saved_.swap(other.saved_);
    disk_.swap(other.disk_);
  }

  // "freehand drawing" while unnamed; else "name - freehand drawing"; either
  // with a leading "*" when `changed`; the name as DisplayName shows it, verbatim.
  text::Message Caption(bool changed) const;

 private:
  std::string path_;
  std::vector<std::uint8_t> saved_;
  std::optional<DiskCopy> disk_;
};

inline constexpr const char* kProgramCaption = "freehand drawing";

}  // namespace window
