/*
 * Path keeps one fitted curve per slot and fits again after a Forget; ShownAt turns a step count
 * into the strokes to show and how much of each.
 */
#include "window/board_view.h"

#include "stroke/replay_cursor.h"

namespace window {

const picture::StrokePath& BoardView::Path(int slot) {
  Kept& k = kept_[slot];
  if (k.fitted && slot != live_slot_) return k.path;
  const stroke::StrokeHeader& h = store_.Header(slot);
  k.fitted = false;  // until the fit below is whole
  k.path.color = h.PenColor;
  k.path.width = h.PenWidth;
  k.steps = stroke::StrokeSteps(store_, slot);
  // The live stroke is still growing, so its exact path is rebuilt on each call and never marked
  // as fitted.
  if (slot == live_slot_) {
    k.path.path = picture::ExactPath(store_, slot);
    return k.path;
  }
  k.path.path = picture::FitStroke(store_, slot);
  k.fitted = true;
  return k.path;
}

std::vector<BoardView::Shown> BoardView::ShownAt(std::int64_t steps) const {
  std::vector<Shown> shown;
  std::int64_t before = 0;
  for (int slot = 1; slot <= stroke::MaxStrokes; ++slot) {
    if (!store_.HasBlock(slot) || store_.Count(slot) == 0) continue;
    const std::int64_t n = stroke::StrokeSteps(store_, slot);
    // A cut exactly between two strokes ends here, so no stroke is listed with fraction 0.
    if (steps >= 0 && before >= steps) break;
    // Strokes of 10 and 20 steps cut at 15 give 1 and (15 - 10) / 20 = 0.25.
    const double fraction = steps < 0 || before + n <= steps ? 1.0 : static_cast<double>(steps - before) / n;
    shown.push_back({slot, fraction});
    before += n;
  }
  return shown;
}

void BoardView::ForgetAll() {
  for (int slot = 0; slot <= stroke::MaxStrokes; ++slot) Forget(slot);
}

}  // namespace window
