// Atomic saves: the target is replaced whole or left as it was, only a
// regular file is ever replaced, and a full disk is reported, not hidden.
#include "shell/save_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QImage>
#include <functional>

#include "tests/shell/file_helpers.h"

namespace {

namespace stdfs = std::filesystem;
using files::Bytes;
using files::Read;

class SaveFileTest : public ::testing::Test {
 protected:
  std::vector<std::string> Entries() const { return files::Entries(folder.path()); }
  files::TempFolder folder{"freehand-save"};
  const Bytes old_{'o', 'l', 'd'};
  const Bytes new_ = Bytes(5000, 'n');
};

TEST_F(SaveFileTest, ReplacesOrCreatesARegularFile) {
  const std::string path = folder / "a.freehand";
  EXPECT_EQ(shell::SaveFile(path, old_), "");
  EXPECT_EQ(Read(path), old_);
  EXPECT_EQ(shell::SaveFile(path, new_), "");
  EXPECT_EQ(Read(path), new_);
  EXPECT_EQ(shell::SaveFile(path, {}), "");
  EXPECT_EQ(Read(path), Bytes{});
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.freehand"}));  // no temporary file left
}

// A replaced file keeps its permission bits; a new one gets 0666 less the umask.
TEST_F(SaveFileTest, PermissionBits) {
  const std::string path = folder / "a.freehand";
  for (const mode_t mode : {0600u, 0640u, 0755u, 0664u}) {
    files::Write(path, old_);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    EXPECT_EQ(shell::SaveFile(path, new_), "");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(Read(path), new_);
  }
  const mode_t umaskWas = umask(027);
  const std::string error = shell::SaveFile(folder / "new.freehand", new_);
  umask(umaskWas);
  EXPECT_EQ(error, "");
  struct stat st;
  ASSERT_EQ(stat((folder / "new.freehand").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A symbolic link is followed to the file it names, which is replaced (or
// made); the link stays a link.
TEST_F(SaveFileTest, LinksAreFollowed) {
  files::Write(folder / "a.freehand", old_);
  ASSERT_EQ(symlink("a.freehand", (folder / "link").c_str()), 0);
  ASSERT_EQ(symlink((folder / "link").c_str(), (folder / "chain").c_str()), 0);
  ASSERT_EQ(symlink("later.freehand", (folder / "dangling").c_str()), 0);
  EXPECT_EQ(shell::SaveFile(folder / "chain", new_), "");
  EXPECT_EQ(Read(folder / "a.freehand"), new_);
  EXPECT_EQ(shell::SaveFile(folder / "dangling", old_), "");
  EXPECT_EQ(Read(folder / "later.freehand"), old_);
  for (const char* link : {"link", "chain", "dangling"}) EXPECT_TRUE(stdfs::is_symlink(folder / link)) << link;
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.freehand", "chain", "dangling", "later.freehand", "link"}));
}

// A name is bytes: one that is not UTF-8, with a newline in it, is written as given.
TEST_F(SaveFileTest, NamesAreBytes) {
  const std::string name = "d\xff\n\xc3.freehand";
  EXPECT_EQ(shell::SaveFile(folder / name, new_), "");
  EXPECT_EQ(shell::SavePng(folder / "p\xfe.png", gfx::Surface(2, 2)), "");
  EXPECT_EQ(Entries(), (std::vector<std::string>{name, "p\xfe.png"}));
  EXPECT_EQ(Read(folder / name), new_);
}

// A folder the user may not write to: the old file stays, nothing is added.
// Root writes anywhere, so the test drops to an unprivileged file-system
// identity for the save (this thread only).
TEST_F(SaveFileTest, AReadOnlyFolderLeavesTheOldFile) {
  const std::string path = folder / "a.freehand";
  ASSERT_EQ(shell::SaveFile(path, old_), "");
  stdfs::permissions(path, stdfs::perms::all);  // the file itself would be writable
  stdfs::permissions(folder.path(), stdfs::perms::owner_all | stdfs::perms::group_read | stdfs::perms::group_exec |
                                     stdfs::perms::others_read | stdfs::perms::others_exec);
  const uid_t uid = geteuid();
  if (uid == 0) {
    setfsgid(65534);
    setfsuid(65534);
  } else {
    stdfs::permissions(folder.path(), stdfs::perms::owner_read | stdfs::perms::owner_exec);
  }
  const std::string error = shell::SaveFile(path, new_);
  const std::string pngError = shell::SavePng(path, gfx::Surface(4, 4));
  if (uid == 0) {
    setfsuid(0);
    setfsgid(0);
  }
  EXPECT_EQ(error, "the folder cannot be written");
  EXPECT_EQ(pngError, "the folder cannot be written");
  EXPECT_EQ(Read(path), old_);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.freehand"}));
}

// A file the user may not write is never replaced, by any way of saving,
// though its folder is writable: made read-only by its owner (also for root),
// or another user's. Root is an unprivileged file-system identity for the
// second kind (this thread only).
TEST_F(SaveFileTest, AProtectedFileIsNeverReplaced) {
  stdfs::permissions(folder.path(), stdfs::perms::all);
  struct Kind {
    const char* what;
    mode_t mode;
    bool asAnotherUser;
  };
  const std::function<std::string(const std::string&)> ways[] = {
      [this](const std::string& p) { return shell::SaveFile(p, new_); },
      [](const std::string& p) { return shell::SavePng(p, gfx::Surface(4, 4)); },
      [](const std::string& p) { return shell::SavePng(p, gfx::Surface(4, 4), gfx::clWhite); },
  };
  for (const Kind kind : {Kind{"read-only", 0444, false}, Kind{"another user's", 0644, true}}) {
    for (std::size_t way = 0; way < std::size(ways); ++way) {
      const std::string path = folder / "a.freehand";
      files::Write(path, old_);
      ASSERT_EQ(chmod(path.c_str(), kind.mode), 0);
      const bool drop = kind.asAnotherUser && geteuid() == 0;
      if (kind.asAnotherUser && !drop) GTEST_SKIP() << "needs root to act as another user";
      if (drop) {
        setfsgid(65534);
        setfsuid(65534);
      }
      const std::string error = ways[way](path);
      if (drop) {
        setfsuid(0);
        setfsgid(0);
      }
      EXPECT_EQ(error, "the file is read-only") << kind.what << ", way " << way;
      EXPECT_EQ(Read(path), old_) << kind.what << ", way " << way;
      EXPECT_EQ(Entries(), (std::vector<std::string>{"a.freehand"}));
      struct stat st;
      ASSERT_EQ(stat(path.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, kind.mode);
    }
  }
}

// A device as target: refused, and the node is still the device. A private
// node of the full device (1, 7), so that a fault cannot replace /dev/full.
TEST_F(SaveFileTest, ADeviceIsNeverReplaced) {
  const std::string path = folder / "full";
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
  stdfs::create_directory(folder / "d.freehand");
  EXPECT_EQ(shell::SaveFile(folder / "d.freehand", new_), "that is a folder");
  EXPECT_EQ(shell::SavePng(folder / "d.freehand", gfx::Surface(4, 4)), "that is a folder");
  EXPECT_TRUE(stdfs::is_directory(folder / "d.freehand"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"d.freehand"}));
}

// The PNG holds exactly the surface's pixels.
TEST_F(SaveFileTest, PngHoldsThePixels) {
  gfx::Surface s(7, 3, 0xE0FFFF);
  s.Scanline(1)[2] = gfx::ToPixel(0x0000FF);
  s.Scanline(2)[6] = gfx::ToPixel(0x123456);
  const std::string path = folder / "b.png";
  ASSERT_EQ(shell::SavePng(path, s), "");
  QImage back(QString::fromStdString(path));
  ASSERT_EQ(back.size(), QSize(7, 3));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(back.pixel(x, y) & 0xFFFFFF, s.Scanline(y)[x] & 0xFFFFFF) << x << "," << y;
}

// A file system of its own, 64 KiB: a tmpfs mounted on the test folder (the
// tests run as root, in CI too), filled up to the room a case leaves. Where
// mounting is not permitted, a file-size limit stands in: the same short
// write and then a failing one, with the system's reason for that.
class FullDiskTest : public SaveFileTest {
 protected:
  static constexpr std::size_t kPage = 4096;

  void SetUp() override {
    if (mount("freehand-test", folder.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0) {
      mounted_ = true;
      reason_ = "no space left on device";
      return;
    }
    struct rlimit limit;
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) GTEST_SKIP() << "cannot mount a tmpfs, nor limit the file size";
    oldSigxfsz_ = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    reason_ = "file too large";
  }
  void TearDown() override {
    if (mounted_) EXPECT_EQ(umount(folder.path().c_str()), 0);
    else if (oldSigxfsz_ != SIG_ERR) signal(SIGXFSZ, oldSigxfsz_);
  }

  // Runs `save` with `room` bytes (whole pages) left for its new file.
  std::string WithRoom(std::size_t room, const std::function<std::string()>& save) {
    if (!mounted_) {
      struct rlimit limit, was;
      getrlimit(RLIMIT_FSIZE, &was);
      limit = was;
      limit.rlim_cur = room;
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "cannot limit the file size";
      const std::string error = save();
      setrlimit(RLIMIT_FSIZE, &was);
      return error;
    }
    const int fd = open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_GE(fd, 0);
    const std::vector<char> page(kPage, 'f');
    off_t size = 0;
    for (ssize_t n; (n = write(fd, page.data(), page.size())) > 0;) size += n;
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(ftruncate(fd, size / kPage * kPage - static_cast<off_t>(room)), 0);
    EXPECT_EQ(close(fd), 0);
    struct statvfs vfs;
    EXPECT_EQ(statvfs(folder.path().c_str(), &vfs), 0);
    EXPECT_GE(vfs.f_bavail * vfs.f_bsize, room) << "the room is not there";
    EXPECT_LT(vfs.f_bavail * vfs.f_bsize, room + 2 * kPage) << "more room than asked for";
    return save();
  }
  // Gives back all the room the filler took.
  void Empty() {
    if (mounted_) stdfs::remove(Filler());
  }
  std::string Filler() const { return folder / "filler"; }
  // What may be in the folder besides the target.
  std::vector<std::string> With(std::string name) const {
    std::vector<std::string> names{std::move(name)};
    if (mounted_ && stdfs::exists(Filler())) names.push_back("filler");
    std::sort(names.begin(), names.end());
    return names;
  }

  bool mounted_ = false;
  std::string reason_;
  sighandler_t oldSigxfsz_ = SIG_ERR;
};

// Pixels that no PNG filter can shrink much: the file is about 4 bytes a pixel.
gfx::Surface Noise(int width, int height) {
  gfx::Surface s(width, height);
  std::uint32_t x = 12345;
  for (int y = 0; y < height; ++y)
    for (int i = 0; i < width; ++i) s.Scanline(y)[i] = gfx::ToPixel((x = x * 1664525u + 1013904223u) >> 8);
  return s;
}

// No room at all, and room for part of the new file (a short write, then a
// failing one): the failure is reported with the system's reason, the old
// file keeps its bytes, nothing is left beside it. A small file fits the
// write buffers a library may keep, so its failure shows only when flushed.
// Given the room, the same saves succeed, so it was the space that failed them.
TEST_F(FullDiskTest, TheOldFileSurvivesAFullDisk) {
  const std::string path = folder / "a.freehand";
  ASSERT_EQ(shell::SaveFile(path, old_), "");
  const Bytes small(3000, 's');
  const Bytes big(20000, 'n');               // five pages
  const gfx::Surface noise = Noise(80, 80);  // its PNG takes five pages too
  const auto save = [&](const Bytes& bytes) { return [&, b = &bytes] { return shell::SaveFile(path, *b); }; };
  const auto png = [&] { return shell::SavePng(path, noise); };
  const struct {
    const char* what;
    std::size_t room;
    std::function<std::string()> save;
  } cases[] = {
      {"small, no room", 0, save(small)},          {"big, no room", 0, save(big)},
      {"big, two pages", 2 * kPage, save(big)},    {"png, no room", 0, png},
      {"png, two pages", 2 * kPage, png},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WithRoom(c.room, c.save), reason_);
    EXPECT_EQ(Read(path), old_);
    EXPECT_EQ(Entries(), With("a.freehand"));
  }
  Empty();
  EXPECT_EQ(shell::SaveFile(path, big), "");
  EXPECT_EQ(Read(path), big);
  EXPECT_EQ(shell::SavePng(path, noise), "");
  EXPECT_EQ(QImage(QString::fromStdString(path)).size(), QSize(80, 80));
  EXPECT_EQ(Entries(), With("a.freehand"));
}

}  // namespace
