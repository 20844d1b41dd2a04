/*
 * Turns a name's bytes into text for one line, one UTF-8 sequence at a time. DisplayName asks
 * Utf8SequenceLength how many bytes belong together at each position, then copies or escapes them.
 * A backslash in the name is copied unchanged, so the text cannot always be turned back into the
 * name.
 */
#include "fs/display_name.h"

namespace fs {

std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  // Past the end this gives 0, which is no continuation byte, so a sequence cut short fails the
  // range checks without a read beyond s.
  const auto at = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
  const unsigned lead = at(i);
  std::size_t length;
  unsigned low = 0x80, high = 0xBF;  // the range of the first continuation byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // shorter forms
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // shorter forms
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (at(i + 1) < low || at(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
  return length;
}

namespace {

void AppendHex(std::string& out, unsigned char byte) {
  static const char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 15];
}

}  // namespace

std::string DisplayName(const std::string& path) {
  std::string out;
  for (std::size_t i = 0; i < path.size();) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    const std::size_t length = Utf8SequenceLength(path, i);
    if (length == 1 && (c < 0x20 || c == 0x7F)) {
      if (c == '\n') out += "\\n";
      else if (c == '\t') out += "\\t";
      else if (c == '\r') out += "\\r";
      else AppendHex(out, c);
    } else if (length == 0) {
      AppendHex(out, c);
    } else if (c == 0xC2 && static_cast<unsigned char>(path[i + 1]) < 0xA0) {  // U+0080..U+009F
      AppendHex(out, c);
      AppendHex(out, static_cast<unsigned char>(path[i + 1]));
    } else {
      out.append(path, i, length);
    }
    // An invalid byte advances by one only, so E2 82 41 shows as \xe2\x82A and the A is not
    // swallowed.
    i += length == 0 ? 1 : length;
  }
  return out;
}

}  // namespace fs
