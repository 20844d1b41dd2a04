/*
 * Keeps the smooth view switch in the settings as "on" or "off"; reading accepts only a single
 * "on" as true, so anything else means off.
 */
#include "window/smooth_ink.h"

#include <new>

namespace window {

namespace {
constexpr char kKey[] = "smoothInk";
}  // namespace

bool RecallSmoothInk(const DesktopServices& services) {
  if (!services.recall) return false;
  const std::vector<std::string> values = services.recall(kKey);
  return values.size() == 1 && values.front() == "on";
}

void RememberSmoothInk(const DesktopServices& services, bool on) noexcept {
  if (!services.remember) return;
  try {
    services.remember(kKey, {on ? "on" : "off"});
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace window
