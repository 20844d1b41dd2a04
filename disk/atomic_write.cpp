#include "disk/atomic_write.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "fs/errno_text.h"
#include "fs/path_parts.h"
#include "fs/write_access.h"

namespace disk {

namespace {

constexpr char kTempEnd[] = ".freehand-tmp";

// ".BASE.XXXXXX.freehand-tmp", cut to fit a file name; the cut never splits a
// UTF-8 sequence. Six letters from the clock, the process and a counter.
std::string TemporaryName(const std::string& base) {
  static std::atomic<std::uint64_t> counter{0};
  constexpr std::size_t kRoom = NAME_MAX - (1 + 1 + 6 + sizeof kTempEnd - 1);
  std::size_t keep = std::min(base.size(), kRoom);
  while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);  // cannot fail with this clock
  std::uint64_t x = static_cast<std::uint64_t>(now.tv_nsec) ^ static_cast<std::uint64_t>(now.tv_sec) << 30 ^
                    static_cast<std::uint64_t>(getpid()) << 40 ^ counter.fetch_add(1) * 0x9E3779B97F4A7C15u;
  x = (x ^ x >> 31) * 0xBF58476D1CE4E5B9u;  // mix, so that names differ in every letter
  x ^= x >> 29;
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = "." + base.substr(0, keep) + ".";
  for (int i = 0; i < 6; ++i, x /= 62) name += kLetters[x % 62];
  return name + kTempEnd;
}

// Writes all of `bytes`, again after an interruption or a short write.
// Returns 0 or the error.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // no progress and no reason: never loop on it
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return 0;
}

// Gives the new file `mode`, asking only when it differs, so that a file
// system with fixed modes (vfat) is not asked at all. Returns 0 or the error.
int KeepMode(int fd, mode_t mode) {
  struct stat st;
  if (fstat(fd, &st) != 0) return errno;
  if ((st.st_mode & 07777) == mode) return 0;
  return fchmod(fd, mode) == 0 ? 0 : errno;
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::string target = path;
  if (const int e = fs::FollowLinks(target); e != 0) return fs::ErrnoText(e);
  // A file the user cannot write, or took the write bits from, is never replaced.
  if (const fs::WriteCheck check = fs::CheckWrite(target); check.block != fs::WriteBlock::kNone)
    return fs::WriteBlockText(check.block);
  struct stat old;
  const bool replacing = lstat(target.c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) return fs::ErrnoText(errno);
  // A rename would replace a device or a FIFO as readily as a file.
  if (replacing && !S_ISREG(old.st_mode)) return S_ISDIR(old.st_mode) ? "that is a folder" : "that is not a regular file";
  const std::string base = fs::NameOf(target);
  if (base.empty()) return fs::ErrnoText(EISDIR);  // "name/" that does not exist

  // Every name below is relative to the folder, so the file, the rename and
  // the folder's sync all happen in the same folder even if it is renamed.
  const int folder = open(fs::FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return fs::ErrnoText(errno);
  // The new bytes go to a file with no name first (O_TMPFILE), so that a
  // process killed while writing or syncing leaves nothing beside the
  // target; the name comes just before the rename. File systems without
  // unnamed files get a named temporary file from the start.
  std::string temp;
  int fd = openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  const bool unnamed = fd >= 0;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryName(base);
    fd = openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int error = errno;
    close(folder);  // already failed; nothing written
    return fs::ErrnoText(error);
  }

  int error = replacing ? KeepMode(fd, old.st_mode & 07777) : 0;
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && fsync(fd) != 0) error = errno;
  bool named = !unnamed;
  if (error == 0 && unnamed) {
    // Linking through /proc needs no privilege, unlike AT_EMPTY_PATH.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
      temp = TemporaryName(base);
      if (linkat(AT_FDCWD, self.c_str(), folder, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        named = true;
        break;
      }
      if (errno != EEXIST) break;
    }
    if (!named) error = errno;
  }
  if (close(fd) != 0 && error == 0) error = errno;  // a close can report a write that failed late
  if (error == 0 && renameat(folder, temp.c_str(), folder, base.c_str()) != 0) error = errno;
  if (error != 0) {
    if (named) unlinkat(folder, temp.c_str(), 0);
    close(folder);
    return fs::ErrnoText(error);
  }
  // The rename survives a crash only once the folder is synced. A file system
  // that cannot sync a folder says EINVAL; it has nothing more to give.
  if (fsync(folder) != 0 && errno != EINVAL) error = errno;
  close(folder);  // a folder opened for reading holds no data to lose
  return error == 0 ? "" : fs::ErrnoText(error);
}

}  // namespace disk
