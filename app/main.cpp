// The freehand program: the main window on the Qt host.
#include <cstdio>
#include <cstdlib>

#include "shell/qt_host.h"
#include "toolkit/application.h"
#include "window/unit1.h"

namespace {

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

// Qt aborts without a display; say so plainly instead.
bool HasDisplay() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM"); }

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs("freehand: no display found (DISPLAY is not set)\n", stderr);
    return 1;
  }
  shell::QtHost host(argc, argv);
  tk::TApplication Application(host);
  Application.Initialize();
  Application.CreateForm<window::TForm1>();
  return Application.Run();
}
