#pragma once
#include <string>

#include "toolkit/control.h"

namespace tk {

// A push button; the host shows it as a native button that can hold the
// keyboard focus, in tab order, and calls Click when it is worked.
class TBitBtn : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) { caption_ = std::move(c); }
  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int v) { tab_order_ = v; }

  TNotifyEvent OnClick;
  void Click() {
    if (OnClick) OnClick(this);
  }

 private:
  std::string caption_;
  int tab_order_ = 0;
};

}  // namespace tk
