// A bare Qt Widgets window of the main window's client size: the yardstick for
// the program's start-up time and memory. Like the program, it prints the time
// of its first paint (ms since the epoch) with FREEHAND_LOG_FIRST_PAINT set,
// and quits right after it with FREEHAND_EXIT_AFTER_FIRST_PAINT set. With
// --menu-bar it has a menu bar of four empty menus above it, as the program does.
#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
  QWidget frame;
  frame.setWindowTitle("bare window");
  auto* layout = new QVBoxLayout(&frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  if (argc > 1 && std::strcmp(argv[1], "--menu-bar") == 0) {
    auto* bar = new QMenuBar(&frame);
    for (const char* title : {"&File", "&Edit", "&Pen", "&Help"}) bar->addMenu(new QMenu(title, bar));
    layout->setMenuBar(bar);
  }
  auto* client = new BareWindow;
  client->setFixedSize(828, 617);
  layout->addWidget(client);
  frame.show();
  return app.exec();
}
