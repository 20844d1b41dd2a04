#include "shell/form_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "shell/accessible_form.h"
#include "shell/device_mapping.h"
#include "shell/native_controls.h"
#include "shell/qt_convert.h"
#include "toolkit/graphic_control.h"

namespace shell {

namespace {

bool ToButton(Qt::MouseButton q, tk::TMouseButton& b) {
  switch (q) {
    case Qt::LeftButton: b = tk::mbLeft; return true;
    case Qt::RightButton: b = tk::mbRight; return true;
    case Qt::MiddleButton: b = tk::mbMiddle; return true;
    default: return false;
  }
}

// Shift, Ctrl and Alt held.
tk::TShiftState ShiftOf(Qt::KeyboardModifiers m) {
  tk::TShiftState s = 0;
  if (m & Qt::ShiftModifier) s |= tk::ssShift;
  if (m & Qt::ControlModifier) s |= tk::ssCtrl;
  if (m & Qt::AltModifier) s |= tk::ssAlt;
  return s;
}

// Keys and buttons held, as Qt reports them with the event (a press includes
// its button, a release no longer does).
tk::TShiftState ShiftOf(const QMouseEvent& e) {
  tk::TShiftState s = ShiftOf(e.modifiers());
  const Qt::MouseButtons b = e.buttons();
  if (b & Qt::LeftButton) s |= tk::ssLeft;
  if (b & Qt::RightButton) s |= tk::ssRight;
  if (b & Qt::MiddleButton) s |= tk::ssMiddle;
  return s;
}

// The uncovered part. Qt 6 deprecates asking the expose for it in favour of
// paint events, but on xcb an uncovering that Qt's own copy of the window can
// show brings no paint event at all.
QRegion ExposedRegion(const QExposeEvent& e) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  return e.region();
#pragma GCC diagnostic pop
}

// More rectangles than this (a shaped window uncovering the board) get one
// paint cycle over their bounding rectangle: each cycle replays the board.
constexpr int kMaxPaintCycles = 16;

// The virtual key of a Qt key; 0 for keys no form handles.
tk::TKey KeyOf(int q) {
  if ((q >= Qt::Key_A && q <= Qt::Key_Z) || (q >= Qt::Key_0 && q <= Qt::Key_9)) return static_cast<tk::TKey>(q);
  if (q >= Qt::Key_F1 && q <= Qt::Key_F12) return static_cast<tk::TKey>(tk::VK_F1 + (q - Qt::Key_F1));
  switch (q) {
    case Qt::Key_Backspace: return tk::VK_BACK;
    case Qt::Key_Escape: return tk::VK_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return tk::VK_RETURN;
    case Qt::Key_Space: return tk::VK_SPACE;
    case Qt::Key_Left: return tk::VK_LEFT;
    case Qt::Key_Up: return tk::VK_UP;
    case Qt::Key_Right: return tk::VK_RIGHT;
    case Qt::Key_Down: return tk::VK_DOWN;
    default: return 0;
  }
}

// The local files among dropped URLs, as the file system names them: the
// path's percent-encoded bytes decoded as bytes, so a name that is not UTF-8
// arrives unchanged.
std::vector<std::string> LocalFiles(const QMimeData& data) {
  std::vector<std::string> files;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile())
      files.push_back(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
  return files;
}

// The physical key, the same for its press and its release whatever the
// modifiers make of it; the Qt key where the platform gives no scan code.
unsigned KeyCode(const QKeyEvent& e) {
  return e.nativeScanCode() != 0 ? e.nativeScanCode() : static_cast<unsigned>(e.key());
}

}  // namespace

// Form client pixels; outside the window during Qt's implicit grab. Scaled,
// Qt rounds the event's position to logical pixels; its scene position (in
// the window) keeps the device pixel X reported, which is mapped to the form
// pixel drawn there.
QPoint FormWindow::PixelOf(const QMouseEvent& e) const {
  const double ratio = devicePixelRatioF();
  if (ratio == 1.0) {
    const QPointF p = e.position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
  }
  return DeviceMapping(ratio, QPointF(mapTo(window(), QPoint(0, 0))) * ratio).FormPoint(e.scenePosition() * ratio);
}

