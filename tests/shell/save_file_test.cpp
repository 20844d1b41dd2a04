// Atomic saves: the target is replaced whole or left as it was, and only a
// regular file is ever replaced.
#include "shell/save_file.h"

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class SaveFileTest : public ::testing::Test {
 protected:
  SaveFileTest() {
    char dir[] = "/tmp/freehand-save-XXXXXX";
    folder = mkdtemp(dir);
  }
  ~SaveFileTest() override {
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(folder);
  }
  static Bytes Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string folder;
  const Bytes old_{'o', 'l', 'd'};
  const Bytes new_ = Bytes(5000, 'n');
};

TEST_F(SaveFileTest, ReplacesOrCreatesARegularFile) {
  const std::string path = folder + "/a.freehand";
  EXPECT_EQ(shell::SaveFile(path, old_), "");
  EXPECT_EQ(Read(path), old_);
  EXPECT_EQ(shell::SaveFile(path, new_), "");
  EXPECT_EQ(Read(path), new_);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.freehand"}));  // no temporary file left
}

// A folder the user may not write to: the old file stays, nothing is added.
// Root writes anywhere, so the test drops to an unprivileged file-system
// identity for the save (this thread only).
TEST_F(SaveFileTest, AReadOnlyFolderLeavesTheOldFile) {
  const std::string path = folder + "/a.freehand";
  ASSERT_EQ(shell::SaveFile(path, old_), "");
  fs::permissions(path, fs::perms::all);           // the file itself would be writable
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  const uid_t uid = geteuid();
  if (uid == 0) {
    setfsgid(65534);
    setfsuid(65534);
  } else {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  }
  const std::string error = shell::SaveFile(path, new_);
  const std::string pngError = shell::SavePng(path, gfx::Surface(4, 4));
  if (uid == 0) {
    setfsuid(0);
    setfsgid(0);
  }
  EXPECT_NE(error, "");
  EXPECT_NE(pngError, "");
  EXPECT_EQ(Read(path), old_);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.freehand"}));
}

// A device as target: refused, and the node is still the device. A private
// node of the full device (1, 7), so that a fault cannot replace /dev/full.
TEST_F(SaveFileTest, ADeviceIsNeverReplaced) {
  const std::string path = folder + "/full";
  if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "cannot make a device node here (needs root)";
  EXPECT_EQ(shell::SaveFile(path, new_), "that is not a regular file");
  EXPECT_EQ(shell::SavePng(path, gfx::Surface(4, 4)), "that is not a regular file");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(st.st_rdev, makedev(1, 7));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"full"}));
}

TEST_F(SaveFileTest, AFolderIsNeverReplaced) {
  fs::create_directory(folder + "/d.freehand");
  EXPECT_EQ(shell::SaveFile(folder + "/d.freehand", new_), "that is a folder");
  EXPECT_TRUE(fs::is_directory(folder + "/d.freehand"));
}

// The PNG holds exactly the surface's pixels.
TEST_F(SaveFileTest, PngHoldsThePixels) {
  gfx::Surface s(7, 3, 0xE0FFFF);
  s.Scanline(1)[2] = gfx::ToPixel(0x0000FF);
  s.Scanline(2)[6] = gfx::ToPixel(0x123456);
  const std::string path = folder + "/b.png";
  ASSERT_EQ(shell::SavePng(path, s), "");
  QImage back(QString::fromStdString(path));
  ASSERT_EQ(back.size(), QSize(7, 3));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(back.pixel(x, y) & 0xFFFFFF, s.Scanline(y)[x] & 0xFFFFFF) << x << "," << y;
}

}  // namespace
