#pragma once
#include "text/message.h"
#include "toolkit/control.h"

namespace tk {

// Static text; the host shows it as a native label with the control's font.
class TLabel : public TControl {
 public:
  const text::Message& Caption() const { return caption_; }
  void SetCaption(text::Message c) { caption_ = std::move(c); }

  // Static text read out as the caption (blanks at its ends left out), unless AccessibleName is set.
  TAccessibleItem AccessibleItem(int i) const override {
    TAccessibleItem item = TControl::AccessibleItem(i);
    item.role = arStaticText;
    if (item.name.Empty()) item.name = caption_;
    return item;
  }

 private:
  text::Message caption_;
};

}  // namespace tk
