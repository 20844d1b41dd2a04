#include "shell/qt_host.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <freehand_identity.h>

#include "shell/form_window.h"
#include "shell/qt_convert.h"

namespace shell {

QtHost::QtHost(int argc, char** argv) : argc_(argc) { Start(argv); }

QtHost::QtHost(std::vector<std::string> qtArgs, DisplayCheck display) : args_(std::move(qtArgs)) {
  if (!display.Platform().empty()) {  // skips what the check found unreachable; Qt takes the last -platform
    args_.push_back("-platform");
    args_.push_back(display.Platform());
  }
  for (std::string& a : args_) argv_.push_back(a.data());
  argv_.push_back(nullptr);
  argc_ = static_cast<int>(args_.size());
  Start(argv_.data());
  display.Release();
}

void QtHost::Start(char** argv) {
  KeepEveryMouseSample();
  // Whole-pixel scaling only, so the board never blurs.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  app_ = std::make_unique<QApplication>(argc_, argv);
  // Again, after the constructor: the platform plugin it loads (xcb) turns
  // move compression back on, and moves that queue up while the program is
  // busy would then be merged into chords of the drawn path.
  KeepEveryMouseSample();
  InstallFontSubstitutes();
  // The desktop entry and the theme icon share the application ID; the
  // built-in icon stands in when no theme has it (run from the build tree).
  QGuiApplication::setDesktopFileName(QString::fromLatin1(identity::kAppId));
  QGuiApplication::setWindowIcon(
      QIcon::fromTheme(QString::fromLatin1(identity::kAppId), QIcon(":/freehand/window_icon.png")));
}

// Every mouse sample must reach the board: no merging of moves.
void QtHost::KeepEveryMouseSample() {
  QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
  QCoreApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
}

QtHost::~QtHost() {
  windows_.clear();
  app_.reset();
}

void QtHost::ShowForm(tk::TForm& form) {
  auto& window = windows_[&form];
  if (!window) window = std::make_unique<FormWindow>(form);
  window->show();
}

int QtHost::Run() {
  const int code = QApplication::exec();
  windows_.clear();  // before the forms they show are destroyed
  return code;
}

void QtHost::ShowMessage(const std::string& text) {
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr && !windows_.empty()) parent = windows_.begin()->second.get();
  QMessageBox box(QMessageBox::NoIcon, "freehand", QString::fromStdString(text),
                  QMessageBox::Ok, parent);
  box.exec();
  // The release of a drag the box interrupted never reaches us; the form
  // ended that drag before the box. The windows track no buttons of their own
  // (each event carries what is held), and what the handlers drew still has
  // to be shown.
  for (auto& [form, window] : windows_) window->ShowDirty();
}

void QtHost::Invalidated(tk::TForm& form, const tk::TRect& area) {
  if (FormWindow* w = WindowOf(form)) w->update(ToQRect(area));
}

void QtHost::CursorChanged(tk::TForm& form, tk::TCursor cursor) {
  if (FormWindow* w = WindowOf(form))
    w->setCursor(cursor == tk::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void QtHost::CaptionChanged(tk::TForm& form) {
  if (FormWindow* w = WindowOf(form)) w->setWindowTitle(QString::fromStdString(form.Caption()));
}

void QtHost::Close(tk::TForm& form) {
  if (FormWindow* w = WindowOf(form)) w->close();
}

FormWindow* QtHost::WindowOf(const tk::TForm& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

void QtHost::CloseForm(const tk::TForm& form) { windows_.erase(&form); }

}  // namespace shell
