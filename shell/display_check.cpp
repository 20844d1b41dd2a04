#include "shell/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace shell {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr ? "" : v;
}

}  // namespace

std::string DisplayProblem() {
  const std::string platform = Env("QT_QPA_PLATFORM");
  if (!platform.empty() && platform.rfind("xcb", 0) != 0) return "";
  if (platform.empty() && !Env("WAYLAND_DISPLAY").empty()) return "";  // Qt picks
  const std::string display = Env("DISPLAY");
  if (display.empty()) return "no display found (DISPLAY is not set)";
  xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
  const bool failed = xcb_connection_has_error(c) != 0;
  xcb_disconnect(c);
  return failed ? "cannot open display " + display : "";
}

}  // namespace shell
