#pragma once
#include <string>

#include "toolkit/control.h"

namespace tk {

// Static text; the host shows it as a native label with the control's font.
class TLabel : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) { caption_ = std::move(c); }

  // Static text read out as the caption, blanks at its ends left out, unless AccessibleName is set.
  TAccessibleItem AccessibleItem(int i) const override {
    TAccessibleItem item = TControl::AccessibleItem(i);
    item.role = arStaticText;
    if (item.name.empty()) item.name = ReadableText(caption_);
    return item;
  }

 private:
  std::string caption_;
};

}  // namespace tk
