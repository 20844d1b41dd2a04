#pragma once
#include <QColor>
#include <QFont>
#include <QRect>

#include "gfx/color.h"
#include "toolkit/types.h"

// Conversions between the class library's value types and Qt's.
namespace shell {

inline QRect ToQRect(const gfx::TRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }
inline gfx::TRect ToTRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// An RGB colour value ($00BBGGRR) as a QColor; resolve system colours first.
inline QColor ToQColor(gfx::TColor rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
inline gfx::TColor ToTColor(const QColor& c) {
  return static_cast<gfx::TColor>(c.red()) | (static_cast<gfx::TColor>(c.green()) << 8) |
         (static_cast<gfx::TColor>(c.blue()) << 16);
}

// Family, pixel height and style; the colour goes into a palette (see native_controls).
QFont ToQFont(const tk::TFont& f);

// Lets families a stored form names resolve to installed metric-compatible ones.
void InstallFontSubstitutes();

}  // namespace shell
