#pragma once
#include <string>

#include "text/message.h"

namespace fs {

// The system's text for the error number `err`, starting lower-case as our
// messages do: verbatim, for the system has its own words for it.
text::Message ErrnoText(int err);

}  // namespace fs
