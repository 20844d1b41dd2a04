#pragma once
#include <functional>
#include <vector>

class QPushButton;
class QWidget;

namespace tk {
class TBitBtn;
class TForm;
}

namespace shell {

// Creates a native QLabel for every TLabel and a QPushButton for every TBitBtn
// of `form` as children of `window`, at their bounds, with caption, font and
// font colour, and the name a screen reader reads (TControl::AccessibleItem).
// Buttons take the keyboard focus in TabOrder and call `clicked` when worked.
// Returns the buttons in tab order.
std::vector<QPushButton*> CreateNativeControls(tk::TForm& form, QWidget& window,
                                               std::function<void(tk::TBitBtn&)> clicked);

}  // namespace shell
