/*
 * Builds the stroke count as a message of its own, then nests it as %1 in the playback wording, so
 * a translation can place it freely.
 */
#include "window/board_description.h"

namespace window {

// Context "board": what is said of the drawing board.
text::Message BoardDescription(int strokeCount, PlaybackState playback) {
  using text::Message;
  // Zero has its own text, as %n would give "0 strokes".
  Message text = strokeCount == 0 ? Message(FH_TR("board", "no strokes"))
                                  : Message(FH_TR_N("board", "%n strokes", "%n stroke")).SetCount(strokeCount);
  if (playback == PlaybackState::kPlaying) return Message(FH_TR("board", "%1, playing back")).Arg(std::move(text));
  if (playback == PlaybackState::kPlayed) return Message(FH_TR("board", "%1, played back")).Arg(std::move(text));
  return text;
}

}  // namespace window
