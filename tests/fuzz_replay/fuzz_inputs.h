#pragma once
// The files a fuzzer's folder under fuzz/ holds, in name order, and their bytes.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fuzz_inputs {

namespace stdfs = std::filesystem;

// The regular files in fuzz/`folder`, sorted; none when there is no such folder.
inline std::vector<stdfs::path> InputsIn(const char* folder) {
  std::vector<stdfs::path> files;
  const stdfs::path dir = stdfs::path(FREEHAND_FUZZ_DIR) / folder;
  if (!stdfs::is_directory(dir)) return files;
  for (const auto& e : stdfs::directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

inline std::vector<std::uint8_t> Read(const stdfs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fuzz_inputs
