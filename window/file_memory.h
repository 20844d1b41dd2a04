#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "window/desktop_services.h"

namespace window {

// What the file actions remember between runs through the desktop's settings
// seams: the folder drawings were last opened from or saved to, the folder of
// the last export (each on its own), and the recent drawings. Nothing is read
// before it is asked for. A setting that cannot be read counts as none; one
// that cannot be written stays as it was. Paths are kept absolute, as bytes.
class FileMemory {
 public:
  static constexpr std::size_t kMostRecent = 10;

  explicit FileMemory(const DesktopServices& services) : services_(services) {}

  std::string DrawingFolder() const;  // "" when none is remembered or it is no folder any more
  std::string ExportFolder() const;   // the same for exports
  // The recent drawings that are still files, newest first, no name twice, at most kMostRecent.
  std::vector<std::string> Recent() const;

  // The changes below are left undone when memory runs out: what was done stays done.
  // `path` was opened or saved: it heads the recent list and its folder is the drawing folder.
  void DrawingUsed(const std::string& path) noexcept;
  void Exported(const std::string& path) noexcept;  // its folder is the export folder
  // The kind of the last export (format, background, and the style of the last
  // SVG or PDF); a PNG on the board's colour in smooth curves when none is remembered.
  ExportChoice LastExport() const;
  void ExportKindUsed(const ExportChoice& choice) noexcept;  // its path is not kept
  void ForgetIfGone(const std::string& path) noexcept;  // leaves the recent list unless it is still a file
  void ClearRecent() noexcept;

 private:
  std::string Folder(const char* key) const;
  std::vector<std::string> Recall(const char* key) const;
  void Remember(const char* key, const std::vector<std::string>& values) const;

  const DesktopServices& services_;
};

}  // namespace window
