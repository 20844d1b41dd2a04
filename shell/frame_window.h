#pragma once
#include <QWidget>

#include "shell/form_window.h"

class QMenuBar;

namespace shell {

// The native top-level window of one TForm: its title bar, the form's menu bar
// (when it has one) across the top, and below it the form's client area, a
// FormWindow of exactly the form's client size. Without a menu the window is
// just the client area.
class FrameWindow : public QWidget {
 public:
  explicit FrameWindow(tk::TForm& form);

  FormWindow& Client() { return *client_; }
  QMenuBar* MenuBar() const { return menu_bar_; }  // nullptr when the form has no menu

 protected:
  void changeEvent(QEvent* e) override;      // restored from minimised: the form repaints whole
  void closeEvent(QCloseEvent* e) override;  // the form may refuse

 private:
  FormWindow* client_;
  QMenuBar* menu_bar_ = nullptr;
};

}  // namespace shell
