// Replays the fuzzer's seed corpus and every kept crash through the same
// action interpreter, so the normal build checks them too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/event_script.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsIn(const char* folder) {
  std::vector<fs::path> files;
  const fs::path dir = fs::path(FREEHAND_FUZZ_DIR) / folder;
  if (!fs::is_directory(dir)) return files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".bin") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzReplay, SeedCorpusKeepsTheRecordWhole) {
  const auto files = InputsIn("corpus");
  ASSERT_FALSE(files.empty()) << "no seeds in " << FREEHAND_FUZZ_DIR << "/corpus";
  for (const auto& f : files) EXPECT_EQ(fuzz::RunEventScript(Read(f)), "") << f.filename();
}

TEST(FuzzReplay, KeptCrashesStayFixed) {
  for (const auto& f : InputsIn("regressions"))
    EXPECT_EQ(fuzz::RunEventScript(Read(f)), "") << f.filename();
}

}  // namespace
