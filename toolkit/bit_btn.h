#pragma once
#include "text/message.h"
#include "toolkit/control.h"

namespace tk {

// A push button; the host shows it as a native button that can hold the
// keyboard focus, a tab stop, and calls Click when it is worked.
class TBitBtn : public TControl {
 public:
  TBitBtn() { SetTabStop(true); }

  const text::Message& Caption() const { return caption_; }
  void SetCaption(text::Message c) { caption_ = std::move(c); }

  TNotifyEvent OnClick;
  void Click() {
    if (OnClick) OnClick(this);
  }

  // A push button read out as its caption, unless AccessibleName is set.
  TAccessibleItem AccessibleItem(int i) const override {
    TAccessibleItem item = TControl::AccessibleItem(i);
    item.role = arPushButton;
    if (item.name.Empty()) item.name = caption_;
    return item;
  }
  void ClickItem(int) override { Click(); }

 private:
  text::Message caption_;
};

}  // namespace tk
