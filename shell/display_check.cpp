#include "shell/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "fs/display_name.h"

namespace shell {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr ? "" : v;
}

// The value after the last -`option` or --`option` in `args`, which hold
// options and their values from [1]; `given` tells whether there was one.
std::string OptionValue(const std::vector<std::string>& args, std::string_view option, bool& given) {
  std::string value;
  given = false;
  for (std::size_t i = 1; i + 1 < args.size(); ++i) {
    std::string_view a = args[i];
    if (a.size() > 2 && a[1] == '-') a.remove_prefix(1);
    if (a.size() == option.size() + 1 && a[0] == '-' && a.substr(1) == option) {
      value = args[++i];
      given = true;
    }
  }
  return value;
}

// Why the X display cannot be opened, "" when it can; `connection` then holds it.
// A server whose last client has just left resets and drops whoever connects
// meanwhile, so a refused connection is tried again a few times, briefly.
std::string XProblem(const std::string& display, xcb_connection_t*& connection) {
  if (display.empty()) return "no display found (DISPLAY is not set)";
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50 * attempt));
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(c) == 0) {
      connection = c;
      return "";
    }
    xcb_disconnect(c);
  }
  return "cannot open display " + fs::DisplayName(display);
}

// Why the Wayland compositor cannot be reached, "" when its socket answers.
std::string WaylandProblem() {
  if (std::getenv("WAYLAND_SOCKET") != nullptr) return "";  // a connection handed down: Qt's affair
  const char* set = std::getenv("WAYLAND_DISPLAY");
  const std::string name = set != nullptr ? set : "wayland-0";  // as the Wayland client library does
  const std::string why = "cannot connect to Wayland display " + fs::DisplayName(name);
  std::string path = name;
  if (path.empty() || path[0] != '/') {
    const std::string dir = Env("XDG_RUNTIME_DIR");
    if (dir.empty()) return why + " (XDG_RUNTIME_DIR is not set)";
    path = dir + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return why + " (the path is too long)";
  std::memcpy(address.sun_path, path.data(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool connected = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) close(fd);
  if (connected) return "";
  return path == name ? why : why + " at " + fs::DisplayName(path);
}

}  // namespace

DisplayCheck::DisplayCheck(const std::vector<std::string>& qtArgs) {
  bool given = false;
  std::string list = OptionValue(qtArgs, "platform", given);
  if (!given) list = Env("QT_QPA_PLATFORM");
  if (list.empty())
    list = std::getenv("WAYLAND_DISPLAY") != nullptr || Env("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
  const std::string display = OptionValue(qtArgs, "display", given);
  const std::string x = given ? display : Env("DISPLAY");

  std::string reasons;
  for (std::size_t at = 0; at <= list.size();) {
    std::size_t end = list.find(';', at);
    if (end == std::string::npos) end = list.size();
    const std::string entry = list.substr(at, end - at);
    std::string name = entry.substr(0, entry.find(':'));
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::string why;
    if (name == "xcb") why = XProblem(x, x_);
    else if (name.rfind("wayland", 0) == 0) why = WaylandProblem();
    if (!entry.empty() && why.empty()) {
      platform_ = list.substr(at);
      return;
    }
    if (!why.empty()) reasons += (reasons.empty() ? "" : "; ") + why;
    at = end + 1;
  }
  problem_ = reasons;
}

DisplayCheck::DisplayCheck(DisplayCheck&& o) noexcept
    : problem_(std::move(o.problem_)), platform_(std::move(o.platform_)), x_(o.x_) {
  o.x_ = nullptr;
}

void DisplayCheck::Release() {
  if (x_ != nullptr) xcb_disconnect(x_);
  x_ = nullptr;
}

}  // namespace shell
