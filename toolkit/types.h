#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// Virtual key codes as the system numbers them: letters and digits are their
// upper-case characters ('A', '0'); these name the others a form handles.
using TKey = std::uint16_t;
inline constexpr TKey VK_BACK = 0x08, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_LEFT = 0x25,
                       VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_F1 = 0x70, VK_F5 = 0x74, VK_F6 = 0x75;

// The step an arrow key takes on a grid, one of dx and dy being +-1; false
// (both 0) for any other key.
constexpr bool ArrowStep(TKey key, int& dx, int& dy) {
  dx = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
  dy = key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
  return dx != 0 || dy != 0;
}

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
// A handler that acts on the key sets Key to 0.
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TDropFilesEvent = std::function<void(TObject* Sender, const std::vector<std::string>& Files)>;

}  // namespace tk
