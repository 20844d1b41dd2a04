#pragma once
#include "window/desktop_services.h"

namespace window {

// How fast the board plays back: Normal is 300 steps a second, Slow a
// quarter of that, Fast four times it.
enum class PlaybackSpeed { kSlow, kNormal, kFast };

int StepsPerSecond(PlaybackSpeed speed);  // 75, 300 or 1200

// The speed last chosen, read through the settings seams when called;
// Normal when none is remembered or what is stored is no speed.
PlaybackSpeed RecallPlaybackSpeed(const DesktopServices& services);
// Remembers `speed` for the next playback and the next run; a failure keeps the old one.
void RememberPlaybackSpeed(const DesktopServices& services, PlaybackSpeed speed) noexcept;

}  // namespace window
