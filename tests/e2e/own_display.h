#pragma once
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/e2e/freehand_session.h"

namespace e2e {

// The X server of a test, in place of the shared one while it lives: a test
// may kill it, and its programs lose their display as in a crash of the server.
class OwnDisplay {
 public:
  OwnDisplay() { SharedXServer(); }  // made first, so that it never takes the place of ours
  ~OwnDisplay() { setenv("DISPLAY", SharedXServer().Display().c_str(), 1); }
  // A new server on another display, of `screen` ("WIDTHxHEIGHTxDEPTH").
  XServer& Start(const std::string& screen = "1280x1024x24") { return server_.emplace(screen); }
  void Drop() { server_.reset(); }

 private:
  std::optional<XServer> server_;
};

}  // namespace e2e
