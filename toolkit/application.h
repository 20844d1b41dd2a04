#pragma once
#include <memory>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/host.h"

namespace tk {

// The application object: creates the forms, shows the first one as the main
// window and runs the host's message loop until it closes.
class TApplication {
 public:
  explicit TApplication(Host& host) : host_(host) {}
  ~TApplication();

  void Initialize() {}

  // Builds the form with its stored controls, then runs its OnCreate.
  template <class F>
  F& CreateForm() {
    auto form = std::make_unique<F>();
    F& ref = *form;
    ref.AttachHost(&host_);
    forms_.push_back(std::move(form));
    ref.DoCreate();
    return ref;
  }

  int Run();  // shows the main form; destroys every form when the loop ends

 private:
  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
  void DestroyForms();

  Host& host_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

}  // namespace tk
