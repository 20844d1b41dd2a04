#pragma once
#include <string>

#include "picture/board_paths.h"
#include "stroke/stroke_store.h"

namespace picture {

// The still SVG export (DrawingSvg) with each stroke drawn along its own path
// in slot order, one after the other, at the pace of picture/animation_pace.h,
// played once. A stroke is hidden before its turn, and after it the path is
// the still one again, so the animation ends on exactly the still image. The
// animation sits in a prefers-reduced-motion: no-preference media rule:
// without it (a viewer without CSS animation, or reduced motion asked for)
// the image is the still one from the start. The paths are `style`'s, as the
// still export's with the same style.
std::string AnimatedSvg(const stroke::StrokeStore& store, bool background = true,
                        PathStyle style = PathStyle::kExact);

}  // namespace picture
