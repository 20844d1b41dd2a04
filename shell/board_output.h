#pragma once
#include <string>

#include "gfx/surface.h"
#include "shell/board_vectors.h"
#include "text/message.h"

class QPaintDevice;
class QPrinter;
class QSize;
class QWidget;

namespace shell {

// The board on the clipboard: its image, and `svg` as image/svg+xml for
// programs that paste vectors (none when empty).
void CopyImage(const gfx::Surface& image, const std::string& svg = "");

// Qt's print dialog, modal over `parent` (the main window; a printer, or a PDF file without
// one), set up by SetUpPrinter; prints the drawing as vectors if the user goes
// ahead. Empty, or why it failed. `drawingFile` ("" unnamed) is never printed over.
text::Message PrintDrawing(QWidget* parent, const BoardDrawing& drawing, const std::string& documentName,
                           const std::string& drawingFile);

// The page `printer` was set up for, as a PDF written whole to its output
// file through SaveFile: empty, or why not, with any old file left as it was.
// Never over `drawingFile` (the drawing's own file, by any name) nor over any
// file that reads as a drawing (it starts as one does), as an export never is.
text::Message PrintToPdfFile(const QPrinter& printer, const BoardDrawing& drawing, const std::string& drawingFile = "");

// A landscape page for a picture wider than tall, portrait otherwise; the job
// (and a PDF's title) named `documentName`.
void SetUpPrinter(QPrinter& printer, const QSize& picture, const std::string& documentName);

// Draws the board as large as fits on the device's page (the printable area
// of a printer), keeping its shape, centred both ways; false when the device
// cannot be painted on.
bool PaintOnPage(QPaintDevice& page, const BoardDrawing& drawing);

}  // namespace shell
