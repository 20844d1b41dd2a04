#include "shell/board_output.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "shell/qt_image.h"

namespace shell {

void CopyImage(const gfx::Surface& image) { QGuiApplication::clipboard()->setImage(ToQImage(image)); }

std::string PrintImage(const gfx::Surface& image) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setWindowTitle("print drawing");
  if (dialog.exec() != QDialog::Accepted) return "";
  return PaintOnPage(printer, ToQImage(image)) ? "" : "the printer could not be started";
}

bool PaintOnPage(QPaintDevice& page, const QImage& image) {
  QPainter painter;
  if (!painter.begin(&page)) return false;
  const QSize size = image.size().scaled(page.width(), page.height(), Qt::KeepAspectRatio);
  painter.drawImage(QRect(QPoint((page.width() - size.width()) / 2, 0), size), image);
  return painter.end();
}

}  // namespace shell
