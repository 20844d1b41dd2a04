#pragma once
#include <string>

namespace fs {

// A name split at its last slash. The folder part: "." when it has none, "/"
// for a file in the root.
std::string FolderOf(const std::string& path);
// The name after the last slash: all of `path` when it has none, "" when it ends in one.
std::string NameOf(const std::string& path);

}  // namespace fs
