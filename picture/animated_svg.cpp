#include "picture/animated_svg.h"

#include "stroke/replay_cursor.h"
#include "picture/animation_pace.h"
#include "picture/drawing_svg.h"

namespace picture {

namespace {

// Every path runs from 0 to 1 (pathLength="1"). A dash of 1 followed by a gap
// of 2, moved back by 1 - p, shows the path's first p. At p = 0 the stroke is
// hidden, as a round cap would show a dash of length 0 as a dot; it stays so
// before its turn (fill backwards), and after its turn the animation lets go
// of the path, which is the still one. Only the keyframes sit in the media
// rule: where it does not apply, each path's animation names keyframes that
// do not exist, and an animation without keyframes does nothing.
constexpr char kStyle[] =
    "<style>@media (prefers-reduced-motion:no-preference){@keyframes draw{"
    "from{stroke-dasharray:1 2;stroke-dashoffset:1;visibility:hidden;animation-timing-function:linear}"
    "to{stroke-dasharray:1 2;stroke-dashoffset:0;visibility:visible}}}</style>\n";

// `ms` milliseconds as CSS seconds, without trailing zeros: "2s", "0.25s".
std::string Seconds(std::int64_t ms) {
  std::string s = std::to_string(ms / 1000);
  if (ms % 1000 == 0) return s + "s";
  std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
  while (fraction.back() == '0') fraction.pop_back();
  return s + "." + fraction + "s";
}

}  // namespace

std::string AnimatedSvg(const stroke::StrokeStore& store, bool background, PathStyle style) {
  const std::int64_t perSecond = PaceOf(stroke::ReplayCursor(store).TotalSteps()).StepsPerSecond();
  // Milliseconds from the start to `steps` steps, rounded; a stroke starts where the one before ends.
  const auto ms = [perSecond](std::int64_t steps) { return (steps * 1000 + perSecond / 2) / perSecond; };
  std::int64_t before = 0;  // steps of the strokes before this one
  return DrawingSvg(store, background, style, kStyle, [&](int slot) {
    const std::int64_t start = ms(before);
    before += stroke::StrokeSteps(store, slot);
    return " pathLength=\"1\" style=\"animation:draw " + Seconds(ms(before) - start) + " " + Seconds(start) +
           " backwards\"";
  });
}

}  // namespace picture
