#pragma once
#include <string>
#include <vector>

#include "text/message.h"

// Messages as an English reader sees them, for comparing with texts worked out by hand.
inline std::vector<std::string> English(const std::vector<text::Message>& messages) {
  std::vector<std::string> english;
  for (const text::Message& m : messages) english.push_back(m.English());
  return english;
}
