#include "shell/frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/menu_bar.h"
#include "shell/translated_text.h"
#include "shell/window_placement.h"

namespace shell {

namespace {

constexpr Qt::WindowFlags kSingleBorderFlags = Qt::Window | Qt::WindowTitleHint |
                                               Qt::WindowSystemMenuHint |
                                               Qt::WindowMinimizeButtonHint |
                                               Qt::WindowCloseButtonHint;

}  // namespace

FrameWindow::FrameWindow(tk::TForm& form) : QWidget(nullptr, kSingleBorderFlags) {
  setWindowTitle(Translated(form.Caption()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // the client's size plus the menu bar's height
  // The menu bar first: screen readers meet the children in the order they were made.
  if (tk::TMainMenu* menu = form.Menu()) {
    menu_bar_ = CreateMenuBar(form, *menu, *this, [this] { client_->ShowDirty(); });
    layout->setMenuBar(menu_bar_);
  }
  client_ = new FormWindow(form, this);
  layout->addWidget(client_);
  layout->activate();
  // The stored position, unless the window would not fit on the screen there.
  const QPoint stored(form.Left(), form.Top());
  const QScreen* screen = QGuiApplication::screenAt(stored);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  move(screen ? FittedPosition(stored, size(), screen->availableGeometry()) : stored);
}

void FrameWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(e);
  if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
    client_->Form().Invalidate();
}

void FrameWindow::closeEvent(QCloseEvent* e) {
  if (client_->MayClose()) {
    e->accept();
  } else {
    e->ignore();
  }
}

}  // namespace shell
