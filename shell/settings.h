#pragma once
#include <string>
#include <vector>

#include "text/message.h"

namespace shell {

// What the program remembers between runs, kept by QSettings in an INI file:
// $XDG_CONFIG_HOME/freehand/freehand.conf (~/.config/freehand/freehand.conf
// by default). A value is a list of byte strings stored as byte arrays, so
// names that are not UTF-8 come back unchanged. Each call opens the file anew;
// nothing is read before the first call. A file that cannot be read or written
// never stops the program: reading it gives nothing, a damaged one is replaced
// whole by the next write, and a write that fails changes nothing, on disk or
// for later calls. Only the first failure is told, on standard error.
class Settings {
 public:
  Settings();                            // the user's settings file
  explicit Settings(std::string file);   // the INI file at `file` instead

  // The values stored under `key`, in order; none when there are none or the file cannot be read or is damaged.
  std::vector<std::string> Recall(const std::string& key);
  // Stores `values` under `key` (none: removes the key) and syncs the file: empty or why not.
  text::Message Remember(const std::string& key, const std::vector<std::string>& values);

 private:
  void Tell(const text::Message& what);

  std::string file_;  // "" for the user's file
  bool told_ = false;
};

}  // namespace shell
