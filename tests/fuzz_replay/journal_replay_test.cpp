// Replays the journal fuzzer's seeds, every drawing input wrapped in a
// journal, and every kept journal finding through the fuzzer's own checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz_replay/fuzz_inputs.h"
// The journal fuzzer's entry point, linked in under this name: it aborts on a broken invariant.
extern "C" int JournalFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace stdfs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using fuzz_inputs::InputsIn;
using fuzz_inputs::Read;

void Replay(const stdfs::path& name, const Bytes& data) {
  std::fprintf(stderr, "%s\n", name.filename().c_str());  // named before a failure aborts
  JournalFuzzerTestOneInput(data.data(), data.size());
}

TEST(JournalReplay, SeedsAndWrappedDrawingsKeepTheirInvariants) {
  const auto seeds = InputsIn("journal_corpus");
  const auto drawings = InputsIn("drawing_corpus");
  ASSERT_FALSE(seeds.empty()) << "no inputs in " << FREEHAND_FUZZ_DIR << "/journal_corpus";
  ASSERT_FALSE(drawings.empty()) << "no inputs in " << FREEHAND_FUZZ_DIR << "/drawing_corpus";
  for (const auto& f : seeds) Replay(f, Read(f));
  // Headers written out by hand: version 1, unnamed and differing; named "/a" and the same as its file.
  const Bytes headers[] = {
      {'F', 'H', 'J', 'O', 'U', 'R', 'N', 'L', 0x01, 0x00, 0x01, 0x00, 0x00},
      {'F', 'H', 'J', 'O', 'U', 'R', 'N', 'L', 0x01, 0x00, 0x00, 0x02, 0x00, '/', 'a'},
  };
  for (const auto& f : drawings) {
    const Bytes drawing = Read(f);
    for (const Bytes& header : headers) {
      Bytes journal = header;
      journal.insert(journal.end(), drawing.begin(), drawing.end());
      Replay(f, journal);
    }
  }
}

TEST(JournalReplay, KeptFindingsStayFixed) {
  const auto files = InputsIn("journal_regressions");
  if (files.empty()) GTEST_SKIP() << "no findings kept in " << FREEHAND_FUZZ_DIR << "/journal_regressions";
  for (const auto& f : files) Replay(f, Read(f));
}

}  // namespace
