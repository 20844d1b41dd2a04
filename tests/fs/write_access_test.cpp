// What keeps a user from replacing a file: the file's own permission, the
// folder's, and for root a file with no write bit at all. Run as root, each
// case is checked as root or as "nobody"; run as anyone else, only the cases
// for that kind of user are.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "fs/write_access.h"
#include "tests/support/as_user.h"

namespace {

using fs::WriteBlock;

struct Case {
  const char* what;
  bool asRoot;          // else as an unprivileged user
  mode_t folderMode;
  int fileMode;         // -1: no file yet
  bool fileOwnedByUser; // else by root
  bool throughLink;     // the name is a link, in a writable folder, to the file
  WriteBlock expected;
};

const Case kCases[] = {
    {"a writable file", false, 0777, 0644, true, false, WriteBlock::kNone},
    {"a new name in a writable folder", false, 0777, -1, true, false, WriteBlock::kNone},
    {"another user's file", false, 0777, 0644, false, false, WriteBlock::kReadOnlyFile},
    {"one's own file made read-only", false, 0777, 0444, true, false, WriteBlock::kReadOnlyFile},
    {"a writable file in a read-only folder", false, 0555, 0666, true, false, WriteBlock::kReadOnlyFolder},
    {"a new name in a read-only folder", false, 0555, -1, true, false, WriteBlock::kReadOnlyFolder},
    {"a read-only file in a read-only folder", false, 0555, 0444, true, false, WriteBlock::kReadOnlyFolder},
    {"a link to a read-only file", false, 0777, 0444, true, true, WriteBlock::kReadOnlyFile},
    {"a link into a read-only folder", false, 0555, 0666, true, true, WriteBlock::kReadOnlyFolder},
    {"root: a file with no write bit", true, 0755, 0444, false, false, WriteBlock::kReadOnlyFile},
    {"root: another user's file with a write bit", true, 0755, 0600, true, false, WriteBlock::kNone},
    {"root: a file in a folder of mode 0555", true, 0555, 0644, false, false, WriteBlock::kNone},
};

class WriteAccess : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/freehand-access-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    top_ = dir;
    ASSERT_EQ(::chmod(dir, 0777), 0);  // the links live here, writable for anyone
  }
  void TearDown() override {
    ::chmod((top_ + "/f").c_str(), 0777);
    std::system(("rm -rf '" + top_ + "'").c_str());
  }
  std::string top_;
};

TEST_P(WriteAccess, FindsWhatKeepsTheUserFromWriting) {
  const Case& c = GetParam();
  const bool root = ::geteuid() == 0;
  if (c.asRoot && !root) GTEST_SKIP() << "needs root; the test runs as a user";
  const uid_t user = root && !c.asRoot ? test_support::kNobody : ::geteuid();
  const gid_t group = root && !c.asRoot ? test_support::kNoGroup : ::getegid();
  const std::string folder = top_ + "/f", file = folder + "/d.freehand", link = top_ + "/link.freehand";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  if (c.fileMode >= 0) {
    std::ofstream(file) << "x";
    ASSERT_EQ(::chmod(file.c_str(), static_cast<mode_t>(c.fileMode)), 0);
    if (c.fileOwnedByUser && root) ASSERT_EQ(::chown(file.c_str(), user, group), 0);
    if (!c.fileOwnedByUser && !root) GTEST_SKIP() << "needs root to give a file to another user";
  }
  if (root) ASSERT_EQ(::chown(folder.c_str(), user, group), 0);
  ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
  if (c.throughLink) ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
  const std::string name = c.throughLink ? link : file;

  const int got = test_support::RunAs(user, group, [&] {
    const fs::WriteCheck check = fs::CheckWrite(name);
    // The folder named is the one the file is written in, past the link.
    if (check.folder != folder) return 10;
    return static_cast<int>(check.block);
  });
  ASSERT_NE(got, 10) << "the check named another folder";
  EXPECT_EQ(got, static_cast<int>(c.expected)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Kinds, WriteAccess, ::testing::ValuesIn(kCases));

}  // namespace
