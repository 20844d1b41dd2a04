#include "window/absolute_name.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace window {

std::string AbsoluteName(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  // getcwd(nullptr, 0) sizes the buffer itself; it fails when the folder is gone.
  const std::unique_ptr<char, decltype(&std::free)> working(::getcwd(nullptr, 0), &std::free);
  if (!working || working.get()[0] != '/') return "";
  const std::string folder = working.get();
  return (folder == "/" ? "" : folder) + "/" + path;
}

}  // namespace window
