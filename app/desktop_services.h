#pragma once
#include "window/desktop_services.h"

// The window's file, image and print actions on the Qt host's dialogs,
// atomic saves, clipboard and printer.
window::DesktopServices QtDesktopServices();
