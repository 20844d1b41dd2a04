// A bare Qt Widgets window of the main window's client size: the yardstick for
// the program's start-up time and memory. Like the program, it prints the time
// of its first paint (ms since the epoch) with FREEHAND_LOG_FIRST_PAINT set,
// and quits right after it with FREEHAND_EXIT_AFTER_FIRST_PAINT set.
#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), palette().window());
    if (painted_) return;
    painted_ = true;
    if (std::getenv("FREEHAND_LOG_FIRST_PAINT") != nullptr)
      std::fprintf(stderr, "bare_window: first paint at %lld ms\n",
                   static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    if (std::getenv("FREEHAND_EXIT_AFTER_FIRST_PAINT") != nullptr)
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow w;
  w.setWindowTitle("bare window");
  w.setFixedSize(828, 617);
  w.show();
  return app.exec();
}
