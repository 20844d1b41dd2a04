#pragma once
#include <string>

namespace fs {

// Whether `a` and `b` name one file (same device and inode, symbolic links
// followed): the same name, a link to it or a hard link. False when either
// cannot be looked up (a name that does not exist yet is no other file).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace fs
