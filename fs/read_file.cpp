#include "fs/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace fs {

namespace {

// Closes the descriptor on every way out.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

ReadError ReadFileUpTo(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                       FileStamp* stamp) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  const Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return errno == ENOENT ? ReadError::kNotFound : ReadError::kUnreadable;
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return ReadError::kUnreadable;
  if (!S_ISREG(st.st_mode)) return ReadError::kNotAFile;
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) return ReadError::kTooLarge;
  try {
    // One byte more than allowed: a file that grew since fstat shows up.
    std::vector<std::uint8_t> data(maxBytes + 1);
    std::size_t got = 0;
    while (got < data.size()) {
      const ssize_t n = ::read(file.fd, data.data() + got, data.size() - got);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        return ReadError::kUnreadable;
      }
      got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) return ReadError::kTooLarge;
    data.resize(got);
    bytes.swap(data);
    // Taken before reading: a write racing the read shows as a change later.
    if (stamp) *stamp = StampOf(st);
  } catch (const std::bad_alloc&) {
    return ReadError::kNoMemory;
  }
  return ReadError::kNone;
}

}  // namespace fs
