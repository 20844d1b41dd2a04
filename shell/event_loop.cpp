/*
 * Bridges Qt's event loop to callers that pass plain callbacks. A termination signal travels as
 * one byte through a socket pair: the handler writes it, and a notifier on the other end calls the
 * quit callback in the loop, where ordinary code may run.
 */
#include "shell/event_loop.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

namespace shell {

namespace {
// The write end for the signal handler; set once before the handlers are.
int signal_fd = -1;

void OnSignal(int) {
  // The interrupted code may be about to read errno, which write can change.
  const int saved = errno;
  const char byte = 1;
  (void)!write(signal_fd, &byte, 1);  // a full pipe already holds a pending quit
  errno = saved;
}
}  // namespace

void CallLater(int ms, std::function<void()> fn) { QTimer::singleShot(ms, qApp, std::move(fn)); }

void PostToUiThread(std::function<void()> fn) {
  QMetaObject::invokeMethod(qApp, std::move(fn), Qt::QueuedConnection);
}

void OnQuitSignals(std::function<void()> quit) {
  int fds[2];
  // A second call returns here and keeps the first callback.
  if (signal_fd >= 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) return;
  signal_fd = fds[1];
  auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [fd = fds[0], quit = std::move(quit)] {
    char buffer[16];
    // Empties the non-blocking socket, so signals that piled up give one quit.
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
    quit();
  });
  // Installed last: the handler needs signal_fd and its reader in place.
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

void OnSessionEnd(std::function<void()> commit) {
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                   [commit = std::move(commit)](QSessionManager&) { commit(); });
}

void QuitEventLoop() { QCoreApplication::exit(0); }

}  // namespace shell