FormWindow::FormWindow(tk::TForm& form, QWidget* frame)
    : QWidget(frame),
      form_(form),
      image_(reinterpret_cast<const uchar*>(form.Surface().Bits()), form.Surface().Width(),
             form.Surface().Height(), form.Surface().Pitch() * 4, QImage::Format_RGB32) {
  setFixedSize(form.ClientWidth(), form.ClientHeight());
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel comes from the surface
  setAttribute(Qt::WA_NoSystemBackground);
  setFont(ToQFont(form.Font()));
  TakeDesktopColors();
  buttons_ = CreateNativeControls(form, *this, [this](tk::TBitBtn& btn) {
    form_.Click(btn);
    ShowDirty();
  });
  for (QPushButton* b : buttons_) b->installEventFilter(this);  // the form may take their presses
  qApp->installEventFilter(this);  // and every key of this window, and presses on its menu bar
  if (!buttons_.empty()) buttons_.front()->setFocus();
  setAcceptDrops(static_cast<bool>(form.OnDropFiles));
  // Tab only: a click on the board leaves the focus where it is.
  setFocusPolicy(Qt::TabFocus);
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusMovedTo(now); });
  InstallFormAccessibility(*this);
}

QWidget* FormWindow::NativeControl(const tk::TControl& c) const {
  return findChild<QWidget*>(QString::fromStdString(c.Name()), Qt::FindDirectChildrenOnly);
}

void FormWindow::ClickItem(tk::TControl& c, int item) {
  form_.ClickItem(c, item);
  ShowDirty();
}

void FormWindow::TakeDesktopColors() {
  gfx::SystemColors& colors = form_.Surface().Colors();
  const QPalette& p = palette();
  colors.rgb[gfx::clBtnFace & 0xFF] = ToTColor(p.color(QPalette::Button));
  colors.rgb[gfx::clWindow & 0xFF] = ToTColor(p.color(QPalette::Base));
  colors.rgb[gfx::clWindowText & 0xFF] = ToTColor(p.color(QPalette::WindowText));
  form_.Invalidate();
}

void FormWindow::ShowDirty() {
  const gfx::TRect dirty = form_.Surface().TakeDirty();
  if (dirty.Empty()) return;
  const QRect r = CoveringRect(ToQRect(dirty), devicePixelRatioF()) & rect();
  show_only_ += r;
  update(r);
}

void FormWindow::paintEvent(QPaintEvent* e) {
  const QRegion system = e->region() - show_only_;
  show_only_ = QRegion();
  // A cycle for each rectangle the system or the form asks for, so that no
  // pixel outside them is painted over.
  QRegion cycles = system + ToQRect(form_.TakeInvalid());
  if (cycles.rectCount() > kMaxPaintCycles) cycles = cycles.boundingRect();
  for (const QRect& r : cycles) form_.PaintCycle(ToTRect(r));
  // What the cycle drew beyond this event's region still has to reach the screen.
  const QRect drawn = CoveringRect(ToQRect(form_.Surface().TakeDirty()), devicePixelRatioF()) & rect();
  const QRegion beyond = QRegion(drawn) - e->region();
  if (!beyond.isEmpty()) {
    show_only_ += beyond;
    update(beyond);
  }

  QPainter painter(this);
  if (devicePixelRatioF() == 1.0) {
    for (const QRect& r : e->region()) painter.drawImage(r.topLeft(), image_, r);
  } else {
    PaintNearest(painter, image_, e->region(), devicePixelRatioF());
  }
  if (OnPaintOver) OnPaintOver(*this, painter, e->region());
  LogFirstPaint();
}

