/*
 * Holds each enabled timer with its next due time; Advance steps the clock from one due time to
 * the next.
 */
#include "toolkit/headless_host.h"

#include <algorithm>

#include "toolkit/timer.h"

namespace tk {

void HeadlessHost::TimerChanged(TTimer& t) {
  std::erase_if(running_, [&t](const Running& r) { return r.timer == &t; });
  if (t.Enabled()) running_.push_back({&t, now_ + std::chrono::milliseconds(t.Interval())});
}

void HeadlessHost::Advance(int ms) {
  const auto end = now_ + std::chrono::milliseconds(ms);
  // A 100 ms timer started at 0 fires at 100 and 200 in Advance(250).
  for (;;) {
    const auto next = std::min_element(running_.begin(), running_.end(),
                                       [](const Running& a, const Running& b) { return a.due < b.due; });
    if (next == running_.end() || next->due > end) break;
    now_ = next->due;
    TTimer& t = *next->timer;
    // Moved on before the handler runs, since a change to running_ there can invalidate next.
    next->due += std::chrono::milliseconds(t.Interval());
    t.Owner().TimerFired(t);  // may change running_
  }
  now_ = end;
}

}  // namespace tk
