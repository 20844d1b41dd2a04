#pragma once
#include <optional>
#include <string>

#include "text/message.h"
#include "toolkit/types.h"

namespace window {

// What the main window's keys do.
enum class KeyAction {
  kSave,       // asks for a name the first time
  kSaveAs,
  kOpen,
  kNew,
  kQuit,
  kBackspace,  // the "backspace" button
  kRedo,       // brings back the stroke taken back last
  kRepaint,    // the "repaint" button
  kPlayBack,   // plays the drawing back on the board, or stops playing it
  kStopPlayBack,
  kExport,
  kCopy,
  kPrint,
  kWidth1,     // presses the pen-width button of width 1; kWidth1 + i that of width i + 1
  kWidth2,
  kWidth3,
  kWidth4,
  kWidth5,
  kKeys,       // the box listing the keys
};

// The action of `key` with exactly the Shift, Ctrl and Alt keys of `shift`
// held (mouse buttons in `shift` do not count); none for any other key.
std::optional<KeyAction> ActionOfKey(tk::TKey key, tk::TShiftState shift);

// The first key of `action` as shown in a menu ("Ctrl+Z"); every action has one.
std::string ShortCutOf(KeyAction action);

// One line per action, in the order above: its keys, then what it does; each line ends in a line break.
text::Message KeyList();

}  // namespace window
