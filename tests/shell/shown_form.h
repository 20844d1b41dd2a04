#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "shell/form_window.h"
#include "shell/qt_host.h"
#include "toolkit/application.h"
#include "window/unit1.h"

namespace shell_test {

// The one host (and QApplication) of the test process; made before the first
// test, destroyed after the last one, before the process exits.
shell::QtHost& Host();

inline void ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

// A main window shown by the host on the offscreen platform, with its first
// paint done.
class ShownForm : public ::testing::Test {
 protected:
  ShownForm() {
    form.AttachHost(&Host());
    form.DoCreate();
    Host().ShowForm(form);
    ProcessEvents();
  }
  ~ShownForm() override {
    Host().CloseForm(form);
    form.DoDestroy();
  }

  shell::FormWindow& Window() { return *Host().WindowOf(form); }

  // Mouse events as Qt delivers them, in window client pixels.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), Window().mapToGlobal(QPointF(at)), button, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(&Window(), &e);
  }
  void Press(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    Send(QEvent::MouseButtonPress, at, b, b);
  }
  void DoubleClick(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    Send(QEvent::MouseButtonDblClick, at, b, b);
  }
  void Move(QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
    Send(QEvent::MouseMove, at, Qt::NoButton, held);
  }
  void Release(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    Send(QEvent::MouseButtonRelease, at, b, Qt::NoButton);
  }

  // A board pixel as the surface holds it, RGB $00BBGGRR.
  gfx::TColor BoardPixel(int x, int y) { return form.Surface().PixelAt(16 + x, 104 + y); }

  window::TForm1 form;
};

}  // namespace shell_test
