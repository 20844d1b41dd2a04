#pragma once
#include <string>
#include <vector>

#include "text/message.h"

struct xcb_connection_t;

namespace shell {

// Whether the window can be shown, checked before Qt starts: Qt aborts the
// process when no platform of its list starts. The list is Qt's own: -platform
// from `qtArgs`, else QT_QPA_PLATFORM, else wayland then xcb when
// WAYLAND_DISPLAY is set or XDG_SESSION_TYPE is "wayland", else xcb. Entries are
// tried in order: xcb connects to -display or $DISPLAY, wayland to its socket
// ($XDG_RUNTIME_DIR/$WAYLAND_DISPLAY, or the absolute path); any other
// platform is left to Qt.
//
// The X connection of the check stays open until Release: an X server whose
// last client leaves resets, and a client connecting meanwhile is dropped, so
// Qt's own connection must be made while this one still holds the server.
class DisplayCheck {
 public:
  explicit DisplayCheck(const std::vector<std::string>& qtArgs);
  ~DisplayCheck() { Release(); }
  DisplayCheck(DisplayCheck&& o) noexcept;
  DisplayCheck& operator=(DisplayCheck&&) = delete;
  DisplayCheck(const DisplayCheck&) = delete;

  // Empty when the window can be shown, else one line why not.
  const text::Message& Problem() const { return problem_; }
  // The list for Qt from the first entry that answered or that is Qt's
  // affair, so that Qt skips what failed here; "" with a problem.
  const std::string& Platform() const { return platform_; }
  void Release();  // closes the check's X connection, once Qt has its own

 private:
  text::Message problem_;
  std::string platform_;
  xcb_connection_t* x_ = nullptr;
};

}  // namespace shell
