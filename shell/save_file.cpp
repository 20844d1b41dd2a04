#include "shell/save_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "shell/atomic_write.h"
#include "shell/qt_image.h"

namespace shell {

std::string SaveFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  return WriteFileAtomically(path, bytes);
}

// Encoded in memory first: the file is only touched with all of its bytes at hand.
std::string SavePng(const std::string& path, const gfx::Surface& image) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !ToQImage(image).save(&buffer, "PNG")) return "cannot encode the image";
  return WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(png.constData()),
                                    static_cast<std::size_t>(png.size())});
}

}  // namespace shell