void FormWindow::LogFirstPaint() {
  if (painted_) return;
  painted_ = true;
  if (std::getenv("FREEHAND_LOG_FIRST_PAINT") != nullptr)
    std::fprintf(stderr, "freehand: first paint at %lld ms\n",
                 static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
  // A benchmark hook: bench/startup_bench times whole processes from launch to
  // exit, and this ends the program as soon as its first frame is on screen.
  if (std::getenv("FREEHAND_EXIT_AFTER_FIRST_PAINT") != nullptr)
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void FormWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (QWindow* w = window()->windowHandle()) {
    w->removeEventFilter(this);
    w->installEventFilter(this);
  }
  form_.Invalidate();
}

bool FormWindow::InThisWindow(QObject* o) const {
  return o->isWidgetType() && static_cast<QWidget*>(o)->window() == window();
}

// Offered to the form before any widget of the window sees it, so a key
// taken there neither presses the focused button (Space, Return), moves the
// focus (Tab) nor opens a menu (Alt+letter); a press on the menu bar opens
// no menu. The check for shortcuts comes before the press: a key taken there
// is remembered, so that its press goes nowhere either. Every key going down
// or up here, modifiers included, is told to the form (KeyHeld, KeyUp): it
// takes the rest of a combination whose first key it took.
bool FormWindow::TakenByForm(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::ShortcutOverride:
      if (!InThisWindow(watched)) return false;
      form_.KeyHeld(KeyCode(*static_cast<QKeyEvent*>(e)));
      if (!form_.TakePress()) return false;
      taken_key_ = static_cast<QKeyEvent*>(e)->key();
      e->accept();
      break;
    case QEvent::KeyPress:
      if (!InThisWindow(watched)) return false;
      form_.KeyHeld(KeyCode(*static_cast<QKeyEvent*>(e)));
      if (std::exchange(taken_key_, 0) != static_cast<QKeyEvent*>(e)->key() && !form_.TakePress()) return false;
      break;
    case QEvent::KeyRelease:
      if (InThisWindow(watched) && !static_cast<QKeyEvent*>(e)->isAutoRepeat())
        form_.KeyUp(KeyCode(*static_cast<QKeyEvent*>(e)));
      return false;
    case QEvent::WindowDeactivate:
      if (watched == window()) form_.KeysLost();  // the keys' releases go elsewhere now
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (!qobject_cast<QMenuBar*>(watched) || !InThisWindow(watched) || !form_.TakePress()) return false;
      break;
    default: return false;
  }
  ShowDirty();
  return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
  if (TakenByForm(watched, e)) return true;
  // A press the form takes never reaches the button, so its release clicks nothing.
  if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
      std::find(buttons_.begin(), buttons_.end(), watched) != buttons_.end() && form_.TakePress()) {
    ShowDirty();
    return true;
  }
  if (e->type() == QEvent::Expose && watched == window()->windowHandle())  // window pixels: made client pixels
    Exposed(ExposedRegion(*static_cast<QExposeEvent*>(e)).translated(-mapTo(window(), QPoint(0, 0))) & rect());
  return QWidget::eventFilter(watched, e);
}

// Qt keeps its own copy of the window and only re-shows it when the window is
// uncovered or mapped again; the form runs its paint cycle there instead, as
// a system repaint would: over all of it when the window is shown again
// (mapped, restored), over just the uncovered part otherwise. Hidden, the
// window has lost the pointer grab X held for a drag: no left release comes.
void FormWindow::Exposed(const QRegion& region) {
  const bool exposed = window()->windowHandle()->isExposed();
  if (!exposed) {
    form_.MouseCaptureLost(0);
    ShowDirty();
  } else if (!exposed_) {
    form_.Invalidate();
  } else {
    QRegion covering;
    for (const QRect& r : region) covering += CoveringRect(r, devicePixelRatioF()) & rect();
    show_only_ -= covering;
    update(covering);
  }
  exposed_ = exposed;
}

// An event with the left button up while the form holds a left capture: the
// release went elsewhere (the window was hidden or lost the grab mid-drag).
void FormWindow::EndLostCapture(const QMouseEvent& e) {
  if (!(e.buttons() & Qt::LeftButton)) form_.MouseCaptureLost(ShiftOf(e));
}

