#include "fs/absolute_name.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "fs/path_parts.h"

namespace fs {

namespace {

bool SameEntry(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the absolute names `a` and `b` lead to one file: the same file when
// both exist (links followed), else the same name in the same folder.
bool LeadToOneFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  const bool hasA = ::stat(a.c_str(), &sa) == 0, hasB = ::stat(b.c_str(), &sb) == 0;
  if (hasA || hasB) return hasA && hasB && SameEntry(sa, sb);
  return NameOf(a) == NameOf(b) && ::stat(FolderOf(a).c_str(), &sa) == 0 &&
         ::stat(FolderOf(b).c_str(), &sb) == 0 && SameEntry(sa, sb);
}

}  // namespace

std::string AbsoluteName(const std::string& path) {
  if (path.empty()) return path;
  std::string absolute = path;
  if (path.front() != '/') {
    // getcwd(nullptr, 0) sizes the buffer itself; it fails when the folder is gone.
    const std::unique_ptr<char, decltype(&std::free)> working(::getcwd(nullptr, 0), &std::free);
    if (!working || working.get()[0] != '/') return "";
    const std::string folder = working.get();
    absolute = (folder == "/" ? "" : folder) + "/" + path;
  }
  const std::string normal = std::filesystem::path(absolute).lexically_normal().string();
  if (normal == absolute || LeadToOneFile(normal, absolute)) return normal;
  // A link before a "..": the system goes up from where the link leads. The
  // folder as the system finds it, with the file's own name as given (a link
  // there stays a link).
  const std::unique_ptr<char, decltype(&std::free)> folder(::realpath(FolderOf(absolute).c_str(), nullptr),
                                                           &std::free);
  const std::string last = NameOf(absolute);
  if (!folder || last.empty() || last == "." || last == "..") return absolute;
  const std::string resolved = std::string(folder.get()) == "/" ? "/" + last : std::string(folder.get()) + "/" + last;
  return LeadToOneFile(resolved, absolute) ? resolved : absolute;
}

}  // namespace fs
