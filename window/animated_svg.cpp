#include "window/animated_svg.h"

#include "stroke/replay_cursor.h"
#include "window/animation_pace.h"
#include "window/drawing_svg.h"

namespace window {

namespace {

// Every path runs from 0 to 1 (pathLength="1"). A dash of 1 followed by a gap
// of 2, moved back by 1 - p, shows the path's first p. At p = 0 the
// stroke is hidden, since a round cap would show a dash of length 0 as a dot;
// it stays so before its turn (fill backwards), and after its turn the
// animation lets go of the path, which is the still one.
constexpr char kStyle[] =
    "<style>@media (prefers-reduced-motion:no-preference){"
    "path{animation-name:draw;animation-timing-function:linear;animation-fill-mode:backwards}"
    "@keyframes draw{"
    "from{stroke-dasharray:1 2;stroke-dashoffset:1;visibility:hidden}"
    "to{stroke-dasharray:1 2;stroke-dashoffset:0;visibility:visible}}}</style>\n";

}  // namespace

std::string AnimatedSvg(const stroke::StrokeStore& store, bool background) {
  const std::int64_t perSecond = PaceOf(stroke::ReplayCursor(store).TotalSteps()).StepsPerSecond();
  // Milliseconds from the start to `steps` steps, rounded; a stroke ends where the next begins.
  const auto ms = [perSecond](std::int64_t steps) { return (steps * 1000 + perSecond / 2) / perSecond; };
  std::int64_t before = 0;  // steps of the strokes before this one
  return DrawingSvg(store, background, kStyle, [&](int slot) {
    const std::int64_t start = ms(before);
    before += stroke::StrokeSteps(store, slot);
    return " pathLength=\"1\" style=\"animation-delay:" + std::to_string(start) +
           "ms;animation-duration:" + std::to_string(ms(before) - start) + "ms\"";
  });
}

}  // namespace window
