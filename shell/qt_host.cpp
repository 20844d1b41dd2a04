#include "shell/qt_host.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QTimer>

#include <freehand_identity.h>

#include "shell/accessible_form.h"
#include "shell/form_window.h"
#include "shell/frame_window.h"
#include "shell/qt_convert.h"
#include "shell/smooth_board.h"
#include "shell/translated_text.h"
#include "shell/translation.h"
#include "toolkit/timer.h"

namespace shell {

namespace {

// The window icon at the sizes window managers show (desktops take larger
// ones from the desktop entry): the theme's, else the built-in copy (run from
// the build tree). Only these sizes are read, and the copy as PNG by name: a
// reader that may guess the format loads every image format plugin to ask it.
QIcon WindowIcon() {
  QIcon icon;
  const QIcon theme = QIcon::fromTheme(QString::fromLatin1(identity::kAppId));
  if (!theme.isNull()) {
    for (const int size : {16, 24, 32, 48, 64}) icon.addPixmap(theme.pixmap(size));
    return icon;
  }
  QImageReader png(QStringLiteral(":/freehand/window_icon.png"), "png");
  png.setAutoDetectImageFormat(false);
  icon.addPixmap(QPixmap::fromImage(png.read()));
  return icon;
}

// Sets the application's window icon once the first frame is out: after the
// first paint of a window and whatever that paint queued. The theme lookup
// and the images the icon takes are no part of what the first frame needs.
class IconAfterFirstFrame : public QObject {
 public:
  // A child of the application: gone with it when no window ever paints.
  IconAfterFirstFrame() : QObject(qApp) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && watched->isWidgetType()) {  // the first frame's first widget
      qApp->removeEventFilter(this);
      // Queued from here, before the paint: one turn more puts it behind
      // what the paint queues.
      QMetaObject::invokeMethod(this, [this] {
        QMetaObject::invokeMethod(this, [this] {
          QGuiApplication::setWindowIcon(WindowIcon());
          deleteLater();
        }, Qt::QueuedConnection);
      }, Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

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
  // The desktop's own scale, fractional ones too (125 %, 150 %), so the form
  // agrees with the fonts, menus and dialogs; the form window draws the
  // board by whole device pixels, so it never blurs.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  app_ = std::make_unique<QApplication>(argc_, argv);
  // Again, after the constructor: the platform plugin it loads (xcb) turns
  // move compression back on, and moves that queue up while the program is
  // busy would then be merged into chords of the drawn path.
  KeepEveryMouseSample();
  InstallFontSubstitutes();
  InstallTranslations();  // before any window: every text is read through it
  // The desktop entry and the theme icon share the application ID; the
  // built-in icon stands in when no theme has it (run from the build tree).
  QGuiApplication::setDesktopFileName(QString::fromLatin1(identity::kAppId));
  new IconAfterFirstFrame;  // deletes itself once the icon is set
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
  if (!window) {
    window = std::make_unique<FrameWindow>(form);
    AttachSmoothBoard(window->Client());
  }
  window->show();
}

int QtHost::Run() {
  const int code = QApplication::exec();
  windows_.clear();  // before the forms they show are destroyed
  return code;
}

void QtHost::ShowMessage(tk::TForm& form, const text::Message& text) {
  QMessageBox box(QMessageBox::NoIcon, "freehand", Translated(text),
                  QMessageBox::Ok, FrameOf(form));
  box.exec();
  // The release of a drag the box interrupted never reaches us; the form
  // ended that drag before the box. The windows track no buttons of their own
  // (each event carries what is held), and what the handlers drew still has
  // to be shown.
  for (auto& [shown, window] : windows_) window->Client().ShowDirty();
}

void QtHost::Invalidated(tk::TForm& form, const tk::TRect& area) {
  if (FormWindow* w = WindowOf(form)) w->update(ToQRect(area));
}

void QtHost::CursorChanged(tk::TForm& form, tk::TCursor cursor) {
  if (FormWindow* w = WindowOf(form))
    w->setCursor(cursor == tk::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void QtHost::CaptionChanged(tk::TForm& form) {
  if (FrameWindow* w = FrameOf(form)) w->setWindowTitle(Translated(form.Caption()));
}

void QtHost::Close(tk::TForm& form) {
  if (FrameWindow* w = FrameOf(form)) w->close();
}

void QtHost::AccessibleChanged(tk::TForm& form, tk::TControl& c, int item, tk::TAccessibleChange what) {
  if (FormWindow* w = WindowOf(form)) AnnounceAccessibleChange(*w, c, item, what);
}

// A stopped timer's QTimer goes once control is back in the loop: this may
// run inside its own tick.
void QtHost::TimerChanged(tk::TTimer& t) {
  if (auto it = timers_.find(&t); it != timers_.end()) {
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
  }
  if (!t.Enabled()) return;
  auto* timer = new QTimer(app_.get());
  timer->setTimerType(Qt::PreciseTimer);
  timer->setInterval(t.Interval());
  QObject::connect(timer, &QTimer::timeout, timer, [this, &t] {
    tk::TForm& form = t.Owner();
    form.TimerFired(t);
    if (FormWindow* w = WindowOf(form)) w->ShowDirty();
  });
  timers_[&t] = timer;
  timer->start();
}

FrameWindow* QtHost::FrameOf(const tk::TForm& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

FormWindow* QtHost::WindowOf(const tk::TForm& form) const {
  FrameWindow* frame = FrameOf(form);
  return frame ? &frame->Client() : nullptr;
}

void QtHost::CloseForm(const tk::TForm& form) { windows_.erase(&form); }

}  // namespace shell
