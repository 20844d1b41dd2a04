/*
 * Fetches the system category's message and lowers its first letter if that is A to Z.
 */
#include "fs/errno_text.h"

#include <system_error>

namespace fs {

std::string ErrnoText(int err) {
  std::string text = std::system_category().message(err);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

}  // namespace fs
