#pragma once
#include <string>

#include "gfx/surface.h"

class QImage;
class QPaintDevice;

namespace shell {

// The board's image on the clipboard.
void CopyImage(const gfx::Surface& image);

// Qt's print dialog over the active window (a printer, or a PDF file without
// one); prints the image if the user goes ahead. "" or why it failed.
std::string PrintImage(const gfx::Surface& image);

// Draws `image` on the device's page as large as fits, keeping its shape,
// centred at the top; false when the device cannot be painted on.
bool PaintOnPage(QPaintDevice& page, const QImage& image);

}  // namespace shell
