/*
 * Passes each real change of state, and of interval while enabled, to the owning form, which also
 * supplies the clock.
 */
#include "toolkit/timer.h"

#include "toolkit/form.h"

namespace tk {

// A running timer reports itself stopped here, so the form must outlive it.
TTimer::~TTimer() { SetEnabled(false); }

void TTimer::SetInterval(int ms) {
  if (ms < 1) ms = 1;
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) owner_.TimerChanged(*this);
}

void TTimer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  owner_.TimerChanged(*this);
}

std::chrono::steady_clock::time_point TTimer::Now() const { return owner_.Now(); }

}  // namespace tk
