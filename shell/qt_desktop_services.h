#pragma once
#include <functional>

#include "window/desktop_services.h"

class QWidget;

namespace shell {

// The window's file, image and print actions on the Qt host's dialogs,
// atomic saves, clipboard and printer. Every dialog and box is modal over
// the window `mainWindow` returns when it opens.
window::DesktopServices QtDesktopServices(std::function<QWidget*()> mainWindow);

// Only the writers of files, PNGs and PDFs (atomic saves), which need no
// window nor application: what --export writes through.
window::DesktopServices QtFileWriters();

}  // namespace shell
