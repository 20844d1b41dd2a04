#pragma once
#include <string>

#include "toolkit/control.h"

namespace tk {

// Static text; the host shows it as a native label with the control's font.
class TLabel : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) { caption_ = std::move(c); }

 private:
  std::string caption_;
};

}  // namespace tk
