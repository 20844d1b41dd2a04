/*
 * Turns the board's strokes into Qt vector drawing and into PDF bytes. PaintBoard does the drawing
 * for any painter already set to board pixels; PdfInMemory supplies a page and leaves its content
 * to a callback, so that an export and a print can share it. Bytes are complete before WritePdf
 * touches the disk, and an empty array carries a failure from one step to the next.
 */
#include "shell/board_vectors.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <cstdlib>

#include "picture/board_geometry.h"
#include "shell/pdf_date.h"
#include "shell/save_file.h"

namespace shell {

namespace {

// Red is in the lowest byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
QColor ToQColor(gfx::TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QPointF ToQPoint(const picture::PathPoint& p) { return {p.x, p.y}; }

constexpr int kBoardDpi = 96;  // a board pixel as a CSS pixel, as the SVG export's

}  // namespace

QPainterPath ToPainterPath(const picture::FittedPath& path) {
  QPainterPath out(ToQPoint(path.start));
  for (const picture::PathPiece& p : path.pieces) {
    if (p.cubic)
      out.cubicTo(ToQPoint(p.c1), ToQPoint(p.c2), ToQPoint(p.end));
    else
      out.lineTo(ToQPoint(p.end));
  }
  return out;
}

void PaintBoard(QPainter& painter, const BoardDrawing& drawing) {
  painter.setRenderHint(QPainter::Antialiasing);
  if (drawing.background)
    painter.fillRect(QRectF(0, 0, picture::BoardWidth, picture::BoardHeight), ToQColor(picture::BoardColor));
  // drawPath also fills with the current brush, which would close and fill the open strokes.
  painter.setBrush(Qt::NoBrush);
  for (const picture::StrokePath& s : drawing.paths) {
    painter.setPen(QPen(ToQColor(s.color), s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(ToPainterPath(s.path));
  }
}

QByteArray BoardPdf(const BoardDrawing& drawing, const std::string& title) {
  // 800 x 500 pixels make 600 x 375 points. As the writer's resolution is kBoardDpi too, one
  // device unit is one board pixel and PaintBoard needs no scaling.
  const QSizeF points(picture::BoardWidth * 72.0 / kBoardDpi, picture::BoardHeight * 72.0 / kBoardDpi);
  // Portrait keeps the size as given, though it is wider than tall; Landscape would swap the
  // sides.
  const QPageLayout page(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                         QMarginsF());
  return PdfInMemory(page, kBoardDpi, QFile::decodeName(title.c_str()), [&drawing](QPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    PaintBoard(painter, drawing);
    return painter.end();
  });
}

text::Message SavePdf(const std::string& path, const BoardDrawing& drawing, const std::string& title) {
  return WritePdf(path, BoardPdf(drawing, title));
}

QByteArray PdfInMemory(const QPageLayout& layout, int resolution, const QString& title,
                       const std::function<bool(QPaintDevice& page)>& paint) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(resolution);
    if (!writer.setPageLayout(layout)) return {};
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("freehand"));
    // Returns a fresh empty array, since pdf may already hold part of a file.
    if (!paint(writer)) return {};
  }  // the writer finishes the file as it goes
  // The date of writing is the one byte sequence that changes from one run to
  // the next; reproducible builds name the date to use instead.
  return WithCreationDate(std::move(pdf), SourceDateEpoch(std::getenv("SOURCE_DATE_EPOCH")));
}

text::Message WritePdf(const std::string& path, const QByteArray& pdf) {
  if (pdf.isEmpty()) return FH_TR("window", "cannot make the PDF");
  // The bytes are only viewed here, so pdf has to outlive the call.
  return SaveFile(path, {reinterpret_cast<const std::uint8_t*>(pdf.constData()), static_cast<std::size_t>(pdf.size())});
}

}  // namespace shell
