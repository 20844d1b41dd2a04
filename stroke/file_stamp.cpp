/*
 * Builds a FileStamp from the device, inode, size and modification time that stat reports. The
 * path form follows symbolic links and returns nothing when stat fails.
 */
#include "stroke/file_stamp.h"

#include <sys/stat.h>

namespace stroke {

FileStamp StampOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
          static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return StampOf(st);
}

}  // namespace stroke
