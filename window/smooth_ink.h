#pragma once
#include "window/desktop_services.h"

namespace window {

// Whether the board shows the smooth view, as last chosen, read through the
// settings seams when called; off when nothing or something else is stored.
bool RecallSmoothInk(const DesktopServices& services);
// Remembers `on` for the next run; a failure keeps the old choice.
void RememberSmoothInk(const DesktopServices& services, bool on) noexcept;

}  // namespace window
