#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct stat;

namespace fs {

// Which file a name led to and how it was then: device, inode, size and
// modification time to the nanosecond. A file replaced, rewritten,
// truncated or another file under the name has another stamp (a rewrite of
// the same size within one tick of a coarse clock may not: compare the bytes too).
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file `path` names now, symbolic links followed; none, with
// errno telling why (ENOENT: no such file), when it cannot be looked up.
std::optional<FileStamp> StampOf(const std::string& path);
FileStamp StampOf(const struct stat& st);  // of what fstat or stat returned

// A 64-bit hash of a file's bytes (FNV-1a), to tell whether a file still holds
// what it held: not meant to withstand a file made to collide.
std::uint64_t ContentHash(std::span<const std::uint8_t> bytes);

}  // namespace fs
