// Unsaved work outlives a crash. A seeded known round of the random session
// is cut short at a random moment by a SIGKILL, to the program or to its X
// server; the next plain start offers the drawing back, and once recovered it
// holds every stroke finished before the kill, code for code. A stroke being
// drawn at the kill may be there in part (the journal takes it at most once a
// second), its pen, start and codes a beginning of the drawn ones.
//
// FREEHAND_KILLS sets how many kills each test makes (5 of the program and 2
// of the server by default; every kill is a fresh program on a fresh seed).
// ctest stops a test at 180 s, so for more run the tests directly:
//   FREEHAND_KILLS=50 build-test/tests/e2e/e2e_tests --gtest_filter='Kill.*'
// FREEHAND_KILL_SEED sets the first seed (the next kill takes the next
// number; "random" draws one); each kill prints its seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>

#include "tests/e2e/journal_model.h"
#include "tests/e2e/own_display.h"
#include "tests/e2e/random_session.h"

namespace e2e {
namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? std::stoul(v) : fallback;
}

unsigned long FirstSeed(unsigned long fallback) {
  const char* asked = std::getenv("FREEHAND_KILL_SEED");
  return asked != nullptr && std::string(asked) == "random" ? std::random_device{}()
                                                            : EnvNumber("FREEHAND_KILL_SEED", fallback);
}

