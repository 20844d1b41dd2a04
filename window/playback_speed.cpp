/*
 * Converts a playback speed to its pace and keeps the choice in the settings as a name, so a
 * stored value does not depend on the enum's numbers.
 */
#include "window/playback_speed.h"

#include <iterator>
#include <new>

namespace window {

namespace {

constexpr char kKey[] = "playbackSpeed";

// Indexed by PlaybackSpeed: the stored name and the pace.
constexpr struct {
  const char* name;
  int stepsPerSecond;
} kSpeeds[] = {{"slow", 75}, {"normal", 300}, {"fast", 1200}};

}  // namespace

int StepsPerSecond(PlaybackSpeed speed) { return kSpeeds[static_cast<int>(speed)].stepsPerSecond; }

PlaybackSpeed RecallPlaybackSpeed(const DesktopServices& services) {
  if (!services.recall) return PlaybackSpeed::kNormal;
  const std::vector<std::string> values = services.recall(kKey);
  // Needs exactly one value, spelled as in kSpeeds: "fast" gives index 2, kFast, while "Fast"
  // falls through to normal.
  if (values.size() == 1)
    for (int i = 0; i < static_cast<int>(std::size(kSpeeds)); ++i)
      if (values.front() == kSpeeds[i].name) return static_cast<PlaybackSpeed>(i);
  return PlaybackSpeed::kNormal;
}

void RememberPlaybackSpeed(const DesktopServices& services, PlaybackSpeed speed) noexcept {
  if (!services.remember) return;
  // Building the list allocates, so running out of memory is caught inside this noexcept function.
  try {
    services.remember(kKey, {kSpeeds[static_cast<int>(speed)].name});
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace window
