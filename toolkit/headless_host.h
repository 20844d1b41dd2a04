#pragma once
#include <functional>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/host.h"

namespace tk {

// A host without a screen, for tests and tools: message boxes are recorded
// (and dismissed at once), paints run when asked for.
class HeadlessHost : public Host {
 public:
  void ShowForm(TForm& form) override { form.PaintPending(); }
  int Run() override { return 0; }
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    if (WhileModal) WhileModal(text);
  }
  void Invalidated(TForm&, const TRect&) override {}
  void CursorChanged(TForm&, TCursor c) override { cursor = c; }

  std::vector<std::string> messages;
  TCursor cursor = crArrow;
  std::function<void(const std::string&)> WhileModal;  // runs while a box is up
};

}  // namespace tk
