// libFuzzer entry: every input is a script of user actions (fuzz/event_script.h)
// run on one window per process, reset between inputs. Built twice: with the
// window's pixels clipped away (records and routing) and with the board's
// pixels checked.
#include <cstdio>
#include <cstdlib>
#include <span>

#include "fuzz/event_script.h"

#ifndef FREEHAND_FUZZ_WINDOW_PIXELS
#error "define FREEHAND_FUZZ_WINDOW_PIXELS as kClippedAway or kDrawn"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzSession session(fuzz::WindowPixels::FREEHAND_FUZZ_WINDOW_PIXELS);
  const std::string broken = fuzz::RunEventScript(session, std::span(data, size));
  if (!broken.empty()) {
    std::fprintf(stderr, "broken invariant: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
