// Every system call of a save failed in turn, with strace's fault injection,
// for both exports and for the drawing save: each run either reports the
// failure with the system's reason, the old file byte for byte as it was and
// nothing beside it, or succeeds with the whole new file. The calls that
// touch the output's folder are found in a run without faults first; each
// faulty run must show its fault landing on one of them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

#include "tests/shell/file_helpers.h"

namespace {

using files::Bytes;

struct Program {
  const char* name;
  const char* out;  // the output's name in the test folder
  std::vector<std::string> (*command)(const std::string& out);
};

const Program kPrograms[] = {
    {"export_svg", "o.svg",
     [](const std::string& out) { return std::vector<std::string>{FREEHAND_EXE, "--export", out, FREEHAND_HOUSE}; }},
    {"export_png", "o.png",
     [](const std::string& out) { return std::vector<std::string>{FREEHAND_EXE, "--export", out, FREEHAND_HOUSE}; }},
    {"save_drawing", "d.freehand",
     [](const std::string& out) { return std::vector<std::string>{SAVE_FILE_DRIVER, out, FREEHAND_HOUSE}; }},
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// One call failed with one error. A full disk fails every write from the
// first on, the error stream's too, so that row cannot ask for the message.
struct Fault {
  std::vector<std::string> calls;  // the names the call has on different machines
  const char* error;
  const char* reason;  // what the program says; "" when it must not fail
  bool fromFirst;
};

const Fault kFaults[] = {
    {{"openat", "open"}, "EACCES", "permission denied", false},
    {{"openat", "open"}, "ENOSPC", "no space left on device", false},
    {{"write"}, "ENOSPC", "no space left on device", true},
    {{"write"}, "EIO", "input/output error", false},
    {{"write"}, "EINTR", "", false},  // tried again
    {{"fsync", "fdatasync"}, "EIO", "input/output error", false},
    {{"close"}, "EIO", "input/output error", false},
    {{"linkat"}, "ENOSPC", "no space left on device", false},  // naming the new file
    {{"renameat", "rename", "renameat2"}, "ENOSPC", "no space left on device", false},
    {{"renameat", "rename", "renameat2"}, "EROFS", "read-only file system", false},
};

// A call of the program that touched the test folder: its name, which
// invocation of that name it was (from 1, as strace counts), and its line.
struct Call {
  std::string name;
  int nth;
  std::string line;
};

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The per-process logs strace -ff wrote as `prefix`.PID.
std::vector<std::string> Logs(const files::TempFolder& logs, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& name : files::Entries(logs.path()))
    if (name.rfind(prefix + ".", 0) == 0) found.push_back(logs / name);
  return found;
}

// The calls that name `folder`, from the one log that has any.
std::vector<Call> CallsInFolder(const std::vector<std::string>& logs, const std::string& folder) {
  std::vector<Call> calls;
  for (const std::string& log : logs) {
    std::map<std::string, int> seen;
    for (const std::string& line : Lines(log)) {
      const std::size_t paren = line.find('(');
      if (paren == std::string::npos || paren == 0 || !std::isalpha(static_cast<unsigned char>(line[0]))) continue;
      const std::string name = line.substr(0, paren);
      const int nth = ++seen[name];
      if (line.find(folder) != std::string::npos) calls.push_back({name, nth, line});
    }
    if (!calls.empty()) break;
  }
  return calls;
}

enum class Outcome { kOldKept, kNewWritten, kFailedAfterRename };

// What a fault in `call` must end in.
Outcome Expected(const Fault& fault, const Call& call) {
  if (std::strcmp(fault.error, "EINTR") == 0) return Outcome::kNewWritten;
  // A file system without unnamed files gets a named temporary file instead.
  if (call.line.find("O_TMPFILE") != std::string::npos) return Outcome::kNewWritten;
  // The new file: still unnamed ("#inode (deleted)"), or named ".NAME.XXXXXX.freehand-tmp".
  const bool onFolder = call.line.find(".freehand-tmp") == std::string::npos &&
                        call.line.find("(deleted)") == std::string::npos;
  // The folder's descriptor, closed once all is done, holds nothing to lose.
  if (onFolder && call.name == "close") return Outcome::kNewWritten;
  // The folder is synced after the rename: reported, the new file is there.
  if (onFolder && (call.name == "fsync" || call.name == "fdatasync")) return Outcome::kFailedAfterRename;
  return Outcome::kOldKept;
}

class SaveFaults : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    if (files::Run({"strace", "-o", "/dev/null", "true"}, logs_ / "probe.err").status != 0)
      GTEST_SKIP() << "strace cannot trace here (not installed, or tracing is not permitted)";
    // A sanitized build's leak check cannot run under ptrace; the traced
    // programs' leaks are checked where they run untraced.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
  }
  // The old file alone in the folder, with its own permission bits.
  void Reset() {
    for (const std::string& name : files::Entries(folder_.path())) std::filesystem::remove(folder_ / name);
    files::Write(Target(), old_);
    chmod(Target().c_str(), 0640);
  }
  std::string Target() const { return folder_ / GetParam().out; }
  std::vector<std::string> Strace(const std::string& log, const std::vector<std::string>& options) const {
    std::vector<std::string> argv{"strace", "-ff", "-y", "-o", logs_ / log};
    argv.insert(argv.end(), options.begin(), options.end());
    for (const std::string& a : GetParam().command(Target())) argv.push_back(a);
    return argv;
  }

  files::TempFolder folder_{"freehand-faults"}, logs_{"freehand-fault-logs"};
  const Bytes old_ = Bytes(300, 'o');
};

