/*
 * Keeps folders, recent drawings and the last export kind as lists of strings, one settings key
 * each, through the desktop's recall and remember callbacks. Nothing is cached: a getter recalls
 * its value and checks it afresh, and an update writes a whole new list under its key. The
 * services are held by reference, so they must outlive this object, and callbacks set later are
 * used from the next call on.
 */
#include "window/file_memory.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>

namespace window {

namespace {

namespace fs = std::filesystem;

constexpr char kDrawingFolder[] = "drawingFolder";
constexpr char kExportFolder[] = "exportFolder";
constexpr char kRecentDrawings[] = "recentDrawings";
constexpr char kExportKind[] = "exportKind";  // "png", "svg" or "pdf"; "board" or "none"; "smooth" or "exact"

// `path` from the root, without "." and ".." steps; as given when there is no working folder.
std::string Absolute(const std::string& path) {
  std::error_code ec;
  const fs::path full = fs::absolute(path, ec);
  // Works on the text alone, so the file need not exist and symbolic links are not resolved:
  // "/a/b/../c" becomes "/a/c".
  return ec ? path : full.lexically_normal().string();
}

// Made absolute first, since a bare file name has an empty parent, which Folder would reject.
std::string FolderOf(const std::string& path) { return fs::path(Absolute(path)).parent_path().string(); }

// A relative path is refused because its meaning would change with the working folder. The
// error_code form turns a failed lookup into false instead of an exception.
bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && path.front() == '/' && fs::is_regular_file(path, ec);
}

}  // namespace

std::vector<std::string> FileMemory::Recall(const char* key) const {
  return services_.recall ? services_.recall(key) : std::vector<std::string>{};
}

void FileMemory::Remember(const char* key, const std::vector<std::string>& values) const {
  if (services_.remember) services_.remember(key, values);
}

std::string FileMemory::Folder(const char* key) const {
  const std::vector<std::string> values = Recall(key);
  std::error_code ec;
  // The order matters: each emptiness test guards the front() call after it.
  if (values.empty() || values.front().empty() || values.front().front() != '/' ||
      !fs::is_directory(values.front(), ec))
    return "";
  return values.front();
}

std::string FileMemory::DrawingFolder() const { return Folder(kDrawingFolder); }

std::string FileMemory::ExportFolder() const { return Folder(kExportFolder); }

std::vector<std::string> FileMemory::Recent() const {
  std::vector<std::string> recent;
  for (const std::string& path : Recall(kRecentDrawings)) {
    // Counts kept entries, so missing files and duplicates take no place: 12 distinct stored paths
    // with 3 missing give 9.
    if (recent.size() == kMostRecent) break;
    if (IsFile(path) && std::find(recent.begin(), recent.end(), path) == recent.end()) recent.push_back(path);
  }
  return recent;
}

void FileMemory::DrawingUsed(const std::string& path) noexcept {
  try {
    const std::string full = Absolute(path);
    // Starting with the new path and skipping it below moves a known drawing up: b used in [a, b,
    // c] gives [b, a, c]. With ten others, the oldest drops out.
    std::vector<std::string> recent{full};
    for (std::string& p : Recent())
      if (p != full && recent.size() < kMostRecent) recent.push_back(std::move(p));
    Remember(kRecentDrawings, recent);
    Remember(kDrawingFolder, {FolderOf(full)});
  } catch (const std::bad_alloc&) {
  }
}

ExportChoice FileMemory::LastExport() const {
  ExportChoice last{"", ImageFormat::kPng, true, picture::PathStyle::kSmooth};
  const std::vector<std::string> v = Recall(kExportKind);
  // Another count gives the defaults as a whole; an unknown word among three gives only its own
  // default.
  if (v.size() != 3) return last;
  if (v[0] == "svg") last.format = ImageFormat::kSvg;
  if (v[0] == "pdf") last.format = ImageFormat::kPdf;
  last.background = v[1] != "none";
  if (v[2] == "exact") last.style = picture::PathStyle::kExact;
  return last;
}

void FileMemory::ExportKindUsed(const ExportChoice& choice) noexcept {
  try {
    // A PNG has no style of its own: the vector exports' stays as it was.
    const picture::PathStyle style = choice.format == ImageFormat::kPng ? LastExport().style : choice.style;
    const char* format = choice.format == ImageFormat::kSvg ? "svg" : choice.format == ImageFormat::kPdf ? "pdf" : "png";
    Remember(kExportKind, {format, choice.background ? "board" : "none",
                           style == picture::PathStyle::kExact ? "exact" : "smooth"});
  } catch (const std::bad_alloc&) {
  }
}

void FileMemory::Exported(const std::string& path) noexcept {
  try {
    Remember(kExportFolder, {FolderOf(path)});
  } catch (const std::bad_alloc&) {
  }
}

// The list as read has no missing files; written back, they are gone for good.
void FileMemory::ForgetIfGone(const std::string& path) noexcept {
  try {
    // Made absolute because IsFile refuses relative paths. While the file exists, nothing is
    // written.
    if (!IsFile(Absolute(path))) Remember(kRecentDrawings, Recent());
  } catch (const std::bad_alloc&) {
  }
}

void FileMemory::ClearRecent() noexcept {
  try {
    Remember(kRecentDrawings, {});
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace window
