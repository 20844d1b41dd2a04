#pragma once
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace test_support {

// The user "nobody" of Debian, for tests of what an unprivileged user may do.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// Runs `fn` in a child process as `uid` (no supplementary groups) when the
// test runs as root, else in a child as the user it runs as; returns what `fn`
// returned (0..255), or -1 when the child could not change users or died.
inline int RunAs(uid_t uid, gid_t gid, const std::function<int()>& fn) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
                             ::setresuid(uid, uid, uid) != 0))
      ::_exit(255);
    ::_exit(fn() & 0xFF);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}

}  // namespace test_support
