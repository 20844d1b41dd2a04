#pragma once
#include <string>
#include <vector>
#include <sys/types.h>

struct _XDisplay;  // Xlib's Display

namespace e2e {

// A child process, ended (SIGTERM, then waited for) when this goes.
class Child {
 public:
  Child() = default;
  // `outputFd`, when given, receives the child's standard output and error;
  // `workingDir`, when given, is the folder it runs in.
  Child(const std::string& program, const std::vector<std::string>& args, int outputFd = -1,
        const std::string& workingDir = "");
  Child(Child&& o) noexcept : pid_(o.pid_) { o.pid_ = -1; }
  Child& operator=(Child&& o) noexcept;
  ~Child() { Stop(); }
  void Stop();
  // Sends `signal` and waits for the child to end (SIGKILL: at once).
  void Kill(int signal);
  bool Running() const;
  // Waits up to `timeoutMs` for the child to end; its exit code, or -1 when it
  // is still running or was ended by a signal.
  int Wait(int timeoutMs);
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// A private X server (Xvfb, 1280x1024x24 unless `screen` says otherwise, no
// window manager) on a free display number; DISPLAY points at it for this
// process and its children.
class XServer {
 public:
  explicit XServer(const std::string& screen = "1280x1024x24");
  const std::string& Display() const { return display_; }
  void Kill();  // SIGKILL, as a crash of the server; its clients lose their connection

 private:
  Child server_;
  std::string display_;
};

// The X resources of the display DISPLAY names (the root window's
// RESOURCE_MANAGER), set as a desktop's settings daemon sets them, e.g.
// "Xft.dpi:\t144\n". Its connection stays open while this lives: a server
// whose last client leaves resets and forgets them.
class XResources {
 public:
  explicit XResources(const std::string& resources);
  ~XResources();
  XResources(const XResources&) = delete;
  XResources& operator=(const XResources&) = delete;

 private:
  ::_XDisplay* display_;
};

// Asks a top-level window to close, as a window manager's close button does
// (a WM_DELETE_WINDOW message).
void CloseWindow(const std::string& windowId);

// Runs a shell command line; returns its standard output. `ok` gets whether it exited 0.
std::string Run(const std::string& command, bool* ok = nullptr);

void Sleep(int ms);

}  // namespace e2e