int FailuresSoFar() {
  return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

struct Figures {
  int kills = 0, midDrag = 0;
  int finishedStrokes = 0;   // strokes finished before a kill, all of which must come back
  int drawingRecovered = 0;  // kills mid-drag whose stroke being drawn came back, whole or in part
  int lost = 0;              // kills after which the record did not come back as it must
  void Print(const char* what) const {
    std::cout << what << ": " << kills << " kills, " << midDrag << " in the middle of a drag; " << finishedStrokes
              << " finished strokes, " << drawingRecovered << " strokes being drawn kept whole or in part; "
              << lost << " records not recovered" << std::endl;
  }
};

// The next plain start on `state` after `killed`: the drawing is offered and
// recovered, the journal the killed program left goes, the new program's own
// holds the same strokes, and closing it (discarding) leaves an empty folder.
void RecoverAndCheck(const StateHome& state, const RandomSession::Killed& killed, Figures& figures) {
  const std::vector<StoredCodes> finished = CodesOf(killed.finished);
  const std::optional<StoredCodes> drawing =
      killed.drawing ? std::optional<StoredCodes>(CodesOf(*killed.drawing)) : std::nullopt;
  const StoredCodes* drawn = drawing ? &*drawing : nullptr;
  ++figures.kills;
  figures.midDrag += drawing.has_value();
  figures.finishedStrokes += static_cast<int>(finished.size());
  const int failuresBefore = FailuresSoFar();

  const std::vector<std::string> left = JournalsIn(state.JournalDir());
  ASSERT_LE(left.size(), 1u);
  JournalRead kept;  // no journal: no strokes
  if (!left.empty()) {
    kept = ReadJournal(left[0]);
    ASSERT_EQ(kept.error, "") << left[0];
  }
  EXPECT_TRUE(FinishedOrPartly(kept.strokes, finished, drawn))
      << "kept " << Describe(kept.strokes) << "\nfinished " << Describe(finished)
      << (drawn ? "\nbeing drawn " + Describe({*drawn}) : "");
  // The journal takes a stroke being drawn within a second of its first
  // step; three seconds leave the program time to catch up.
  if (drawn && killed.drawnMs >= 3000) {
    EXPECT_GT(kept.strokes.size(), finished.size())
        << "nothing kept of a stroke drawn for " << killed.drawnMs << " ms before the kill";
  }
  if (!left.empty()) {
    FreehandSession next({}, "freehand drawing", &state);
    ASSERT_TRUE(next.AwaitMessageBox(true)) << "the drawing was not offered";
    ASSERT_TRUE(next.AnswerMessageBox("Return")) << "the offer stayed after Return (Recover)";
    // The old journal goes once the new program's own holds the drawing.
    std::vector<std::string> now;
    for (int i = 0; i < 200; ++i, Sleep(50))
      if ((now = JournalsIn(state.JournalDir())).size() == 1 && now[0] != left[0]) break;
    ASSERT_EQ(now.size(), 1u) << "journals after recovering";
    ASSERT_NE(now[0], left[0]) << "the killed program's journal is still there";
    const JournalRead recovered = ReadJournal(now[0]);
    ASSERT_EQ(recovered.error, "");
    EXPECT_EQ(recovered.file, "");
    EXPECT_TRUE(recovered.differs);
    EXPECT_TRUE(recovered.strokes == kept.strokes) << "recovered " << Describe(recovered.strokes);
    if (drawn && recovered.strokes.size() > finished.size()) ++figures.drawingRecovered;

    EXPECT_EQ(next.Close(), 0) << "closing, discarding the recovered drawing";
    EXPECT_TRUE(std::filesystem::is_empty(state.JournalDir())) << "a clean end leaves nothing in the state folder";
  }
  if (FailuresSoFar() > failuresBefore) ++figures.lost;
}

TEST(Kill, ProgramKilledAtARandomMomentLosesNoFinishedStroke) {
  const int kills = static_cast<int>(EnvNumber("FREEHAND_KILLS", 5));
  const unsigned long first = FirstSeed(1);
  Figures figures;
  for (int k = 0; k < kills && !::testing::Test::HasFatalFailure(); ++k) {
    const unsigned long seed = first + k;
    SCOPED_TRACE("FREEHAND_KILL_SEED=" + std::to_string(seed));
    StateHome state;
    RandomSession::Killed killed;
    std::string steps;
    {
      FreehandSession app({}, "freehand drawing", &state);
      RandomSession session(app, seed);
      killed = session.KnownRoundKilled([&] { app.Kill(); });
      steps = session.Steps();
      if (killed.heldButton != 0) app.Xdo("mouseup " + std::to_string(killed.heldButton));
    }
    std::cout << "kill " << k + 1 << ", seed " << seed << ": " << steps << std::endl;
    if (::testing::Test::HasFatalFailure()) break;
    RecoverAndCheck(state, killed, figures);
  }
  figures.Print("program killed");
  EXPECT_EQ(figures.kills, kills);
}

TEST(Kill, XServerKilledAtARandomMomentLosesNoFinishedStroke) {
  const int kills = static_cast<int>(EnvNumber("FREEHAND_KILLS", 2));
  const unsigned long first = FirstSeed(1001);
  Figures figures;
  OwnDisplay display;
  for (int k = 0; k < kills && !::testing::Test::HasFatalFailure(); ++k) {
    const unsigned long seed = first + k;
    SCOPED_TRACE("FREEHAND_KILL_SEED=" + std::to_string(seed));
    StateHome state;
    RandomSession::Killed killed;
    std::string steps;
    {
      XServer& server = display.Start();
      FreehandSession app({}, "freehand drawing", &state);
      RandomSession session(app, seed);
      killed = session.KnownRoundKilled([&] { server.Kill(); });
      steps = session.Steps();
      // Its display gone, the program ends by itself.
      if (app.AwaitEnd(30000) == -1 && app.Running()) {
        app.Kill();
        ADD_FAILURE() << "the program kept running after its X server was killed";
      }
    }
    std::cout << "X server kill " << k + 1 << ", seed " << seed << ": " << steps << std::endl;
    if (::testing::Test::HasFatalFailure()) break;
    display.Start();  // a new server on another display
    RecoverAndCheck(state, killed, figures);
    display.Drop();
  }
  figures.Print("X server killed");
  EXPECT_EQ(figures.kills, kills);
}

}  // namespace
}  // namespace e2e
