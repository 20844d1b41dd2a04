#include "fs/write_access.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fs/path_parts.h"

namespace fs {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel follows them

// The system refuses to write there: a permission, or a read-only mount.
bool Refused(const std::string& path, int mode) {
  return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) != 0 &&
         (errno == EACCES || errno == EPERM || errno == EROFS);
}

}  // namespace

const char* WriteBlockText(WriteBlock b) {
  switch (b) {
    case WriteBlock::kNone: return "";
    case WriteBlock::kReadOnlyFile: return "the file is read-only";
    case WriteBlock::kReadOnlyFolder: return "the folder cannot be written";
  }
  return "";
}

int FollowLinks(std::string& path) {
  for (int hops = 0;; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    if (hops == kMaxLinks) return ELOOP;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) == target.size()) return ENAMETOOLONG;
    target.resize(static_cast<std::size_t>(n));
    path = target[0] == '/' || path.find('/') == std::string::npos ? target : FolderOf(path) + "/" + target;
  }
}

WriteCheck CheckWrite(const std::string& path) {
  std::string target = path;
  if (FollowLinks(target) != 0) return {};
  WriteCheck check;
  check.folder = FolderOf(target);
  // A new file needs to be made in the folder, and so does the replacing one.
  if (Refused(check.folder, W_OK | X_OK)) {
    check.block = WriteBlock::kReadOnlyFolder;
    return check;
  }
  struct stat st;
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      ((st.st_mode & 0222) == 0 || Refused(target, W_OK)))
    check.block = WriteBlock::kReadOnlyFile;
  return check;
}

}  // namespace fs
