#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace test_support {

// A small tmpfs on a fresh folder for one test, unmounted afterwards: a real
// read-only or full file system rather than a stand-in. Mounting needs root
// (tests and CI run as root); Error() says why there is none.
class TmpfsMount {
 public:
  TmpfsMount(unsigned long flags, const char* options) {
    char dir[] = "/tmp/freehand-tmpfs-XXXXXX";
    if (!::mkdtemp(dir)) {
      error_ = std::string("cannot make a folder: ") + std::strerror(errno);
      return;
    }
    path_ = dir;
    if (::mount("tmpfs", dir, "tmpfs", flags, options) == 0) mounted_ = true;
    else error_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
  }
  ~TmpfsMount() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    if (!path_.empty()) ::rmdir(path_.c_str());
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;

  const std::string& Path() const { return path_; }
  const std::string& Error() const { return error_; }  // "" when mounted

 private:
  std::string path_;
  std::string error_;
  bool mounted_ = false;
};

// Fills the file system holding `folder` to the last byte with one file, "filler".
inline void FillToTheLastByte(const std::string& folder) {
  const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  const std::vector<char> page(4096, 'f');
  while (::write(fd, page.data(), page.size()) > 0) {
  }
  ASSERT_EQ(errno, ENOSPC);
  char byte = 'f';
  while (::write(fd, &byte, 1) > 0) {
  }
  ASSERT_EQ(::close(fd), 0);
}

}  // namespace test_support
