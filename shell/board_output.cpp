#include "shell/board_output.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "shell/qt_image.h"

namespace shell {

void CopyImage(const gfx::Surface& image) { QGuiApplication::clipboard()->setImage(ToQImage(image)); }

std::string PrintImage(const gfx::Surface& image, const std::string& documentName) {
  const QImage picture = ToQImage(image);
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer, picture.size(), documentName);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setWindowTitle("print drawing");
  if (dialog.exec() != QDialog::Accepted) return "";
  return PaintOnPage(printer, picture) ? "" : "the printer could not be started";
}

void SetUpPrinter(QPrinter& printer, const QSize& image, const std::string& documentName) {
  printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(QFile::decodeName(documentName.c_str()));
}

bool PaintOnPage(QPaintDevice& page, const QImage& image) {
  QPainter painter;
  if (!painter.begin(&page)) return false;
  const QSize size = image.size().scaled(page.width(), page.height(), Qt::KeepAspectRatio);
  const QPoint topLeft((page.width() - size.width()) / 2, (page.height() - size.height()) / 2);
  painter.drawImage(QRect(topLeft, size), image);
  return painter.end();
}

}  // namespace shell
