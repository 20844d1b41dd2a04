/*
 * Runs the host's loop on the first form, then calls DoDestroy on every form before freeing any.
 */
#include "toolkit/application.h"

namespace tk {

TApplication::~TApplication() { DestroyForms(); }

int TApplication::Run() {
  if (MainForm() == nullptr) return 0;
  host_.ShowForm(*MainForm());
  const int code = host_.Run();
  DestroyForms();
  return code;
}

void TApplication::DestroyForms() {
  for (auto& f : forms_) f->DoDestroy();
  forms_.clear();
}

}  // namespace tk
