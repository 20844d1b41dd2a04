#pragma once
#include <functional>
#include <string>

#include "gfx/color.h"
#include "gfx/geometry.h"

namespace tk {

using gfx::TColor;
using gfx::TPoint;
using gfx::TRect;

class TObject;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys and mouse buttons held during an event, as bits.
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16,
                             ssMiddle = 32, ssDouble = 64;

enum TCursor { crArrow, crHandPoint };

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2 };
inline constexpr int ANSI_CHARSET = 0, DEFAULT_CHARSET = 1;

// Height below zero is the character height in pixels, as a form stores it.
struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  TColor Color = gfx::clWindowText;
  unsigned Style = 0;  // TFontStyle bits
  int Charset = DEFAULT_CHARSET;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

}  // namespace tk
