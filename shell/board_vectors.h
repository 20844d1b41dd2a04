#pragma once
#include <functional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "picture/board_paths.h"
#include "text/message.h"

class QPageLayout;
class QPaintDevice;
class QPainter;
class QPainterPath;

namespace shell {

// What a vector picture of the board holds: the strokes' paths, over the
// board's colour or over nothing.
struct BoardDrawing {
  std::vector<picture::StrokePath> paths;
  bool background = true;
};

// One stroke's path in board pixels: a line or a cubic per piece.
QPainterPath ToPainterPath(const picture::FittedPath& path);

// Paints `drawing` with `painter`, whose coordinates are board pixels: the
// board's rectangle (with `background`), then each stroke with its pen's
// colour and width, round caps and joins. The painter's clip is the caller's.
void PaintBoard(QPainter& painter, const BoardDrawing& drawing);

// A one-page PDF of `drawing` as vectors, no image inside: the page the
// board's size at 96 pixels an inch (600 x 375 points), titled `title`.
// Empty when Qt could not make it.
QByteArray BoardPdf(const BoardDrawing& drawing, const std::string& title);

// That PDF written to `path` through SaveFile: empty or why not, any old file
// left as it was.
text::Message SavePdf(const std::string& path, const BoardDrawing& drawing, const std::string& title);

// A PDF of one page of `layout` at `resolution` dots an inch, drawn by
// `paint`, made in memory (Qt's own PDF file output writes in place and
// reports success after a failed write). The same drawing makes the same
// bytes: the creation date is SOURCE_DATE_EPOCH's when that is set, else
// there is none. Empty when Qt or `paint` failed.
QByteArray PdfInMemory(const QPageLayout& layout, int resolution, const QString& title,
                       const std::function<bool(QPaintDevice& page)>& paint);

// `pdf` written to `path` through SaveFile: empty or why not; an empty `pdf` is
// one that could not be made, and nothing is written.
text::Message WritePdf(const std::string& path, const QByteArray& pdf);

}  // namespace shell
