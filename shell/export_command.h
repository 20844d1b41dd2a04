#pragma once
#include <string>

namespace shell {

// freehand --export OUT FILE: FILE's board written to OUT (.png, .svg or .pdf)
// with no window; with `animate` (--animate) the replay as an animated PNG or
// SVG; with `smooth` (--smooth) an SVG's or PDF's strokes fitted with curves.
// Returns the exit status; on failure one line on standard error and OUT
// untouched. OUT that is FILE itself (by any name) is refused. An animation
// of a drawing with no strokes is written all the same, with a note.
int ExportCommand(const std::string& drawing, const std::string& out, bool animate = false, bool smooth = false);

}  // namespace shell
