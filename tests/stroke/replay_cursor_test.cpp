// The replay cursor paints a record in pieces; at every stop the board must be
// the record cut there, as one LineTo per step paints it.
#include "stroke/replay_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/support/step_replay.h"

namespace {

constexpr int W = 120, H = 80;
constexpr gfx::TColor kBoard = 0xE0FFFF;

using Stroke = test_support::HandStroke;
using test_support::Stored;

// The record's first `steps` steps, one LineTo per step.
gfx::Surface Reference(const std::vector<Stroke>& record, std::int64_t steps) {
  test_support::StepReplay replay(record, W, H, kBoard);
  replay.PaintUpTo(steps);
  return replay.Image();
}

bool SamePixels(const gfx::Surface& a, const gfx::Surface& b) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (a.PixelAt(x, y) != b.PixelAt(x, y)) return false;
  return true;
}

std::vector<int> RandomCodes(std::mt19937& rng, int n) {
  std::vector<int> codes;
  for (int i = 0; i < n; ++i) codes.push_back(static_cast<int>(rng() % 16));
  return codes;
}

struct Case {
  const char* name;
  std::vector<Stroke> record;
  std::int64_t steps;  // in the whole record, counted by hand
};

std::vector<Case> Cases() {
  std::mt19937 rng(7);
  std::vector<Case> cases;
  cases.push_back({"one plain stroke", {{10, 10, 1, 0x0000FF, {0, 0, 7, 6, 5}}}, 5});
  cases.push_back({"double steps", {{20, 20, 3, 0x00FF00, {8, 9, 1, 15, 12, 4}}}, 10});
  cases.push_back({"every width, overlapping",
                   {{30, 30, 1, 0x000000, {0, 0, 0, 8, 8}},
                    {30, 32, 2, 0xFF0000, {2, 2, 10, 3}},
                    {28, 28, 3, 0x00FF00, {7, 7, 15}},
                    {34, 29, 4, 0x0000FF, {4, 12, 5}},
                    {31, 31, 5, 0x808080, {6, 14, 0}}},
                   7 + 5 + 4 + 4 + 4});
  cases.push_back({"leaves the board and comes back",
                   {{2, 3, 5, 0x123456, {12, 12, 12, 12, 8, 8, 8, 8, 8, 8, 0, 0}}},
                   2 * 10 + 2});
  cases.push_back({"random, every width",
                   {{60, 40, 1, 0x010203, RandomCodes(rng, 301)},
                    {50, 30, 2, 0x30A0F0, RandomCodes(rng, 200)},
                    {70, 50, 5, 0x0F0F0F, RandomCodes(rng, 123)}},
                   -1});
  return cases;
}

TEST(ReplayCursor, CountsStepsByHand) {
  for (const Case& c : Cases()) {
    if (c.steps < 0) continue;
    stroke::StrokeStore store;
    std::vector<stroke::StoredStroke> stored;
    for (const Stroke& s : c.record) stored.push_back(Stored(s));
    ASSERT_TRUE(store.ReplaceAll(stored));
    EXPECT_EQ(stroke::ReplayCursor(store).TotalSteps(), c.steps) << c.name;
  }
}

// Every stop of a walk in pieces of 1, 2, 3, 7 and 50 steps is the record cut
// there, and the walk ends on the whole record.
TEST(ReplayCursor, EveryStopIsTheRecordCutThere) {
  for (const Case& c : Cases()) {
    std::vector<stroke::StoredStroke> stored;
    for (const Stroke& s : c.record) stored.push_back(Stored(s));
    stroke::StrokeStore store;
    ASSERT_TRUE(store.ReplaceAll(stored));
    for (const int piece : {1, 2, 3, 7, 50}) {
      gfx::Surface image(W, H, kBoard);
      gfx::TCanvas canvas(image, {0, 0}, image.Bounds());
      stroke::ReplayCursor cursor(store);
      for (std::int64_t target = piece; !cursor.AtEnd(); target += piece) {
        canvas.Pen = {};
        canvas.MoveTo(0, 0);  // whatever the canvas was doing in between
        cursor.PaintTo(canvas, target);
        ASSERT_LE(cursor.Steps(), target);
        ASSERT_GE(cursor.Steps(), std::min(target, cursor.TotalSteps()) - 1) << "a stop may fall short only by half a double code";
        ASSERT_TRUE(SamePixels(image, Reference(c.record, cursor.Steps())))
            << c.name << ", pieces of " << piece << ", at step " << cursor.Steps();
      }
      EXPECT_EQ(cursor.Steps(), cursor.TotalSteps());
      EXPECT_TRUE(SamePixels(image, Reference(c.record, cursor.TotalSteps()))) << c.name;
    }
  }
}

// A double code is never cut in half: a stop one step into it waits before it.
TEST(ReplayCursor, DoubleCodeWaitsWhole) {
  stroke::StrokeStore store;
  ASSERT_TRUE(store.ReplaceAll(std::vector{Stored({5, 5, 1, 0x0000FF, {0, 8, 0}})}));
  stroke::ReplayCursor cursor(store);
  gfx::Surface image(W, H, kBoard);
  gfx::TCanvas canvas(image, {0, 0}, image.Bounds());
  cursor.PaintTo(canvas, 2);
  EXPECT_EQ(cursor.Steps(), 1);
  cursor.PaintTo(canvas, 3);
  EXPECT_EQ(cursor.Steps(), 3);
  EXPECT_EQ(cursor.Slot(), 1);
  cursor.PaintTo(canvas, 4);
  EXPECT_TRUE(cursor.AtEnd());
}

TEST(ReplayCursor, EmptyRecordIsAtItsEnd) {
  stroke::StrokeStore store;
  stroke::ReplayCursor cursor(store);
  EXPECT_TRUE(cursor.AtEnd());
  EXPECT_EQ(cursor.TotalSteps(), 0);
}

}  // namespace
