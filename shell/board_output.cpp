/*
 * Sends the board out of the program, to the clipboard or to a printer. Printing prepares a
 * printer, lets the user change it in the dialog and then branches: output to a named PDF file is
 * built in memory and written afterwards, anything else is painted straight onto the printer. Both
 * branches draw through PaintOnPage, so the layout rules are the same. A cancelled dialog gives
 * the same empty result as success.
 */
#include "shell/board_output.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "fs/display_name.h"
#include "fs/same_file.h"
#include "picture/board_geometry.h"
#include "shell/qt_image.h"
#include "stroke/drawing_file.h"

namespace shell {

void CopyImage(const gfx::Surface& image, const std::string& svg) {
  auto* data = new QMimeData;  // the clipboard takes it
  data->setImageData(ToQImage(image));
  if (!svg.empty()) data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(svg));
  QGuiApplication::clipboard()->setMimeData(data);
}

std::string PrintDrawing(QWidget* parent, const BoardDrawing& drawing, const std::string& documentName,
                         const std::string& drawingFile) {
  QPrinter printer(QPrinter::HighResolution);
  // Done before the dialog is made, so that it opens with these settings and the user's own
  // choices come last.
  SetUpPrinter(printer, QSize(picture::BoardWidth, picture::BoardHeight), documentName);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QCoreApplication::translate("BoardOutput", "print drawing"));
  if (dialog.exec() != QDialog::Accepted) return "";
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    return PrintToPdfFile(printer, drawing, drawingFile);
  return PaintOnPage(printer, drawing) ? "" : "the printer could not be started";
}

std::string PrintToPdfFile(const QPrinter& printer, const BoardDrawing& drawing, const std::string& drawingFile) {
  const std::string path = QFile::encodeName(printer.outputFileName()).toStdString();
  // Both refusals come before anything is drawn or written. An unnamed drawing has no file to
  // compare with.
  if (!drawingFile.empty() && fs::SameFile(path, drawingFile))
    return fs::DisplayName(path) + " is the drawing's own file";
  std::vector<std::uint8_t> head;
  // A file that cannot be read passes this test. The size is checked first because std::equal
  // reads as many bytes from head as the magic has.
  if (stroke::ReadDrawingFile(path, head) == stroke::DrawingError::kNone && head.size() >= sizeof stroke::DrawingMagic &&
      std::equal(std::begin(stroke::DrawingMagic), std::end(stroke::DrawingMagic), head.begin()))
    return fs::DisplayName(path) + " is a drawing";
  const QByteArray pdf = PdfInMemory(printer.pageLayout(), printer.resolution(), printer.docName(),
                                     [&drawing](QPaintDevice& page) { return PaintOnPage(page, drawing); });
  const std::string error = WritePdf(path, pdf);
  return error.empty() ? "" : fs::DisplayName(path) + ": " + error;
}

void SetUpPrinter(QPrinter& printer, const QSize& picture, const std::string& documentName) {
  printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(QFile::decodeName(documentName.c_str()));
}

bool PaintOnPage(QPaintDevice& page, const BoardDrawing& drawing) {
  QPainter painter;
  if (!painter.begin(&page)) return false;
  const QSizeF board(picture::BoardWidth, picture::BoardHeight);
  // On a page of 4000 x 3000 dots the 800 x 500 board becomes 4000 x 2500: it is moved down by
  // 250, then scaled by 5. The move comes first because its offsets are in page dots.
  const QSizeF size = board.scaled(page.width(), page.height(), Qt::KeepAspectRatio);
  painter.translate((page.width() - size.width()) / 2, (page.height() - size.height()) / 2);
  painter.scale(size.width() / board.width(), size.height() / board.height());
  painter.setClipRect(QRectF(QPointF(0, 0), board));  // strokes that leave the board stay off the page
  PaintBoard(painter, drawing);
  return painter.end();
}

}  // namespace shell
