#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "fuzz/fuzz_session.h"

namespace fuzz {

// Runs `data` as a script of user actions against the session's main window,
// reset first, checks the record after every event and, at the end, a replay
// of the board (its pixels too when the session draws them) and that closing
// the window frees every block. Returns the first broken invariant, or "" when
// all held.
//
// The script is a sequence of actions; each is an opcode byte (taken modulo
// the number of actions) followed by its argument bytes. Reads past the end
// give 0. A point is a class byte and two 16-bit words (x, then y):
//   class & 7:  0, 1  inside the board        2  on or next to its edges
//               3     anywhere on the form    4  off the form, up to 4096 out
//               5     far off, up to 2^24 out 6  near the last point   7  the last point
//   bits 3 and 4 pick the side (x, y) for classes 4 and 5.
//
//   op  action        arguments
//   0   press         button byte (% 3: left, right, middle), shift byte, point
//   1   move          shift byte, point
//   2   release       button byte, shift byte, point
//   3   walk          n byte, then 1 + n % 32 step bytes (dx = low nibble - 8,
//                     dy = high nibble - 8), each a move from the last point
//   4   "clear"       -
//   5   "backspace"   -   (its replay is checked)
//   6   "repaint"     -   (its replay is checked)
//   7   pointer leaves the window
//   8   system paint  4 bytes: left, top, width, height of the area (scaled)
//   9   pen width     x byte, y byte: left press and release on the width buttons
//   10  pen colour    x byte, y byte: left press and release on the colour grid
//   11  fail next     byte: allocations to fail (& 3), resizes to fail (>> 2 & 3)
// While a message box is up the script reads one more byte: % 4 gives
// nothing, a paint of the whole window, of the board, or of an area (4 bytes).
std::string RunEventScript(FuzzSession& session, std::span<const std::uint8_t> data);

// The same on a window built for this one script, its board pixels checked.
std::string RunEventScript(std::span<const std::uint8_t> data);

// Only the actions and the final replay check, on the window as it is: no
// reset before, no closing after.
std::string RunActions(FuzzSession& session, std::span<const std::uint8_t> data);

}  // namespace fuzz
