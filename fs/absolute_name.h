#pragma once
#include <string>

namespace fs {

// `path` made absolute against the working folder as it is now, with "." and
// ".." taken out and repeated slashes made one, so that the name still works
// when the working folder is gone. The shorter name is used only when it leads
// to the same file (or, for a file not made yet, the same name in the same
// folder); where a symbolic link before a ".." leads elsewhere, the folder is
// the one the system finds (realpath) and the file's own name stays as given;
// else the name stays as given, made absolute. A link that is the file
// itself is never resolved. "" comes back as it is; "" also when the working
// folder cannot be found (it was removed).
std::string AbsoluteName(const std::string& path);

}  // namespace fs
