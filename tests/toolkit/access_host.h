#pragma once
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/headless_host.h"

// A headless host that records what a form tells it for screen readers, as
// "<control> <item> <change>" ("QelArrayBtn1 2 state").
class AccessHost : public tk::HeadlessHost {
 public:
  void AccessibleChanged(tk::TForm&, tk::TControl& c, int item, tk::TAccessibleChange what) override {
    static const char* const kNames[] = {"state", "name", "description", "focus"};
    heard.push_back(c.Name() + " " + std::to_string(item) + " " + kNames[what]);
  }
  std::vector<std::string> heard;
};
