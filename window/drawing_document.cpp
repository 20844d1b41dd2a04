#include "window/drawing_document.h"

#include <algorithm>

#include "window/display_name.h"

namespace window {

std::string DrawingDocument::Name() const { return path_.substr(path_.find_last_of('/') + 1); }

bool DrawingDocument::Changed(std::span<const std::uint8_t> record) const {
  return !std::ranges::equal(record, saved_);
}

void DrawingDocument::Saved(std::string path, std::vector<std::uint8_t> record, std::optional<DiskCopy> disk) {
  path_ = std::move(path);
  saved_ = std::move(record);
  disk_ = std::move(disk);
}

void DrawingDocument::Recovered(std::string path, std::optional<DiskCopy> disk) {
  path_ = std::move(path);
  saved_.clear();  // no record encodes to nothing
  disk_ = std::move(disk);
}

// Context "form": the window's title, as its first caption.
text::Message DrawingDocument::Caption(bool changed) const {
  const std::string mark = changed ? "*" : "";
  if (Named()) return text::Message(FH_TR("form", "%1 - freehand drawing")).Arg(mark + DisplayName(Name()));
  return changed ? FH_TR("form", "*freehand drawing") : FH_TR("form", "freehand drawing");
}

}  // namespace window
