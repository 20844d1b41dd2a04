#pragma once
#include <QImage>

#include "gfx/surface.h"

namespace shell {

// A copy of the surface's pixels as an opaque RGB32 image.
inline QImage ToQImage(const gfx::Surface& s) {
  return QImage(reinterpret_cast<const uchar*>(s.Bits()), s.Width(), s.Height(), s.Pitch() * 4,
                QImage::Format_RGB32)
      .copy();
}

}  // namespace shell
