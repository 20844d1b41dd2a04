#pragma once
#include <functional>

namespace shell {

// The Qt event loop's services for code that may not include Qt. Each needs
// the application object; callbacks run on the UI thread.

// Runs `fn` once, `ms` milliseconds from now.
void CallLater(int ms, std::function<void()> fn);
// Runs `fn` on the UI thread soon; callable from any thread.
void PostToUiThread(std::function<void()> fn);
// SIGTERM, SIGHUP and SIGINT call `quit` from the event loop (not from the signal
// handler); it is expected to end the loop. Once per process.
void OnQuitSignals(std::function<void()> quit);
// The desktop session is ending: `commit` runs without asking the user
// anything, and the logout is never held up.
void OnSessionEnd(std::function<void()> commit);
// Ends the event loop, and any modal loop running inside it, without asking
// the windows.
void QuitEventLoop();

}  // namespace shell
