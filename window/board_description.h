#pragma once
#include "text/message.h"

namespace window {

// Where a playback of the board stands, as a screen reader is told.
enum class PlaybackState { kNone, kPlaying, kPlayed };

// What a screen reader says of the board: "no strokes", "1 stroke",
// "9 strokes", followed by ", playing back" or ", played back".
text::Message BoardDescription(int strokeCount, PlaybackState playback = PlaybackState::kNone);

}  // namespace window