void FormWindow::Press(QMouseEvent* e, tk::TShiftState extra) {
  tk::TMouseButton b;
  if (!ToButton(e->button(), b)) {  // back, forward and the others: only what any press does
    if (form_.TakePress()) ShowDirty();
    return;
  }
  EndLostCapture(*e);
  const QPoint p = PixelOf(*e);
  form_.MouseDown(b, ShiftOf(*e) | extra, p.x(), p.y());
  ShowDirty();
}

void FormWindow::mousePressEvent(QMouseEvent* e) { Press(e, 0); }

void FormWindow::mouseDoubleClickEvent(QMouseEvent* e) { Press(e, tk::ssDouble); }

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
  EndLostCapture(*e);
  const QPoint p = PixelOf(*e);
  form_.MouseMove(ShiftOf(*e), p.x(), p.y());
  ShowDirty();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
  tk::TMouseButton b;
  if (!ToButton(e->button(), b)) return;
  const QPoint p = PixelOf(*e);
  form_.MouseUp(b, ShiftOf(*e), p.x(), p.y());
  ShowDirty();
}

void FormWindow::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  form_.MouseLeave();
  ShowDirty();
}

}  // namespace shell

namespace shell {

void FormWindow::keyPressEvent(QKeyEvent* e) {
  const tk::TKey key = KeyOf(e->key());
  if (key == 0 || !form_.KeyDown(key, ShiftOf(e->modifiers()))) {
    QWidget::keyPressEvent(e);
    return;
  }
  e->accept();
  ShowDirty();
}

bool FormWindow::focusNextPrevChild(bool next) {
  const QWidget* focused = focusWidget();
  const tk::TControl* from = form_.FocusedControl();
  for (const auto& c : form_.Controls())
    if (focused && focused != this && NativeControl(*c) == focused) from = c.get();
  tk::TControl* to = form_.NextTabStop(from, next);
  const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
  if (QWidget* native = to ? NativeControl(*to) : nullptr) {
    native->setFocus(reason);
  } else if (auto* g = dynamic_cast<tk::TGraphicControl*>(to)) {
    form_.SetFocusedControl(g);
    setFocus(reason);
  } else {
    return QWidget::focusNextPrevChild(next);
  }
  ShowDirty();
  return true;
}

// Qt's own focus event for the window comes after this: the item's follows it.
void FormWindow::focusInEvent(QFocusEvent*) {
  QTimer::singleShot(0, this, [this] { AnnounceFocusedItem(*this); });
}

void FormWindow::focusOutEvent(QFocusEvent*) {}

// A native control of this window took the focus: no graphic control keeps it.
// The window itself took it some other way: the first graphic tab stop does.
void FormWindow::FocusMovedTo(QWidget* now) {
  if (now && now != this && isAncestorOf(now)) {
    form_.SetFocusedControl(nullptr);
  } else if (now == this && !form_.FocusedControl()) {
    tk::TControl* c = nullptr;
    for (std::size_t n = form_.Controls().size(); n > 0; --n) {
      c = form_.NextTabStop(c, true);
      if (auto* g = dynamic_cast<tk::TGraphicControl*>(c)) {
        form_.SetFocusedControl(g);
        break;
      }
    }
  }
  ShowDirty();
}

FormWindow::~FormWindow() { QObject::disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

bool FormWindow::MayClose() {
  // The desktop session is ending: no question may hold it up. The journal
  // keeps the drawing, offered back at the next start.
  if (qApp->isSavingSession()) return true;
  const bool may = form_.CloseQuery();
  ShowDirty();
  return may;
}

void FormWindow::dragEnterEvent(QDragEnterEvent* e) {
  if (!LocalFiles(*e->mimeData()).empty()) e->acceptProposedAction();
}

// Opened once the drop is over, so that a question box does not hold up the
// program the file came from.
void FormWindow::dropEvent(QDropEvent* e) {
  std::vector<std::string> files = LocalFiles(*e->mimeData());
  if (files.empty()) return;
  e->acceptProposedAction();
  QTimer::singleShot(0, this, [this, files = std::move(files)] {
    form_.DropFiles(files);
    ShowDirty();
  });
}

}  // namespace shell
