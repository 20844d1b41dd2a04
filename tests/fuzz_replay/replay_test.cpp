// Replays the fuzzers' corpora and every kept finding through the fuzzers' own
// checks, so the normal build checks them too; and shows that a reused fuzz
// window, reset, behaves exactly as a new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/event_script.h"
#include "tests/fuzz_replay/fuzz_inputs.h"
#include "window_state.h"

// The drawing file fuzzer's entry point, linked in: it aborts on a broken invariant.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace stdfs = std::filesystem;

using fuzz_inputs::InputsIn;
using fuzz_inputs::Read;

TEST(FuzzReplay, CorpusKeepsTheRecordWhole) {
  const auto files = InputsIn("corpus");
  ASSERT_FALSE(files.empty()) << "no inputs in " << FREEHAND_FUZZ_DIR << "/corpus";
  fuzz::FuzzSession session(fuzz::WindowPixels::kDrawn);
  for (const auto& f : files) EXPECT_EQ(fuzz::RunEventScript(session, Read(f)), "") << f.filename();
}

TEST(FuzzReplay, KeptFindingsStayFixed) {
  const auto files = InputsIn("regressions");
  if (files.empty()) GTEST_SKIP() << "no findings kept in " << FREEHAND_FUZZ_DIR << "/regressions";
  for (const auto& f : files) EXPECT_EQ(fuzz::RunEventScript(Read(f)), "") << f.filename();
}

TEST(FuzzReplay, DrawingFilesKeepTheirInvariants) {
  const auto files = InputsIn("drawing_corpus");
  ASSERT_FALSE(files.empty()) << "no inputs in " << FREEHAND_FUZZ_DIR << "/drawing_corpus";
  for (const auto& f : files) {
    const auto data = Read(f);
    std::fprintf(stderr, "%s\n", f.filename().c_str());  // named before a failure aborts
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
}

TEST(FuzzReplay, KeptDrawingFileFindingsStayFixed) {
  const auto files = InputsIn("drawing_regressions");
  if (files.empty()) GTEST_SKIP() << "no findings kept in " << FREEHAND_FUZZ_DIR << "/drawing_regressions";
  for (const auto& f : files) {
    const auto data = Read(f);
    std::fprintf(stderr, "%s\n", f.filename().c_str());
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
}

// Each input runs on a new window and on one that has just run every other
// input (and this one) before its reset: the result and everything the
// window holds afterwards must match. A new window per input is slow, so the
// grown corpus is sampled evenly; every kept finding is used.
TEST(FuzzReplay, ResetWindowActsAsANewOne) {
  constexpr std::size_t kSample = 24;
  std::vector<stdfs::path> files;
  const auto corpus = InputsIn("corpus");
  const std::size_t step = (corpus.size() + kSample - 1) / kSample;
  for (std::size_t i = 0; i < corpus.size(); i += std::max<std::size_t>(step, 1)) files.push_back(corpus[i]);
  for (const auto& f : InputsIn("regressions")) files.push_back(f);
  ASSERT_FALSE(files.empty());
  for (auto pixels : {fuzz::WindowPixels::kDrawn, fuzz::WindowPixels::kClippedAway}) {
    fuzz::FuzzSession reused(pixels);
    {
      fuzz::FuzzSession fresh(pixels);
      reused.Reset();
      ASSERT_TRUE(fuzz_test::StateOf(reused) == fuzz_test::StateOf(fresh)) << "reset before any input";
    }
    for (const auto& f : files) fuzz::RunEventScript(reused, Read(f));
    for (const auto& f : files) {
      const auto data = Read(f);
      fuzz::FuzzSession fresh(pixels);
      const std::string freshResult = fuzz::RunActions(fresh, data);
      fuzz::RunEventScript(reused, data);
      reused.Reset();
      const std::string reusedResult = fuzz::RunActions(reused, data);
      EXPECT_EQ(reusedResult, freshResult) << f.filename();
      EXPECT_TRUE(fuzz_test::StateOf(reused) == fuzz_test::StateOf(fresh)) << f.filename();
    }
  }
}

}  // namespace
