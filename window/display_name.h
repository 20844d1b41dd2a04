#pragma once
#include <string>

namespace window {

// A file name as one readable line for a message: valid UTF-8 is kept; a byte
// that is not part of valid UTF-8 shows as \xNN, and control characters as
// \n, \t, \r or \xNN (C1 controls by their two bytes), so nothing the name
// holds can break the line or reach the terminal as a command.
std::string DisplayName(const std::string& path);

}  // namespace window
