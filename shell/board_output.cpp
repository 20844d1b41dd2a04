#include "shell/board_output.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "shell/qt_image.h"
#include "shell/save_file.h"
#include "stroke/drawing_file.h"
#include "window/display_name.h"
#include "window/same_file.h"

namespace shell {

void CopyImage(const gfx::Surface& image) { QGuiApplication::clipboard()->setImage(ToQImage(image)); }

std::string PrintImage(const gfx::Surface& image, const std::string& documentName, const std::string& drawingFile) {
  const QImage picture = ToQImage(image);
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer, picture.size(), documentName);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setWindowTitle("print drawing");
  if (dialog.exec() != QDialog::Accepted) return "";
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    return PrintToPdfFile(printer, picture, drawingFile);
  return PaintOnPage(printer, picture) ? "" : "the printer could not be started";
}

// Qt's own PDF output writes the file in place and reports success after a
// failed write; this one is made in memory and written as every save is.
std::string PrintToPdfFile(const QPrinter& printer, const QImage& picture, const std::string& drawingFile) {
  const std::string path = QFile::encodeName(printer.outputFileName()).toStdString();
  if (!drawingFile.empty() && window::SameFile(path, drawingFile))
    return window::DisplayName(path) + " is the drawing's own file";
  std::vector<std::uint8_t> head;
  if (stroke::ReadDrawingFile(path, head) == stroke::DrawingError::kNone && head.size() >= sizeof stroke::DrawingMagic &&
      std::equal(std::begin(stroke::DrawingMagic), std::end(stroke::DrawingMagic), head.begin()))
    return window::DisplayName(path) + " is a drawing";
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) return "cannot make the PDF";
    QPdfWriter writer(&buffer);
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    if (!PaintOnPage(writer, picture)) return "cannot make the PDF";
  }
  const std::string error =
      SaveFile(path, {reinterpret_cast<const std::uint8_t*>(pdf.constData()), static_cast<std::size_t>(pdf.size())});
  return error.empty() ? "" : window::DisplayName(path) + ": " + error;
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
