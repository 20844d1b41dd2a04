#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "text/message.h"

namespace disk {

// Writes the journal of unsaved work on a thread of its own, so the caller
// never waits on the disk. Only the newest state counts: a write or removal
// still waiting is dropped when a newer one arrives. Each write replaces the
// file whole (WriteFileAtomically): a failed one leaves the previous journal.
class JournalWriter {
 public:
  explicit JournalWriter(std::string path);
  ~JournalWriter();  // finishes what is queued, then ends the thread
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // These are called on the writer thread, must not throw, and are set before
  // the first Write or Remove.
  // The first failure, with the system's lower-case reason; the next is
  // reported only after a write or removal has succeeded again.
  std::function<void(const text::Message& reason)> OnFailure;
  std::function<void()> OnWritten;  // a journal has just reached the disk
  // Before each write: empty once the journal may be written, with `path` set to
  // where it goes from now on (removals follow it), or why not, which fails the write.
  std::function<text::Message(std::string& path)> BeforeWrite;

  void Write(std::vector<std::uint8_t> journal);  // the journal file becomes these bytes
  void Remove();                                  // the journal file goes (none is fine)
  void Flush();  // returns once everything queued is on disk or has failed; not from the hooks

 private:
  enum class Job { kNone, kWrite, kRemove };
  void Queue(Job job, std::vector<std::uint8_t> bytes);
  void Run();

  std::string path_;  // the writer thread's own once it runs
  std::mutex mutex_;
  std::condition_variable wake_;      // a job or the end for the thread
  std::condition_variable finished_;  // the thread has finished a job
  Job job_ = Job::kNone;              // the one waiting, with bytes_ for a write
  std::vector<std::uint8_t> bytes_;
  std::uint64_t queued_ = 0;  // jobs handed in so far, dropped ones counted
  std::uint64_t done_ = 0;    // of those, the ones finished or dropped
  bool ending_ = false;
  bool failing_ = false;  // the writer thread's own: a failure reported, no success since
  std::thread thread_;    // last: starts once everything above is ready
};

}  // namespace disk
