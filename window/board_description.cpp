#include "window/board_description.h"

namespace window {

std::string BoardDescription(int strokeCount, PlaybackState playback) {
  std::string text = strokeCount == 0 ? "no strokes"
                                      : std::to_string(strokeCount) + (strokeCount == 1 ? " stroke" : " strokes");
  if (playback == PlaybackState::kPlaying) text += ", playing back";
  if (playback == PlaybackState::kPlayed) text += ", played back";
  return text;
}

}  // namespace window
