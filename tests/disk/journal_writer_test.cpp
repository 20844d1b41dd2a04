// The journal writer: only the newest state reaches the disk, removals keep
// their place among writes, and a full disk is reported once while the
// previous journal stays whole.
#include "disk/journal_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <latch>
#include <string>
#include <vector>

#include "tests/support/tmpfs_mount.h"

namespace {

namespace stdfs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : stdfs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class JournalWriterTest : public ::testing::Test {
 protected:
  JournalWriterTest() {
    char dir[] = "/tmp/freehand-writer-XXXXXX";
    folder = ::mkdtemp(dir);
    path = folder + "/me.journal";
  }
  ~JournalWriterTest() override { stdfs::remove_all(folder); }

  std::string folder;
  std::string path;
  const Bytes a_ = Bytes(100, 'a'), b_ = Bytes(3000, 'b'), c_ = Bytes(7, 'c'), d_ = Bytes(20000, 'd');
};

// The first write is held on the writer thread (inside OnWritten) while three
// more states arrive; only the newest of them is written after it.
TEST_F(JournalWriterTest, OnlyTheNewestWaitingStateIsWritten) {
  std::latch entered(1), go_on(1);
  std::atomic<int> written = 0;
  std::vector<std::string> failures;
  {
    disk::JournalWriter writer(path);
    writer.OnWritten = [&] {
      if (written++ == 0) {
        entered.count_down();
        go_on.wait();
      }
    };
    writer.OnFailure = [&](const std::string& reason) { failures.push_back(reason); };
    writer.Write(a_);
    entered.wait();
    EXPECT_EQ(Read(path), a_);
    writer.Write(b_);
    writer.Remove();
    writer.Write(c_);
    go_on.count_down();
    writer.Flush();
    EXPECT_EQ(written, 2);
    EXPECT_EQ(Read(path), c_);

    writer.Write(d_);
  }  // the destructor finishes the last write
  EXPECT_EQ(written, 3);
  EXPECT_EQ(Read(path), d_);
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"me.journal"}));  // no temporary file left
  EXPECT_TRUE(failures.empty());
}

TEST_F(JournalWriterTest, RemovalKeepsItsPlaceAmongWrites) {
  enum Step { kWriteA, kWriteB, kRemove, kFlush };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    const Bytes* left;  // what the journal holds at the end; nullptr: there is none
  };
  const Case kCases[] = {
      {"write, remove", {kWriteA, kRemove}, nullptr},
      {"write, flush, remove", {kWriteA, kFlush, kRemove}, nullptr},
      {"remove with no journal", {kRemove}, nullptr},
      {"remove, write", {kRemove, kWriteB}, &b_},
      {"write, remove, write", {kWriteA, kRemove, kWriteB}, &b_},
      {"write, flush, remove, flush, write", {kWriteB, kFlush, kRemove, kFlush, kWriteA}, &a_},
  };
  for (const Case& c : kCases) {
    stdfs::remove(path);
    std::vector<std::string> failures;
    disk::JournalWriter writer(path);
    writer.OnFailure = [&](const std::string& reason) { failures.push_back(reason); };
    for (Step s : c.steps) {
      if (s == kWriteA) writer.Write(a_);
      if (s == kWriteB) writer.Write(b_);
      if (s == kRemove) writer.Remove();
      if (s == kFlush) writer.Flush();
    }
    writer.Flush();
    EXPECT_EQ(stdfs::exists(path), c.left != nullptr) << c.what;
    if (c.left) {
      EXPECT_EQ(Read(path), *c.left) << c.what;
    }
    EXPECT_TRUE(failures.empty()) << c.what << ": " << (failures.empty() ? "" : failures[0]);
  }
}

// Fills the file system holding `folder` with one file, to the last byte.
void Fill(const std::string& filler) {
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  const std::vector<char> chunk(4096, 'x');
  while (::write(fd, chunk.data(), chunk.size()) > 0) {
  }
  EXPECT_EQ(errno, ENOSPC);
  ::close(fd);
}

// A real full file system: a small tmpfs.
TEST(JournalWriterFullDisk, ReportedOnceUntilAWriteSucceedsAndThePreviousJournalStays) {
  const test_support::TmpfsMount mount(0, "size=256k,mode=0700");
  if (!mount.Error().empty()) GTEST_SKIP() << mount.Error();
  const std::string path = mount.Path() + "/me.journal", filler = mount.Path() + "/filler";
  const Bytes first(100, '1'), big(20000, '2'), next(50, '3');
  std::vector<std::string> failures;
  disk::JournalWriter writer(path);
  writer.OnFailure = [&](const std::string& reason) { failures.push_back(reason); };

  writer.Write(first);
  writer.Flush();
  ASSERT_TRUE(failures.empty()) << failures[0];
  Fill(filler);

  writer.Write(big);
  writer.Flush();
  EXPECT_EQ(failures, (std::vector<std::string>{"no space left on device"}));
  writer.Write(big);
  writer.Flush();
  EXPECT_EQ(failures.size(), 1u);  // the same failure again is not reported
  EXPECT_EQ(Read(path), first);
  EXPECT_EQ(Entries(mount.Path()), (std::vector<std::string>{"filler", "me.journal"}));

  stdfs::remove(filler);
  writer.Write(next);
  writer.Flush();
  EXPECT_EQ(Read(path), next);
  EXPECT_EQ(failures.size(), 1u);

  Fill(filler);
  writer.Write(big);
  writer.Flush();
  EXPECT_EQ(failures, (std::vector<std::string>(2, "no space left on device")));  // again, after a success
  EXPECT_EQ(Read(path), next);
}

}  // namespace
