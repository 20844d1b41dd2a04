/*
 * Keeps a drawing's path beside the bytes it was last saved with, so that changes are found by
 * comparing content and shown in the title.
 */
#include "window/drawing_document.h"

#include <algorithm>

#include "fs/display_name.h"
#include "fs/path_parts.h"

namespace window {

using fs::DisplayName;

std::string DrawingDocument::Name() const { return fs::NameOf(path_); }

bool DrawingDocument::Changed(std::span<const std::uint8_t> record) const {
  // A stroke drawn and then taken back gives equal bytes again, so the drawing counts as
  // unchanged.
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
  // The mark travels inside %1, so one pattern serves both states: "*a.freehand - freehand
  // drawing".
  if (Named()) return text::Message(FH_TR("form", "%1 - freehand drawing")).Arg(mark + DisplayName(Name()));
  return changed ? FH_TR("form", "*freehand drawing") : FH_TR("form", "freehand drawing");
}

}  // namespace window
