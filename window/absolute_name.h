#pragma once
#include <string>

namespace window {

// `path` made absolute against the working folder as it is now, as given
// otherwise: no symbolic link is resolved and no "." or ".." is folded, so the
// name stays the one the user gave. "" and absolute names come back as they
// are; "" also when the working folder cannot be found (it was removed).
std::string AbsoluteName(const std::string& path);

}  // namespace window
