#pragma once
#include <chrono>

#include "toolkit/component.h"
#include "toolkit/types.h"

namespace tk {

class TForm;

// Fires OnTimer about every Interval() milliseconds while Enabled(), from the
// message loop of the form it belongs to: between input events, never inside
// a handler. The host serves it and shows what OnTimer drew once it returns.
// Starts disabled; a timer whose form has no host yet never fires.
class TTimer : public TComponent {
 public:
  explicit TTimer(TForm& owner) : owner_(owner) {}
  ~TTimer() override;  // stops it first
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int ms);  // below 1 counts as 1; a running timer counts afresh from now
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);  // on: the first OnTimer comes an interval from now

  TNotifyEvent OnTimer;
  TForm& Owner() const { return owner_; }
  // The clock the timer runs on (the host's): for handlers that pace
  // themselves by the time passed rather than by counting calls.
  std::chrono::steady_clock::time_point Now() const;

 private:
  TForm& owner_;
  int interval_ = 1000;
  bool enabled_ = false;
};

}  // namespace tk
