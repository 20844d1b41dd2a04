#include "disk/journal_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <utility>

#include "disk/atomic_write.h"
#include "fs/errno_text.h"
#include "fs/path_parts.h"

namespace disk {

namespace {

// Deletes `path` (gone already is fine) and syncs its folder, so the removal
// outlasts a crash as a write would; "" or the reason.
std::string RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return errno == ENOENT ? "" : fs::ErrnoText(errno);
  const int fd = ::open(fs::FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fs::ErrnoText(errno);
  const int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return err == 0 ? "" : fs::ErrnoText(err);
}

}  // namespace

JournalWriter::JournalWriter(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}

JournalWriter::~JournalWriter() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void JournalWriter::Write(std::vector<std::uint8_t> journal) { Queue(Job::kWrite, std::move(journal)); }

void JournalWriter::Remove() { Queue(Job::kRemove, {}); }

void JournalWriter::Queue(Job job, std::vector<std::uint8_t> bytes) {
  {
    const std::lock_guard lock(mutex_);
    if (job_ != Job::kNone) ++done_;  // the waiting one is dropped unwritten
    job_ = job;
    bytes_.swap(bytes);
    ++queued_;
  }
  wake_.notify_one();
}  // the dropped bytes are freed here, outside the lock

void JournalWriter::Flush() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = queued_;
  finished_.wait(lock, [&] { return done_ >= target; });
}

void JournalWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return job_ != Job::kNone || ending_; });
    if (job_ == Job::kNone) return;  // ending, and nothing left to write
    const Job job = std::exchange(job_, Job::kNone);
    std::vector<std::uint8_t> bytes;
    bytes.swap(bytes_);
    lock.unlock();

    std::string reason;
    try {
      if (job == Job::kWrite && BeforeWrite) reason = BeforeWrite(path_);
      if (reason.empty()) reason = job == Job::kWrite ? WriteFileAtomically(path_, bytes) : RemoveFile(path_);
    } catch (const std::bad_alloc&) {  // nothing may escape this thread
      reason = "not enough memory";
    }
    if (reason.empty()) {
      failing_ = false;
      if (job == Job::kWrite && OnWritten) OnWritten();
    } else if (!failing_) {
      failing_ = true;
      if (OnFailure) OnFailure(reason);
    }
    bytes = {};  // freed outside the lock

    lock.lock();
    ++done_;
    finished_.notify_all();
  }
}

}  // namespace disk
