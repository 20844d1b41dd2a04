#pragma once
#include <string>

namespace fs {

// The system's text for the error number `err`, starting lower-case as our messages do.
std::string ErrnoText(int err);

}  // namespace fs
