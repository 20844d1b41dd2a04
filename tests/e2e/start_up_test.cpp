// Start-up on a real X server: Qt's own options, the way to the display when
// Wayland does not answer, the window icon, and many starts in a row on a
// server with no other client.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/freehand_session.h"

// After gtest: Xlib defines None and Bool as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace e2e {
namespace {

// Sets the variables (null: unset) and puts them back when it goes.
class Environment {
 public:
  explicit Environment(const std::vector<std::pair<const char*, const char*>>& vars) {
    for (auto [name, value] : vars) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old != nullptr, old ? old : ""});
      value ? setenv(name, value, 1) : unsetenv(name);
    }
  }
  ~Environment() {
    for (const auto& s : saved_) s.had ? setenv(s.name, s.value.c_str(), 1) : unsetenv(s.name);
  }

 private:
  struct Saved {
    const char* name;
    bool had;
    std::string value;
  };
  std::vector<Saved> saved_;
};

std::string Joined(const std::vector<std::string>& args) {
  std::string s;
  for (const auto& a : args) s += (s.empty() ? "" : " ") + a;
  return s;
}

TEST(StartUp, QtsOwnOptionsOpenTheWindow) {
  const std::vector<std::string> cases[] = {
      {"-style", "Fusion"}, {"-style=Fusion"}, {"-reverse"}, {"--reverse", "-widgetcount"}, {"-platform", "xcb"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(Joined(args));
    FreehandSession app(args);  // throws, saying what the program printed, when no window shows
    EXPECT_EQ(app.Close(), 0);
  }
}

// WAYLAND_DISPLAY names no compositor and QT_QPA_PLATFORM is unset: Qt would
// try Wayland first and complain on standard error before it falls back to X.
TEST(StartUp, AnUnreachableWaylandDisplayFallsBackToXQuietly) {
  SharedXServer();
  StateHome runtime;  // an empty folder for XDG_RUNTIME_DIR
  Environment env({{"QT_QPA_PLATFORM", nullptr},
                   {"WAYLAND_DISPLAY", "nowhere"},
                   {"XDG_RUNTIME_DIR", runtime.Path().c_str()}});
  FreehandSession app;
  EXPECT_EQ(app.Close(), 0);
  EXPECT_EQ(app.Output().find("ayland"), std::string::npos) << app.Output();
}

// The window gets its icon, set once the first frame is out.
TEST(StartUp, TheWindowGetsItsIcon) {
  FreehandSession app;
  Display* d = XOpenDisplay(nullptr);
  ASSERT_NE(d, nullptr);
  const Atom icon = XInternAtom(d, "_NET_WM_ICON", False);
  unsigned long items = 0;
  for (int waited = 0; waited < 5000 && items == 0; waited += 50) {
    Atom type;
    int format;
    unsigned long after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, std::stoul(app.WindowId()), icon, 0, 4, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) != Success)
      items = 0;
    if (data) XFree(data);
    if (items == 0) Sleep(50);
  }
  XCloseDisplay(d);
  EXPECT_GE(items, 2u) << "no _NET_WM_ICON: width and height come first";
  EXPECT_EQ(app.Close(), 0);
}

// The process of the local X server on `display` (":N"), from its socket's
// peer credentials; -1 when it cannot be told.
pid_t ServerProcess(const std::string& display) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = "/tmp/.X11-unix/X" + display.substr(1);
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ucred peer{};
  socklen_t size = sizeof peer;
  const bool ok = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                  getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0;
  if (fd >= 0) close(fd);
  return ok ? peer.pid : -1;
}

// An X server whose last client leaves resets, and drops a client that
// connects meanwhile. On a fresh server with no other client, every start in a
// row must open its window (each quits after its first frame). The server runs
// at the lowest priority, as on a busy machine, where it is slow to notice
// that a client left. FREEHAND_STARTS sets how many starts, for a longer run.
TEST(StartUp, EveryStartInARowOnAServerWithNoOtherClient) {
  const char* n = std::getenv("FREEHAND_STARTS");
  const int starts = n != nullptr && std::atoi(n) > 0 ? std::atoi(n) : 40;
  Environment env({{"DISPLAY", nullptr},
                   {"QT_QPA_PLATFORM", nullptr},
                   {"WAYLAND_DISPLAY", nullptr},
                   {"FREEHAND_EXIT_AFTER_FIRST_PAINT", "1"}});
  XServer server;  // sets DISPLAY; the environment above puts it back
  unsetenv("QT_QPA_PLATFORM");
  const pid_t pid = ServerProcess(server.Display());
  ASSERT_GT(pid, 0);
  ASSERT_EQ(setpriority(PRIO_PROCESS, static_cast<id_t>(pid), 19), 0);
  StateHome state;
  setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
  const std::string log = state.Path() + "/output";
  const char* other = std::getenv("FREEHAND_PROGRAM");  // another build, as FreehandSession takes it
  const std::string program = other != nullptr && *other != '\0' ? other : FREEHAND_EXE;
  int failed = 0;
  for (int i = 0; i < starts && failed < 3; ++i) {
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    Child started(program, {}, fd);
    close(fd);
    const int status = started.Wait(30000);
    if (status == 0) continue;
    ++failed;
    std::stringstream said;
    said << std::ifstream(log).rdbuf();
    ADD_FAILURE() << "start " << i + 1 << " of " << starts << " ended with " << status << " (-1: a signal or still "
                  << "running); it said: " << said.str();
  }
}

}  // namespace
}  // namespace e2e
