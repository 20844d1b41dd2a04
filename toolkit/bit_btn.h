#pragma once
#include <string>

#include "toolkit/control.h"

namespace tk {

// A push button; the host shows it as a native button that can hold the
// keyboard focus, a tab stop, and calls Click when it is worked.
class TBitBtn : public TControl {
 public:
  TBitBtn() { SetTabStop(true); }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) { caption_ = std::move(c); }

  TNotifyEvent OnClick;
  void Click() {
    if (OnClick) OnClick(this);
  }

  // A push button read out as its caption, unless AccessibleName is set.
  TAccessibleItem AccessibleItem(int i) const override {
    TAccessibleItem item = TControl::AccessibleItem(i);
    item.role = arPushButton;
    if (item.name.empty()) item.name = ReadableText(caption_);
    return item;
  }
  void ClickItem(int) override { Click(); }

 private:
  std::string caption_;
};

}  // namespace tk
