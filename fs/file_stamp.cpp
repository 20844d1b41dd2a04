/*
 * Builds stamps from stat results, the path overload going through the struct one, and hashes
 * bytes in order.
 */
#include "fs/file_stamp.h"

#include <sys/stat.h>

namespace fs {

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

std::uint64_t ContentHash(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 0xcbf29ce484222325u;  // the FNV-1a offset basis and prime
  // The xor comes before the multiply, which wraps modulo 2^64; empty input gives the offset
  // basis.
  for (const std::uint8_t b : bytes) h = (h ^ b) * 0x100000001b3u;
  return h;
}

}  // namespace fs
