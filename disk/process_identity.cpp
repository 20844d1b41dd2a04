#include "disk/process_identity.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace disk {

namespace {

std::string ReadSmallFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Field 22, starttime, of /proc/PID/stat; 0 when there is no such process.
// The name in field 2 may hold spaces and parentheses: counting starts after the last ')'.
std::uint64_t StartTicks(std::uint32_t pid) {
  const std::string stat = ReadSmallFile("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::size_t at = close + 1;
  for (int field = 3; field <= 22; ++field) {  // fields after the name, separated by one space
    at = stat.find_first_not_of(' ', at);
    if (at == std::string::npos) return 0;
    if (field == 22) return std::strtoull(stat.c_str() + at, nullptr, 10);
    at = stat.find(' ', at);
    if (at == std::string::npos) return 0;
  }
  return 0;
}

// The 16 bytes of the boot's id, written as a UUID; all zero when unreadable.
std::array<std::uint8_t, 16> BootId() {
  std::array<std::uint8_t, 16> id{};
  const std::string text = ReadSmallFile("/proc/sys/kernel/random/boot_id");
  std::size_t n = 0;
  int high = -1;
  for (const char c : text) {
    const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
      continue;
    }
    if (n == id.size()) return {};
    id[n++] = static_cast<std::uint8_t>(high << 4 | v);
    high = -1;
  }
  return n == id.size() ? id : std::array<std::uint8_t, 16>{};
}

}  // namespace

stroke::JournalWriterId ThisProcess() {
  stroke::JournalWriterId self;
  self.pid = static_cast<std::uint32_t>(::getpid());
  self.startTicks = StartTicks(self.pid);
  self.boot = BootId();
  return self;
}

bool StillRunning(const stroke::JournalWriterId& writer) {
  if (writer.pid == 0) return false;
  constexpr std::array<std::uint8_t, 16> kUnknown{};
  const std::array<std::uint8_t, 16> boot = BootId();
  if (writer.boot != kUnknown && boot != kUnknown && writer.boot != boot) return false;  // rebooted since
  const std::uint64_t start = StartTicks(writer.pid);
  return start != 0 && start == writer.startTicks;
}

}  // namespace disk
