#pragma once
#include <string>

#include "gfx/surface.h"

class QImage;
class QPaintDevice;
class QPrinter;
class QSize;

namespace shell {

// The board's image on the clipboard.
void CopyImage(const gfx::Surface& image);

// Qt's print dialog over the active window (a printer, or a PDF file without
// one), set up by SetUpPrinter; prints the image if the user goes ahead. ""
// or why it failed. `drawingFile` ("" unnamed) is never printed over.
std::string PrintImage(const gfx::Surface& image, const std::string& documentName, const std::string& drawingFile);

// The page `printer` was set up for, as a PDF written whole to its output
// file through SaveFile: "" or why not, with any old file left as it was.
// Never over `drawingFile` (the drawing's own file, by any name) nor over any
// file that reads as a drawing (it starts as one does), as an export never is.
std::string PrintToPdfFile(const QPrinter& printer, const QImage& picture, const std::string& drawingFile = "");

// A landscape page for an image wider than tall, portrait otherwise; the job
// (and a PDF's title) named `documentName`.
void SetUpPrinter(QPrinter& printer, const QSize& image, const std::string& documentName);

// Draws `image` as large as fits on the device's page (the printable area of
// a printer), keeping its shape, centred both ways; false when the device
// cannot be painted on.
bool PaintOnPage(QPaintDevice& page, const QImage& image);

}  // namespace shell
