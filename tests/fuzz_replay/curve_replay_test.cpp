// Replays the drawing corpus and every kept curve finding through the curve
// fitting fuzzer's own checks.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/fuzz_replay/fuzz_inputs.h"

// The curve fitting fuzzer's entry point, linked in under this name: it aborts on a broken invariant.
extern "C" int CurveFitFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void ReplayAll(const std::vector<std::filesystem::path>& files) {
  for (const auto& f : files) {
    const auto data = fuzz_inputs::Read(f);
    std::fprintf(stderr, "%s\n", f.filename().c_str());  // named before a failure aborts
    CurveFitFuzzerTestOneInput(data.data(), data.size());
  }
}

TEST(CurveReplay, DrawingsKeepTheCurvesPromises) {
  const auto files = fuzz_inputs::InputsIn("drawing_corpus");
  ASSERT_FALSE(files.empty()) << "no inputs in " << FREEHAND_FUZZ_DIR << "/drawing_corpus";
  ReplayAll(files);
}

TEST(CurveReplay, KeptFindingsStayFixed) {
  const auto files = fuzz_inputs::InputsIn("curve_regressions");
  if (files.empty()) GTEST_SKIP() << "no findings kept in " << FREEHAND_FUZZ_DIR << "/curve_regressions";
  ReplayAll(files);
}

}  // namespace
