// The journal folder: where it is, claiming this instance's journal, and
// taking over journals whose instance is gone (each by one taker only, oldest
// first), on a real folder, with a process that really died.
#include "disk/journal_folder.h"
#include "disk/journal_writer.h"
#include "disk/process_identity.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/tmpfs_mount.h"

namespace {

namespace stdfs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

TEST(JournalFolderDir, StateHomeFirstThenHomeAbsolutePathsOnly) {
  struct Case {
    const char* stateHome;
    const char* home;
    std::string dir;
  } const kCases[] = {
      {"/s", "/h", "/s/freehand"},
      {nullptr, "/h", "/h/.local/state/freehand"},
      {"", "/h", "/h/.local/state/freehand"},
      {"relative", "/h", "/h/.local/state/freehand"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
      {"relative", "relative", ""},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(disk::JournalFolder::DirFor(c.stateHome, c.home), c.dir)
        << (c.stateHome ? c.stateHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

class JournalFolderTest : public ::testing::Test {
 protected:
  JournalFolderTest() {
    char dir[] = "/tmp/freehand-journals-XXXXXX";
    root = ::mkdtemp(dir);
    folder = root + "/state/freehand";
  }
  ~JournalFolderTest() override { stdfs::remove_all(root); }

  static Bytes Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Put(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  // A file left in the folder (a journal with no lock file, say), last changed
  // at `seconds` after the epoch.
  void Plant(const std::string& name, const Bytes& bytes, time_t seconds) const {
    stdfs::create_directories(folder);
    const std::string path = folder + "/" + name;
    Put(path, bytes);
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : stdfs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::vector<std::string> Paths(const std::vector<disk::JournalOrphan>& orphans) {
    std::vector<std::string> paths;
    for (const auto& o : orphans) paths.push_back(o.Path());
    return paths;
  }
  // True when someone holds the lock file at `path`.
  static bool Locked(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
  }
  static std::string LockOf(const std::string& journal) {
    return journal.substr(0, journal.size() - std::string(".journal").size()) + ".lock";
  }

  std::string root;
  std::string folder;
  const Bytes bytes_{'F', 'H', 'J', 0x00, 0xFF};  // the folder does not look inside
};

TEST_F(JournalFolderTest, ClaimMakesThePrivateFolderAndHoldsTheLockUntilTheCleanEnd) {
  disk::JournalFolder mine(folder);
  EXPECT_EQ(mine.JournalPath(), "");
  ASSERT_EQ(mine.Claim(), "");
  for (const std::string& made : {root + "/state", folder}) {
    struct stat st {};
    ASSERT_EQ(::stat(made.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
  }
  const std::string journal = mine.JournalPath();
  ASSERT_EQ(stdfs::path(journal).parent_path(), folder);
  ASSERT_EQ(stdfs::path(journal).extension(), ".journal");
  EXPECT_TRUE(Locked(LockOf(journal)));
  EXPECT_EQ(mine.Claim(), "");
  EXPECT_EQ(mine.JournalPath(), journal);  // claimed once

  Put(journal, bytes_);
  EXPECT_EQ(mine.RemoveOwn(), "");
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(mine.JournalPath(), "");
}

TEST_F(JournalFolderTest, ARunningInstancesJournalIsNoOrphanUntilItEnds) {
  std::string journal;
  {
    disk::JournalFolder first(folder);
    ASSERT_EQ(first.Claim(), "");
    journal = first.JournalPath();
    Put(journal, bytes_);
    disk::JournalFolder second(folder);
    ASSERT_EQ(second.Claim(), "");
    EXPECT_NE(second.JournalPath(), journal);
    EXPECT_TRUE(second.TakeOrphans().empty());
    EXPECT_TRUE(first.TakeOrphans().empty());  // nor its own
  }  // both end without RemoveOwn, as a killed process would
  disk::JournalFolder next(folder);
  auto orphans = next.TakeOrphans();
  ASSERT_EQ(Paths(orphans), (std::vector<std::string>{journal}));
  Bytes read;
  ASSERT_EQ(orphans[0].Read(read), stroke::JournalError::kNone);
  EXPECT_EQ(read, bytes_);
}

// A child process claims and writes its journal, then is killed: while it
// lives nobody gets the journal; after, two takers at once get it once.
TEST_F(JournalFolderTest, AKilledInstancesJournalIsTakenByExactlyOneTaker) {
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // only system calls and plain code from here on
    ::close(pipe_fds[0]);
    disk::JournalFolder own(folder);
    std::string said = own.Claim().empty() ? own.JournalPath() : "";
    if (!said.empty()) Put(said, bytes_);
    said += '\n';
    if (::write(pipe_fds[1], said.data(), said.size()) < 0) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(pipe_fds[1]);
  struct Reaper {
    pid_t pid;
    ~Reaper() {  // on an early return
      if (pid <= 0) return;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  } reaper{child};
  std::string journal;
  char c;
  while (::read(pipe_fds[0], &c, 1) == 1 && c != '\n') journal += c;
  ::close(pipe_fds[0]);
  ASSERT_FALSE(journal.empty()) << "the child could not claim a journal";
  ASSERT_EQ(Read(journal), bytes_);

  EXPECT_TRUE(disk::JournalFolder(folder).TakeOrphans().empty()) << "taken from a living process";

  ASSERT_EQ(::kill(child, SIGKILL), 0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  reaper.pid = 0;  // reaped

  std::vector<disk::JournalOrphan> got[2];
  {
    std::latch start(2);
    auto take = [&](int i) {
      disk::JournalFolder taker(folder);
      start.arrive_and_wait();
      got[i] = taker.TakeOrphans();
    };
    std::jthread a(take, 0), b(take, 1);
  }
  ASSERT_EQ(got[0].size() + got[1].size(), 1u);
  disk::JournalOrphan& orphan = got[0].empty() ? got[1][0] : got[0][0];
  EXPECT_EQ(orphan.Path(), journal);
  EXPECT_TRUE(disk::JournalFolder(folder).TakeOrphans().empty()) << "taken twice";

  orphan.Release();  // left for a later start
  auto again = disk::JournalFolder(folder).TakeOrphans();
  ASSERT_EQ(Paths(again), (std::vector<std::string>{journal}));
  EXPECT_EQ(again[0].Remove(), "");
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(disk::JournalFolder(folder).TakeOrphans().empty());
}

TEST_F(JournalFolderTest, OrphansComeOldestFirstAndOthersAreLeftAlone) {
  Plant("b.journal", bytes_, 3000);
  Plant("c.journal", bytes_, 1000);
  Plant("a.journal", bytes_, 2000);
  Plant(".c.journal.XXXXXX.freehand-tmp", bytes_, 500);  // the atomic writer's temporary file
  Plant("d.journal.damaged", bytes_, 500);
  stdfs::create_directory(folder + "/e.journal");
  Put(folder + "/f.lock", {});
  ASSERT_EQ(mkfifo((folder + "/g.journal").c_str(), 0600), 0);  // newest; offered, to be refused and moved aside

  disk::JournalFolder taker(folder);
  auto orphans = taker.TakeOrphans();
  EXPECT_EQ(Paths(orphans), (std::vector<std::string>{folder + "/c.journal", folder + "/a.journal",
                                                      folder + "/b.journal", folder + "/g.journal"}));
  for (const auto& o : orphans) {
    EXPECT_TRUE(Locked(LockOf(o.Path()))) << o.Path();  // its missing lock was made and is held
    Bytes read;
    const bool fifo = o.Path() == folder + "/g.journal";
    EXPECT_EQ(o.Read(read), fifo ? stroke::JournalError::kNotAFile : stroke::JournalError::kNone);
    EXPECT_EQ(read, fifo ? Bytes{} : bytes_);
  }
}

TEST_F(JournalFolderTest, MovedAsideKeepsItsBytesUnderANewNameAndIsNotOfferedAgain) {
  const Bytes second{'2'};
  Plant("a.journal", bytes_, 1000);
  auto first = disk::JournalFolder(folder).TakeOrphans();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].MoveAside(), folder + "/a.journal.damaged");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.journal.damaged"}));  // the lock file went too
  EXPECT_EQ(Read(folder + "/a.journal.damaged"), bytes_);
  EXPECT_TRUE(disk::JournalFolder(folder).TakeOrphans().empty());

  Plant("a.journal", second, 2000);  // the same id again: the first one kept is not replaced
  auto next = disk::JournalFolder(folder).TakeOrphans();
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].MoveAside(), folder + "/a.journal.damaged-2");
  EXPECT_EQ(Read(folder + "/a.journal.damaged"), bytes_);
  EXPECT_EQ(Read(folder + "/a.journal.damaged-2"), second);
  EXPECT_TRUE(disk::JournalFolder(folder).TakeOrphans().empty());
}

// chmod does not stop root, so the folder is a tmpfs mounted read-only.
TEST(JournalFolderReadOnly, ClaimGivesTheSystemsReason) {
  const test_support::TmpfsMount mount(MS_RDONLY, "size=64k");
  if (!mount.Error().empty()) GTEST_SKIP() << mount.Error();
  for (const std::string& dir : {mount.Path(), mount.Path() + "/state/freehand"}) {
    disk::JournalFolder folder(dir);
    EXPECT_EQ(folder.Claim(), "read-only file system") << dir;
    EXPECT_EQ(folder.JournalPath(), "") << dir;
    EXPECT_TRUE(folder.TakeOrphans().empty()) << dir;
  }
}

}  // namespace

namespace {

// An instance's journal written through its writer with the folder's reclaim, as the program does.
struct Writing {
  explicit Writing(const std::string& folder) : own(folder) {}
  std::string Start() {
    if (std::string e = own.Claim(); !e.empty()) return e;
    writer = std::make_unique<disk::JournalWriter>(own.JournalPath());
    writer->BeforeWrite = [this](std::string& path) { return own.Reclaim(path); };
    return "";
  }
  disk::JournalFolder own;
  std::unique_ptr<disk::JournalWriter> writer;
};

}  // namespace

// The state folder removed under a running instance, made again by a new
// one: the running instance's next journal comes with its lock again, so a
// third start never takes it for one left behind.
TEST_F(JournalFolderTest, AFolderRemovedUnderARunningInstanceGetsItsLockBackBeforeItsJournal) {
  Writing a(folder);
  ASSERT_EQ(a.Start(), "");
  const std::string journal = a.own.JournalPath();
  a.writer->Write(bytes_);
  a.writer->Flush();
  stdfs::remove_all(folder);

  disk::JournalFolder b(folder);
  ASSERT_EQ(b.Claim(), "");
  a.writer->Write({'F', 'H', 'J', 2});
  a.writer->Flush();
  ASSERT_EQ(Read(journal), (Bytes{'F', 'H', 'J', 2})) << "the journal went elsewhere";
  EXPECT_TRUE(Locked(LockOf(journal)));
  EXPECT_TRUE(disk::JournalFolder(folder).TakeOrphans().empty()) << "a running instance's journal was taken";
}

// Someone else holds a lock file under this instance's name (its own was
// deleted and a starting instance took the journal for one left behind): the
// journal moves to a new name of its own and the other one is left to them.
TEST_F(JournalFolderTest, ALockNameTakenByAnotherMovesTheJournalToANewName) {
  Writing a(folder);
  ASSERT_EQ(a.Start(), "");
  const std::string first = a.own.JournalPath();
  a.writer->Write(bytes_);
  a.writer->Flush();
  ASSERT_EQ(::unlink(LockOf(first).c_str()), 0);
  const int theirs = ::open(LockOf(first).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(theirs, 0);
  ASSERT_EQ(::flock(theirs, LOCK_EX | LOCK_NB), 0);

  a.writer->Write({'F', 'H', 'J', 3});
  a.writer->Flush();
  const std::string now = a.own.JournalPath();
  EXPECT_NE(now, first);
  EXPECT_EQ(Read(now), (Bytes{'F', 'H', 'J', 3}));
  EXPECT_TRUE(Locked(LockOf(now)));
  EXPECT_EQ(Read(first), bytes_) << "the journal another instance holds was touched";
  ::close(theirs);
}

// A journal's lock file removed (by hand, or a cleaner of old files in the
// state folder) while its writer runs: the journal names its writer, so no
// other start takes it, and no lock file is left in the writer's way. Once
// the writer is gone (another process under its id, another boot) it is an
// orphan; a journal naming no writer (version 1) goes by its lock alone.
TEST_F(JournalFolderTest, AJournalWhoseWriterRunsIsNeverTakenThoughItsLockFileIsGone) {
  const stroke::JournalWriterId self = disk::ThisProcess();
  ASSERT_NE(self.startTicks, 0u) << "no start time in /proc/self/stat";
  stroke::JournalWriterId reused = self, rebooted = self, impossible = self;
  reused.startTicks += 1;
  rebooted.boot[0] ^= 0xFF;
  impossible.pid = 0x7FFFFFFF;  // above any pid_max
  const Bytes empty = {'F', 'R', 'E', 'E', 'H', 'A', 'N', 'D', 0x01, 0x00, 0x00};
  const struct {
    const char* what;
    stroke::JournalWriterId writer;
    bool taken;
  } cases[] = {
      {"this very process", self, false},
      {"another process under its id", reused, true},
      {"another boot", rebooted, true},
      {"no such process", impossible, true},
      {"an unknown writer", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Plant("a.journal", stroke::EncodeJournal(empty, "/d.freehand", true, std::nullopt, c.writer), 1000);
    disk::JournalFolder other(folder);
    std::vector<disk::JournalOrphan> orphans = other.TakeOrphans();
    EXPECT_EQ(Paths(orphans), c.taken ? std::vector<std::string>{folder + "/a.journal"} : std::vector<std::string>{});
    orphans.clear();
    if (!c.taken) {
      EXPECT_EQ(Entries(), std::vector<std::string>{"a.journal"}) << "a lock file was left";
    }
    stdfs::remove_all(folder);
  }

  // A running instance: its journal stays its own, under its own name.
  Writing a(folder);
  ASSERT_EQ(a.Start(), "");
  const std::string journal = a.own.JournalPath();
  a.writer->Write(stroke::EncodeJournal(empty, "/d.freehand", true, std::nullopt, self));
  a.writer->Flush();
  ASSERT_EQ(::unlink(LockOf(journal).c_str()), 0);
  EXPECT_TRUE(disk::JournalFolder(folder).TakeOrphans().empty()) << "a running instance's journal was taken";
  a.writer->Write(stroke::EncodeJournal(empty, "/e.freehand", true, std::nullopt, self));
  a.writer->Flush();
  EXPECT_EQ(a.own.JournalPath(), journal);
  EXPECT_TRUE(Locked(LockOf(journal)));
}
