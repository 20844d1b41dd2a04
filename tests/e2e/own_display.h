#pragma once
#include <cstdlib>
#include <optional>

#include "tests/e2e/freehand_session.h"

namespace e2e {

// The X server of a test, in place of the shared one while it lives: a test
// may kill it, and its programs lose their display as in a crash of the server.
class OwnDisplay {
 public:
  OwnDisplay() { SharedXServer(); }  // made first, so that it never takes the place of ours
  ~OwnDisplay() { setenv("DISPLAY", SharedXServer().Display().c_str(), 1); }
  XServer& Start() { return server_.emplace(); }  // a new server on another display
  void Drop() { server_.reset(); }

 private:
  std::optional<XServer> server_;
};

}  // namespace e2e
