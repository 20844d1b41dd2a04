#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "stroke/journal_file.h"
#include "text/message.h"

namespace disk {

// A journal left by an instance that is no longer running. Its lock is held
// until Remove, MoveAside, Release or destruction, so no other instance is
// offered the same journal meanwhile.
class JournalOrphan {
 public:
  JournalOrphan(JournalOrphan&& other) noexcept;
  JournalOrphan& operator=(JournalOrphan&& other) noexcept;
  ~JournalOrphan() { Release(); }

  const std::string& Path() const { return journal_; }
  // The journal's bytes (stroke::ReadJournalFile); `bytes` untouched on error.
  stroke::JournalError Read(std::vector<std::uint8_t>& bytes) const;
  // Deletes the journal, then its lock file; empty or the system's reason. Let go either way.
  text::Message Remove();
  // Renames the journal to "<id>.journal.damaged" (or "...damaged-2" and on when
  // taken) so it is kept but never offered again, and deletes its lock file.
  // Returns the new path, or "" when it could not be renamed (then it is let go, in place).
  std::string MoveAside();
  // Lets go of the lock and leaves the journal for a later start.
  void Release();

 private:
  friend class JournalFolder;
  JournalOrphan(std::string journal, std::string lock, int fd) : journal_(std::move(journal)), lock_(std::move(lock)), fd_(fd) {}

  std::string journal_;
  std::string lock_;
  int fd_ = -1;  // the lock file, flock'ed; -1 once let go
};

// The folder of journals of unsaved work, one per running instance: `<id>.journal`,
// replaced whole by each write, beside `<id>.lock`, which the instance holds with
// flock for its whole life. When the process ends the kernel drops the lock, so a
// journal whose lock can be taken belongs to no running instance, unless the lock
// file itself was removed (a cleaner of old files): so each journal also names its
// writer (process id, start time, boot), and one whose writer runs is never taken.
class JournalFolder {
 public:
  explicit JournalFolder(std::string dir) : dir_(std::move(dir)) {}
  ~JournalFolder();  // lets go of the lock; this instance's journal stays for a later start
  JournalFolder(const JournalFolder&) = delete;
  JournalFolder& operator=(const JournalFolder&) = delete;

  // $XDG_STATE_HOME/freehand when that is absolute, else $HOME/.local/state/freehand;
  // "" when neither is an absolute path.
  static std::string DefaultDir();
  static std::string DirFor(const char* stateHome, const char* home);  // the same from given values

  const std::string& Dir() const { return dir_; }
  // Creates the folder (0700, with its parents) and this instance's lock under a
  // new id, locked at once. Empty or the system's reason; nothing is claimed on failure.
  // Claiming again while claimed does nothing.
  text::Message Claim();
  // Before each write of the journal, from any thread: makes sure this instance
  // still holds its lock file, so no other instance takes the journal for one
  // left behind. A lock file that is gone (the folder removed, say) is made
  // again and locked; when another instance holds its name, a new id is
  // claimed. Sets `journal` to where the journal goes now; empty or the reason
  // (then nothing may be written, and the claim is kept as it was when possible).
  text::Message Reclaim(std::string& journal);
  // Where this instance's journal goes; "" until claimed. Reclaim may change it.
  std::string JournalPath() const;
  // Every `*.journal` in the folder whose lock could be taken (a missing lock file is
  // made) and whose writer (disk::StillRunning) no longer runs, oldest first by
  // modification time. Never this or any running instance's own, also when its
  // lock file is gone; none when the folder is missing or unreadable.
  std::vector<JournalOrphan> TakeOrphans() const;
  // The clean end: deletes this instance's journal and lock file and lets go of the
  // lock. Call it once nothing writes the journal any more. Empty or the system's reason.
  text::Message RemoveOwn();

 private:
  text::Message ClaimNew();  // Claim with mutex_ held and nothing claimed

  mutable std::mutex mutex_;  // the claim below, for Reclaim on the writer's thread
  std::string dir_;
  std::string journal_;
  std::string lock_;
  int fd_ = -1;  // our lock file, flock'ed while claimed
};

}  // namespace disk
