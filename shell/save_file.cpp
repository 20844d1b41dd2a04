/*
 * Saves bytes and surfaces through one atomic writer: both SavePng overloads make a QImage,
 * WritePng encodes it in memory, and SaveFile writes the result. A failed encoding returns its
 * message before the target is touched.
 */
#include "shell/save_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "disk/atomic_write.h"
#include "shell/qt_image.h"

namespace shell {

text::Message SaveFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  return disk::WriteFileAtomically(path, bytes);
}

// Encoded in memory first: the file is only touched with all of its bytes at hand.
namespace {

text::Message WritePng(const std::string& path, const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
    return FH_TR("window", "cannot encode the image");
  return SaveFile(path, {reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<std::size_t>(png.size())});
}

}  // namespace

text::Message SavePng(const std::string& path, const gfx::Surface& image) { return WritePng(path, ToQImage(image)); }

text::Message SavePng(const std::string& path, const gfx::Surface& image, gfx::TColor clear) {
  // RGB32 has no usable alpha; the conversion sets it to 255 in every pixel and lets the loop
  // below clear it. The match there is exact, so a colour one step off `clear` stays opaque.
  QImage keyed = ToQImage(image).convertToFormat(QImage::Format_ARGB32);
  const QRgb opaqueClear = gfx::ToPixel(clear);
  for (int y = 0; y < keyed.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if (row[x] == opaqueClear) row[x] = 0;
  }
  return WritePng(path, keyed);
}

}  // namespace shell
