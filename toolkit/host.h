#pragma once
#include <string>

#include "toolkit/accessible.h"
#include "toolkit/types.h"

namespace tk {

class TControl;
class TForm;

// What the platform under the class library provides: windows, the message
// loop, modal message boxes and the pointer's shape.
class Host {
 public:
  virtual ~Host() = default;
  virtual void ShowForm(TForm& form) = 0;
  virtual int Run() = 0;  // until the main form is closed
  // Modal box with an OK button; returns once dismissed. The form keeps
  // repainting meanwhile.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void Invalidated(TForm& form, const TRect& area) = 0;  // wants a paint cycle there
  virtual void CursorChanged(TForm& form, TCursor cursor) = 0;
  virtual void CaptionChanged(TForm&) {}
  // Closes the form's window as the user would: the form's CloseQuery may refuse.
  virtual void Close(TForm&) {}
  // Item `item` of control c changed (TControl::AccessibleItem): a screen reader is told.
  virtual void AccessibleChanged(TForm&, TControl&, int /*item*/, TAccessibleChange) {}
};

}  // namespace tk
