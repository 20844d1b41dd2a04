#include "tests/e2e/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace e2e {

Child::Child(const std::string& program, const std::vector<std::string>& args, int outputFd,
             const std::string& workingDir) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    if (outputFd >= 0) {
      dup2(outputFd, STDOUT_FILENO);
      dup2(outputFd, STDERR_FILENO);
    }
    if (!workingDir.empty() && chdir(workingDir.c_str()) != 0) {
      std::perror(workingDir.c_str());
      _exit(127);
    }
    execvp(program.c_str(), argv.data());
    std::perror(program.c_str());
    _exit(127);
  }
}

Child& Child::operator=(Child&& o) noexcept {
  if (this != &o) {
    Stop();
    pid_ = o.pid_;
    o.pid_ = -1;
  }
  return *this;
}

void Child::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void Child::Kill(int signal) {
  if (pid_ <= 0) return;
  kill(pid_, signal);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

bool Child::Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

int Child::Wait(int timeoutMs) {
  if (pid_ <= 0) return -1;
  for (int waited = 0;; waited += 20) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (done < 0 || waited >= timeoutMs) return -1;
    Sleep(20);
  }
}

namespace {

// Whether a client can open `display` within `timeoutMs`.
bool Reachable(const std::string& display, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    if (::Display* d = XOpenDisplay(display.c_str())) {
      XCloseDisplay(d);
      return true;
    }
    Sleep(50);
  }
  return false;
}

}  // namespace

XServer::XServer(const std::string& screen) {
  // A server that reports a display no client can open is replaced, a few times at most,
  // so that a server's bad start reads as such and not as a fault of the program.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    // Xvfb picks a free display and writes its number to the descriptor.
    server_ = Child("Xvfb", {"-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                             "-nolisten", "tcp"});
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    display_ = ":" + number;
    if (Reachable(display_, 5000)) {
      setenv("DISPLAY", display_.c_str(), 1);
      unsetenv("WAYLAND_DISPLAY");
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      return;
    }
    std::fprintf(stderr, "Xvfb reported %s but no client could open it; starting another\n",
                 display_.c_str());
    server_.Stop();
  }
  throw std::runtime_error("no Xvfb display could be opened");
}

void XServer::Kill() {
  const pid_t pid = server_.Pid();
  server_.Kill(SIGKILL);
  // A crashed server leaves its lock file and socket. Another test's server
  // starting meanwhile would take the stale lock over, and two servers doing
  // that at once can both believe they hold the display; so they go now,
  // unless the lock already names another server.
  const std::string number = display_.substr(1), lock = "/tmp/.X" + number + "-lock";
  char owner[16] = {};
  FILE* f = std::fopen(lock.c_str(), "r");
  const bool ours = f != nullptr && std::fgets(owner, sizeof owner, f) != nullptr && std::atoi(owner) == pid;
  if (f != nullptr) std::fclose(f);
  if (!ours) return;
  unlink(("/tmp/.X11-unix/X" + number).c_str());
  unlink(lock.c_str());
}

XResources::XResources(const std::string& resources) : display_(nullptr) {
  // A server whose last client just left may still be resetting.
  for (int waited = 0; display_ == nullptr && waited < 5000; waited += 50) {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) Sleep(50);
  }
  if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
  XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(resources.c_str()), static_cast<int>(resources.size()));
  XSync(display_, False);
}

XResources::~XResources() { XCloseDisplay(display_); }

void CloseWindow(const std::string& windowId) {
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) throw std::runtime_error("cannot open the X display");
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = std::stoul(windowId);
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
  XCloseDisplay(d);  // flushes the message
}

std::string Run(const std::string& command, bool* ok) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) throw std::runtime_error("cannot run: " + command);
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int status = pclose(p);
  if (ok) *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return out;
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace e2e
