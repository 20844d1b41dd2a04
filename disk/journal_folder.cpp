#include "disk/journal_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

#include "disk/process_identity.h"
#include "fs/errno_text.h"

namespace disk {

namespace {

constexpr char kJournal[] = ".journal";
constexpr char kLock[] = ".lock";

bool EndsWith(const std::string& s, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Creates `dir` and each missing parent, 0700; "" or the reason.
std::string MakeFolders(const std::string& dir) {
  if (dir.empty()) return "no folder for the journal";
  for (std::size_t end = 1; end <= dir.size(); ++end) {
    if (end < dir.size() && dir[end] != '/') continue;
    if (::mkdir(dir.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST) return fs::ErrnoText(errno);
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return fs::ErrnoText(errno);
  return S_ISDIR(st.st_mode) ? "" : fs::ErrnoText(ENOTDIR);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True while `fd` is still the file at `path`: a lock whose file was deleted by
// the holder before it let go guards nothing any more.
bool StillAt(int fd, const std::string& path) {
  struct stat open {}, named {};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(open, named);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Opens the lock file at `path`, making it when missing; `made` says whether we did.
int OpenLock(const std::string& path, bool& made) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0 || errno != ENOENT) return fd;
    made = true;
    const int created = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (created >= 0 || errno != EEXIST) return created;
    made = false;  // someone made it just now: open theirs
  }
  return -1;
}

// Renames `from` to `to` unless `to` exists: 0, or the errno.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: we hold the journal's lock, so only a
  // leftover of the same id can be in the way, and it is already there.
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Whether the journal names a writer that still runs. A journal that cannot
// be read or decoded names none: it is offered, to be refused and moved aside.
bool WriterRunning(const std::string& journal) {
  std::vector<std::uint8_t> bytes;
  stroke::Journal read;
  return stroke::ReadJournalFile(journal, bytes) == stroke::JournalError::kNone &&
         stroke::DecodeJournal(bytes, read) == stroke::JournalError::kNone && StillRunning(read.writer);
}

}  // namespace

JournalOrphan::JournalOrphan(JournalOrphan&& other) noexcept
    : journal_(std::move(other.journal_)), lock_(std::move(other.lock_)), fd_(std::exchange(other.fd_, -1)) {}

JournalOrphan& JournalOrphan::operator=(JournalOrphan&& other) noexcept {
  if (this != &other) {
    Release();
    journal_ = std::move(other.journal_);
    lock_ = std::move(other.lock_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

stroke::JournalError JournalOrphan::Read(std::vector<std::uint8_t>& bytes) const {
  return stroke::ReadJournalFile(journal_, bytes);
}

std::string JournalOrphan::Remove() {
  if (fd_ < 0) return "journal no longer held";
  std::string reason;
  if (::unlink(journal_.c_str()) != 0 && errno != ENOENT) reason = fs::ErrnoText(errno);
  // The lock file goes only with its journal, else the journal would be offered with a new one.
  if (reason.empty() && ::unlink(lock_.c_str()) != 0 && errno != ENOENT) reason = fs::ErrnoText(errno);
  Release();
  return reason;
}

std::string JournalOrphan::MoveAside() {
  if (fd_ < 0) return "";
  std::string kept;
  for (int n = 1; n <= 100 && kept.empty(); ++n) {
    const std::string to = journal_ + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
    const int err = RenameNoReplace(journal_, to);
    if (err == 0) kept = to;
    else if (err != EEXIST) break;
  }
  if (!kept.empty()) ::unlink(lock_.c_str());  // a lock file left behind is only clutter
  Release();
  return kept;
}

void JournalOrphan::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the flock
  fd_ = -1;
}

JournalFolder::~JournalFolder() {
  if (fd_ >= 0) ::close(fd_);  // no other thread uses the folder any more
}

std::string JournalFolder::DefaultDir() { return DirFor(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

std::string JournalFolder::DirFor(const char* stateHome, const char* home) {
  // A relative path in either is ignored: it would depend on the working folder.
  if (stateHome && stateHome[0] == '/') return std::string(stateHome) + "/freehand";
  if (home && home[0] == '/') return std::string(home) + "/.local/state/freehand";
  return "";
}

std::string JournalFolder::Claim() {
  const std::lock_guard guard(mutex_);
  return fd_ >= 0 ? "" : ClaimNew();
}

std::string JournalFolder::JournalPath() const {
  const std::lock_guard guard(mutex_);
  return journal_;
}

std::string JournalFolder::Reclaim(std::string& journal) {
  const std::lock_guard guard(mutex_);
  if (fd_ < 0) return "the journal has no lock";
  if (StillAt(fd_, lock_)) {
    journal = journal_;
    return "";
  }
  if (std::string reason = MakeFolders(dir_); !reason.empty()) return reason;
  // O_EXCL: a lock file made meanwhile under our name is another instance's.
  int err = 0;
  const int fd = ::open(lock_.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    err = errno;
  } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    err = errno;
  } else if (StillAt(fd, lock_)) {
    ::close(fd_);
    fd_ = fd;
    journal = journal_;
    return "";
  } else {
    err = EEXIST;  // replaced under us just now
  }
  if (fd >= 0) ::close(fd);
  if (err != EEXIST && err != EWOULDBLOCK) return fs::ErrnoText(err);
  // Another instance has our name (it took the journal for one left behind):
  // its journal is theirs to offer, ours goes under a new id.
  const int old = std::exchange(fd_, -1);
  const std::string oldLock = std::exchange(lock_, {}), oldJournal = std::exchange(journal_, {});
  if (std::string reason = ClaimNew(); !reason.empty()) {
    fd_ = old;
    lock_ = oldLock;
    journal_ = oldJournal;
    return reason;
  }
  ::close(old);
  journal = journal_;
  return "";
}

std::string JournalFolder::ClaimNew() {
  if (std::string reason = MakeFolders(dir_); !reason.empty()) return reason;
  // A new name can meet a journal left under the same id whose lock file was
  // missing, or a taker of such a journal: then that id is left to them.
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string lock = dir_ + "/XXXXXX" + kLock;
    const int fd = ::mkostemps(lock.data(), static_cast<int>(std::strlen(kLock)), O_CLOEXEC);
    if (fd < 0) return fs::ErrnoText(errno);
    std::string journal = lock.substr(0, lock.size() - std::strlen(kLock)) + kJournal;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      if (err == EWOULDBLOCK) continue;  // a taker of a journal under this id holds it
      ::unlink(lock.c_str());            // no locks on this file system: ours, and of no use
      return fs::ErrnoText(err);
    }
    struct stat st {};
    if (StillAt(fd, lock) && ::lstat(journal.c_str(), &st) != 0 && errno == ENOENT) {
      fd_ = fd;
      lock_ = std::move(lock);
      journal_ = std::move(journal);
      return "";
    }
    ::close(fd);
  }
  return "no free journal name";
}

std::vector<JournalOrphan> JournalFolder::TakeOrphans() const {
  std::vector<JournalOrphan> taken;
  DIR* folder = ::opendir(dir_.c_str());
  if (!folder) return taken;
  // (modification time, id) of each journal
  std::vector<std::tuple<std::int64_t, long, std::string>> found;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (!EndsWith(name, kJournal) || name.size() == std::strlen(kJournal)) continue;
    struct stat st {};
    // One that is not a regular file is offered too, to be refused and moved
    // aside rather than lie there unexplained; a folder is no journal at all.
    if (::lstat((dir_ + "/" + name).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    found.emplace_back(st.st_mtim.tv_sec, st.st_mtim.tv_nsec, name.substr(0, name.size() - std::strlen(kJournal)));
  }
  ::closedir(folder);
  std::sort(found.begin(), found.end());

  for (const auto& [seconds, nanoseconds, id] : found) {
    const std::string journal = dir_ + "/" + id + kJournal;
    const std::string lock = dir_ + "/" + id + kLock;
    bool made = false;
    const int fd = OpenLock(lock, made);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !StillAt(fd, lock)) {  // running, or just taken
      ::close(fd);
      continue;
    }
    // Removed or moved aside by a taker before us; or its writer still runs,
    // though its lock file is gone (removed by hand or by a cleaner of old
    // files): the lock file made here goes again, for the writer to take back.
    if (!Exists(journal) || WriterRunning(journal)) {
      if (made) ::unlink(lock.c_str());
      ::close(fd);
      continue;
    }
    taken.push_back(JournalOrphan(journal, lock, fd));
  }
  return taken;
}

std::string JournalFolder::RemoveOwn() {
  const std::lock_guard guard(mutex_);
  if (fd_ < 0) return "";
  std::string reason;
  if (::unlink(journal_.c_str()) != 0 && errno != ENOENT) reason = fs::ErrnoText(errno);
  if (reason.empty() && ::unlink(lock_.c_str()) != 0 && errno != ENOENT) reason = fs::ErrnoText(errno);
  ::close(fd_);
  fd_ = -1;
  journal_.clear();
  lock_.clear();
  return reason;
}

}  // namespace disk
