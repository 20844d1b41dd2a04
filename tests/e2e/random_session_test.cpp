// The random session for a bounded time: after every round the program
// runs, "repaint" twice shows the same pixels, the board holds only its own
// colour and pens that were picked, and after a known round it shows exactly
// the known record. Closing the window at the end exits 0 with nothing from
// the sanitizers.
//
// FREEHAND_RANDOM_SECONDS sets how long it runs (60 by default; the round
// under way is finished; ctest stops a test at 180 s, so for longer run
// e2e_tests --gtest_filter='RandomSession.*'). FREEHAND_RANDOM_SEED replays a
// session (the seed is printed at the start). FREEHAND_PROGRAM runs it against
// another build of the program, a sanitizer build for one.
// FREEHAND_RANDOM_PICTURES names a folder for the expected and the shown board
// of a known round that fails.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

#include "tests/e2e/random_session.h"

namespace e2e {
namespace {

long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? std::stoul(v) : fallback;
}

TEST(RandomSession, SeededMixOfInputLeavesTheProgramRunningAndItsRecordWhole) {
  // One fixed seed by default, so that every run checks the same session;
  // FREEHAND_RANDOM_SEED=random draws a new one.
  const char* asked = std::getenv("FREEHAND_RANDOM_SEED");
  const unsigned long seed = asked != nullptr && std::string(asked) == "random"
                                 ? std::random_device{}()
                                 : EnvNumber("FREEHAND_RANDOM_SEED", 2);
  const long long seconds = static_cast<long long>(EnvNumber("FREEHAND_RANDOM_SECONDS", 60));
  std::cout << "random session: FREEHAND_RANDOM_SEED=" << seed << ", " << seconds << " s" << std::endl;
  RecordProperty("seed", std::to_string(seed));

  FreehandSession app;
  RandomSession session(app, seed);
  const long long end = NowMs() + seconds * 1000;
  int round = 0;
  while (NowMs() < end && !::testing::Test::HasFailure()) {
    ++round;
    const bool known = round % 2 == 0;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                 (known ? " (known)" : " (wild)"));
    const long long started = NowMs();
    if (known) {
      const std::vector<KnownStroke> record = session.KnownRound();
      const long long drawn = NowMs();
      if (!::testing::Test::HasFatalFailure()) session.Check(&record);
      if (::testing::Test::HasFailure()) std::cout << "the round: " << session.Steps() << std::endl;
      std::cout << "round " << round << " (known): " << drawn - started << " ms, checks "
                << NowMs() - drawn << " ms" << std::endl;
    } else {
      session.WildRound();
      const long long sent = NowMs();
      if (!::testing::Test::HasFatalFailure()) session.Check(nullptr);
      std::cout << "round " << round << " (wild): " << sent - started << " ms, checks "
                << NowMs() - sent << " ms" << std::endl;
    }
  }
  std::cout << "random session: " << round << " rounds, " << session.Counts() << std::endl;

  EXPECT_EQ(app.Close(), 0) << "closing the window";
  const std::string output = app.Output();
  EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
  EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
}

}  // namespace
}  // namespace e2e
