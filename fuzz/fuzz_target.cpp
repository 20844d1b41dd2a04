// libFuzzer entry: every input is a script of user actions (fuzz/event_script.h).
#include <cstdio>
#include <cstdlib>
#include <span>

#include "fuzz/event_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken = fuzz::RunEventScript(std::span(data, size));
  if (!broken.empty()) {
    std::fprintf(stderr, "broken invariant: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
