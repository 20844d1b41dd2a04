#pragma once
#include <QString>

#include "text/message.h"
#include "toolkit/accessible.h"

namespace tk {
class TControl;
}

namespace shell {

class FormWindow;

// A form's client area as screen readers see it through Qt's accessibility: a pane
// whose children, in the form's creation order, are the native controls' own
// interfaces and one item for each item a graphic control describes
// (TControl::AccessibleItem), with its role, name, description, states and
// rectangle on the screen. Button items take the press action.

// `text` (an item's name or description) as a screen reader is told it: in the
// user's language, with no blanks at either end.
QString AccessibleText(const text::Message& text);

// Makes `window` answer with that tree; call once the window is fully built.
void InstallFormAccessibility(FormWindow& window);

// Tells a screen reader that item `item` of c changed; nothing while none listens.
void AnnounceAccessibleChange(FormWindow& window, tk::TControl& c, int item, tk::TAccessibleChange what);

// Tells a screen reader which item holds the keyboard focus, if the window itself has it.
void AnnounceFocusedItem(FormWindow& window);

}  // namespace shell
