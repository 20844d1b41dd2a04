#pragma once
#include <functional>

class QMenuBar;
class QWidget;

namespace tk {
class TForm;
class TMainMenu;
}  // namespace tk

namespace shell {

// A native menu bar showing `menu`, a child of `parent`. Each menu is built
// anew from its items whenever it opens, right after form.MenuOpening(item)
// has brought them up to date; a chosen command runs form.MenuClick(item).
// After either, `handled` runs (the window shows what the handlers drew).
// Keys are only shown beside the items: the form's own keys do the work.
QMenuBar* CreateMenuBar(tk::TForm& form, tk::TMainMenu& menu, QWidget& parent, std::function<void()> handled);

}  // namespace shell
