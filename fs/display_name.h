#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace fs {

// A file name as one readable line for a message: valid UTF-8 is kept; a byte
// that is not part of valid UTF-8 shows as \xNN, and control characters as
// \n, \t, \r or \xNN (C1 controls by their two bytes), so nothing the name
// holds can break the line or reach the terminal as a command.
std::string DisplayName(const std::string& path);

// The length of the valid UTF-8 sequence at s[i] (shortest form, no
// surrogates, at most U+10FFFF), or 0 if there is none; i < s.size().
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i);

}  // namespace fs
