#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "text/message.h"
#include "toolkit/types.h"

namespace tk {

// What a screen reader is told about a control, or about one part of one (a
// button of a grid). The host turns it into the platform's accessibility.
enum TAccessibleRole : std::uint8_t { arGraphic, arStaticText, arPushButton, arRadioButton, arCheckBox };

enum TAccessibleState : unsigned {
  asCheckable = 1,
  asChecked = 2,
  asFocusable = 4,
  asFocused = 8,      // holds the form's keyboard focus (the host adds whether the window has it)
  asInvisible = 16,
  asUnavailable = 32,
};

struct TAccessibleItem {
  TAccessibleRole role = arGraphic;
  text::Message name;         // what is read out; the host leaves out blanks at either end (ReadableText)
  text::Message description;  // more about it ("3 strokes"); may be empty
  unsigned states = 0;        // TAccessibleState bits
  TRect bounds;               // form client pixels
};

// What changed about an item, for the host to announce.
enum TAccessibleChange : std::uint8_t { acState, acName, acDescription, acFocus };

// `s` without the blanks at either end: a caption as it is read out.
inline std::string ReadableText(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

}  // namespace tk