TEST_P(SaveFaults, EveryCallFailedInTurn) {
  Reset();
  const files::Finished clean =
      files::Run(Strace("clean", {"-e", "trace=?openat,?open,?write,?fsync,?fdatasync,?close,?renameat,?rename,"
                                        "?renameat2,?linkat"}),
                 logs_ / "clean.err");
  ASSERT_EQ(clean.status, 0) << clean.err;
  const Bytes fresh = files::Read(Target());
  ASSERT_FALSE(fresh.empty());
  ASSERT_NE(fresh, old_);
  if (std::string(GetParam().name) == "save_drawing") {
    EXPECT_EQ(fresh, files::Read(FREEHAND_HOUSE));
  }
  const std::vector<Call> calls = CallsInFolder(Logs(logs_, "clean"), folder_.path());
  ASSERT_FALSE(calls.empty()) << "no call touched " << folder_.path();

  int runs = 0;
  for (const Fault& fault : kFaults) {
    int hits = 0;
    for (const Call& call : calls) {
      if (std::find(fault.calls.begin(), fault.calls.end(), call.name) == fault.calls.end()) continue;
      if (fault.fromFirst && hits > 0) break;
      ++hits;
      SCOPED_TRACE(std::string(fault.error) + (fault.fromFirst ? " from " : " in ") + call.line);
      const std::string log = "run" + std::to_string(++runs);
      Reset();
      const std::string when = std::to_string(call.nth) + (fault.fromFirst ? "+" : "");
      const files::Finished run = files::Run(
          Strace(log, {"-e", "trace=" + call.name, "-e", "inject=" + call.name + ":error=" + fault.error + ":when=" + when}),
          logs_ / (log + ".err"));
      bool landed = false;
      for (const std::string& path : Logs(logs_, log))
        for (const std::string& line : Lines(path))
          landed |= line.find("(INJECTED)") != std::string::npos && line.find(folder_.path()) != std::string::npos;
      EXPECT_TRUE(landed) << "the fault missed the save's calls";

      const Outcome expected = Expected(fault, call);
      if (expected == Outcome::kNewWritten) {
        EXPECT_EQ(run.status, 0) << run.err;
      } else {
        EXPECT_EQ(run.status, 1) << run.err;
        if (!fault.fromFirst) {
          EXPECT_NE(run.err.find(fault.reason), std::string::npos) << run.err;
        }
      }
      const Bytes now = files::Read(Target());
      if (expected == Outcome::kOldKept) {
        EXPECT_TRUE(now == old_) << "the old file changed: " << now.size() << " bytes";
      } else {
        EXPECT_TRUE(now == fresh) << "not the whole new file: " << now.size() << " bytes";
      }
      EXPECT_EQ(files::Entries(folder_.path()), std::vector<std::string>{GetParam().out});
      struct stat st;
      ASSERT_EQ(stat(Target().c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
    EXPECT_GT(hits, 0) << fault.calls.front() << " " << fault.error << ": the save made no such call";
  }
  std::printf("%s: %d faults injected\n", GetParam().name, runs);
}

INSTANTIATE_TEST_SUITE_P(Programs, SaveFaults, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

}  // namespace
