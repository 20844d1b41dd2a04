// save_file_driver OUT FILE: saves FILE's bytes as OUT with shell::SaveFile,
// as the window's save does; exit 1 and the reason on failure. The
// fault-injection test runs it under strace.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "shell/save_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: save_file_driver OUT FILE\n", stderr);
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "save_file_driver: cannot read %s\n", argv[2]);
    return 2;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const std::string error = shell::SaveFile(argv[1], bytes).English();
  if (!error.empty()) std::fprintf(stderr, "save_file_driver: %s\n", error.c_str());
  return error.empty() ? 0 : 1;
}
