#pragma once
#include <string>

namespace shell {

// Why the window could not be shown, checked before Qt starts (Qt aborts the
// process when its platform fails): "" when a display looks usable. For the
// X11 platform (QT_QPA_PLATFORM "xcb", or unset without WAYLAND_DISPLAY) it
// connects to $DISPLAY once; other platforms are left to Qt.
std::string DisplayProblem();

}  // namespace shell
