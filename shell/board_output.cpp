#include "shell/board_output.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "picture/board_geometry.h"
#include "shell/qt_image.h"
#include "shell/save_file.h"
#include "stroke/drawing_file.h"
#include "window/display_name.h"
#include "window/same_file.h"

namespace shell {

void CopyImage(const gfx::Surface& image, const std::string& svg) {
  auto* data = new QMimeData;  // the clipboard takes it
  data->setImageData(ToQImage(image));
  if (!svg.empty()) data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(svg));
  QGuiApplication::clipboard()->setMimeData(data);
}

std::string PrintDrawing(const BoardDrawing& drawing, const std::string& documentName, const std::string& drawingFile) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer, QSize(picture::BoardWidth, picture::BoardHeight), documentName);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setWindowTitle(QCoreApplication::translate("BoardOutput", "print drawing"));
  if (dialog.exec() != QDialog::Accepted) return "";
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    return PrintToPdfFile(printer, drawing, drawingFile);
  return PaintOnPage(printer, drawing) ? "" : "the printer could not be started";
}

// Qt's own PDF output writes the file in place and reports success after a
// failed write; this one is made in memory and written as every save is.
std::string PrintToPdfFile(const QPrinter& printer, const BoardDrawing& drawing, const std::string& drawingFile) {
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
    if (!PaintOnPage(writer, drawing)) return "cannot make the PDF";
  }
  const std::string error =
      SaveFile(path, {reinterpret_cast<const std::uint8_t*>(pdf.constData()), static_cast<std::size_t>(pdf.size())});
  return error.empty() ? "" : window::DisplayName(path) + ": " + error;
}

void SetUpPrinter(QPrinter& printer, const QSize& picture, const std::string& documentName) {
  printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(QFile::decodeName(documentName.c_str()));
}

bool PaintOnPage(QPaintDevice& page, const BoardDrawing& drawing) {
  QPainter painter;
  if (!painter.begin(&page)) return false;
  const QSizeF board(picture::BoardWidth, picture::BoardHeight);
  const QSizeF size = board.scaled(page.width(), page.height(), Qt::KeepAspectRatio);
  painter.translate((page.width() - size.width()) / 2, (page.height() - size.height()) / 2);
  painter.scale(size.width() / board.width(), size.height() / board.height());
  painter.setClipRect(QRectF(QPointF(0, 0), board));  // strokes that leave the board stay off the page
  PaintBoard(painter, drawing);
  return painter.end();
}

}  // namespace shell
