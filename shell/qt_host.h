#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/display_check.h"
#include "toolkit/host.h"

class QApplication;
class QTimer;

namespace shell {

class FormWindow;
class FrameWindow;

// The class library's platform on Qt 6 Widgets: owns the QApplication, one
// native window per shown form, the message loop and modal message boxes.
class QtHost : public tk::Host {
 public:
  // Needs a display (or QT_QPA_PLATFORM); argv must outlive the host.
  QtHost(int argc, char** argv);
  // Qt started with `qtArgs` (argv[0] and Qt's own options) on the platform
  // `display` found; its X connection is released once Qt has made its own.
  QtHost(std::vector<std::string> qtArgs, DisplayCheck display);
  ~QtHost() override;

  void ShowForm(tk::TForm& form) override;
  int Run() override;  // until the last window closes; then the windows go
  void ShowMessage(tk::TForm& form, const text::Message& text) override;  // over the form's window
  void Invalidated(tk::TForm& form, const tk::TRect& area) override;
  void CursorChanged(tk::TForm& form, tk::TCursor cursor) override;
  void CaptionChanged(tk::TForm& form) override;
  void Close(tk::TForm& form) override;  // as the window's close button
  void AccessibleChanged(tk::TForm& form, tk::TControl& c, int item, tk::TAccessibleChange what) override;
  // A QTimer per enabled timer; after each tick what its handler drew is shown.
  void TimerChanged(tk::TTimer& t) override;

  FormWindow* WindowOf(const tk::TForm& form) const;  // its client area
  FrameWindow* FrameOf(const tk::TForm& form) const;
  void CloseForm(const tk::TForm& form);  // destroys its window, if any

 private:
  void Start(char** argv);
  static void KeepEveryMouseSample();

  std::vector<std::string> args_;  // what argv_ points into, when the host holds the arguments
  std::vector<char*> argv_;
  int argc_;
  std::unique_ptr<QApplication> app_;
  std::map<const tk::TForm*, std::unique_ptr<FrameWindow>> windows_;
  std::map<const tk::TTimer*, QTimer*> timers_;  // children of the application
};

}  // namespace shell
