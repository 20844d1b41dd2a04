#pragma once
#include <vector>

class QPushButton;
class QWidget;

namespace tk {
class TForm;
}

namespace shell {

// Creates a native QLabel for every TLabel and a QPushButton for every TBitBtn
// of `form` as children of `window`, at their bounds, with caption, font and
// font colour. Buttons take the keyboard focus in TabOrder and call
// form.Click when worked. Returns the buttons in tab order.
std::vector<QPushButton*> CreateNativeControls(tk::TForm& form, QWidget& window);

}  // namespace shell
