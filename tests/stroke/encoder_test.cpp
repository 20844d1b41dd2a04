// Turning a segment into one-pixel steps.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "store_helpers.h"
#include "stroke/segment_encoder.h"

namespace {

using gfx::TPoint;
using teststore::Codes;

// Directions count anticlockwise from east in steps of 45 degrees. Rows grow downwards, so N
// lowers y by one and S raises it.
enum : int { E = 0, NE = 1, N = 2, NW = 3, W = 4, SW = 5, S = 6, SE = 7 };

std::vector<int> Repeat(int n, int d) { return std::vector<int>(n, d); }

// `at` counts from 0 and must be below n: 47 makes the 48th step the diagonal one.
std::vector<int> EastWithOneSouthEast(int n, int at) {
  std::vector<int> v(n, E);
  v[at] = SE;
  return v;
}

struct WalkCase {
  const char* name;
  TPoint from, to;
  std::vector<int> steps;  // directions handed over, in order
};

// The minor coordinate is rounded after each step. From (10, 10) to (13, 11) y runs 10.33, 10.67,
// 11 and rounds to 10, 11, 11, giving E, SE, E. An exact half goes to the larger y for either
// sign: 0.5 becomes 1 and -0.5 becomes 0, so both half cases turn on their first step.
const WalkCase kWalks[] = {
    {"one_third_slope", {10, 10}, {13, 11}, {E, SE, E}},
    {"diagonal_tie_takes_y", {0, 0}, {3, 3}, {SE, SE, SE}},
    {"single_north", {5, 5}, {5, 4}, {N}},
    {"long_east", {100, 50}, {400, 50}, Repeat(300, E)},
    {"exact_half", {0, 0}, {2, 1}, {SE, E}},
    // After three steps of 1/6 the 32-bit sum is 7.4999995: still row 7.
    {"float_sum_below_half", {0, 7}, {6, 8}, {E, E, E, SE, E, E}},
    // 47 / 94 accumulates to just under 0.5, so the step down is the 48th.
    {"slope_1_of_94", {0, 0}, {94, 1}, EastWithOneSouthEast(94, 47)},
    {"x_major_going_west", {20, 20}, {17, 22}, {SW, W, SW}},
    {"y_major_third", {0, 0}, {1, 3}, {S, SE, S}},
    {"each_neighbour_e", {5, 5}, {6, 5}, {E}},
    {"each_neighbour_ne", {5, 5}, {6, 4}, {NE}},
    {"each_neighbour_n", {5, 5}, {5, 4}, {N}},
    {"each_neighbour_nw", {5, 5}, {4, 4}, {NW}},
    {"each_neighbour_w", {5, 5}, {4, 5}, {W}},
    {"each_neighbour_sw", {5, 5}, {4, 6}, {SW}},
    {"each_neighbour_s", {5, 5}, {5, 6}, {S}},
    {"each_neighbour_se", {5, 5}, {6, 6}, {SE}},
    // Negative positions step exactly as positive ones.
    {"through_negative_x", {-20, 10}, {3, 10}, Repeat(23, E)},
    {"negative_exact_half", {-2, -1}, {0, 0}, {SE, E}},
};

class Walk : public ::testing::TestWithParam<WalkCase> {};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(Walk, HandsOverOneDirectionPerStep) {
  const WalkCase& c = GetParam();
  std::vector<int> steps;
  // The callback's result steers the walk: true asks for the next step, and the walk returns true
  // only if no step was refused.
  EXPECT_TRUE(stroke::WalkSegment(c.from, c.to, [&](int d) {
    steps.push_back(d);
    return true;
  }));
  EXPECT_EQ(steps, c.steps);
}

// The case name becomes part of the test's name, so names must be unique within the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Walk, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

struct EncodeCase {
  const char* name;
  TPoint from, to;
  std::vector<int> codes;  // stored, as the first segment of a stroke
};

// Here the steps also pass through the store's doubling. Three SE steps become 7 | 8 = 15 and a
// new 7, since a doubled code takes no third step, and 300 steps east pack into 150 codes.
const EncodeCase kEncodes[] = {
    {"three_south_east", {0, 0}, {3, 3}, {SE | 8, SE}},
    {"three_hundred_east", {100, 50}, {400, 50}, Repeat(150, E | 8)},
    {"one_third_slope", {10, 10}, {13, 11}, {E, SE, E}},
    {"y_major_third", {0, 0}, {1, 3}, {S, SE, S}},
    {"west_then_sw", {20, 20}, {17, 22}, {SW, W, SW}},
};

class Encode : public ::testing::TestWithParam<EncodeCase> {};
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(Encode, StoresTheStepsIntoTheNewestStroke) {
  const EncodeCase& c = GetParam();
  stroke::StrokeStore store;
  ASSERT_TRUE(store.NewStroke());
  EXPECT_TRUE(stroke::EncodeSegment(c.from, c.to, store));
  EXPECT_EQ(Codes(store, 1), c.codes);
}

INSTANTIATE_TEST_SUITE_P(Cases, Encode, ::testing::ValuesIn(kEncodes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Encode, FullStrokeFailsAtTheFirstStepStoringNothing) {
  stroke::StrokeStore store;
  ASSERT_TRUE(store.NewStroke());
  teststore::AddPlainCodes(store, stroke::MaxCodes);
  // Keeps all codes rather than just the count, because a wrongly accepted doubling would change
  // the last code and leave the count as it was.
  const std::vector<int> before = Codes(store, 1);
  // The first step (north-east) would only double the last code.
  EXPECT_FALSE(stroke::EncodeSegment({10, 10}, {12, 8}, store));
  EXPECT_EQ(Codes(store, 1), before);
}

TEST(Encode, StopsAtTheFirstRefusedStepKeepingThoseBefore) {
  stroke::StrokeStore store;
  ASSERT_TRUE(store.NewStroke());
  teststore::AddPlainCodes(store, stroke::MaxCodes - 2);
  // South steps: appended (4998), doubled, appended (4999), then refused
  // although that fourth step would only have doubled the last code.
  EXPECT_FALSE(stroke::EncodeSegment({0, 0}, {0, 10}, store));
  // Must hold before the two reads below, which use the last two positions of a full stroke.
  ASSERT_EQ(store.Count(1), stroke::MaxCodes);
  EXPECT_EQ(store.Code(1, stroke::MaxCodes - 2), S | 8);
  EXPECT_EQ(store.Code(1, stroke::MaxCodes - 1), S);
}

TEST(Walk, StopsAsSoonAsAStepIsRefused) {
  int calls = 0;
  // Accepts two steps and refuses the third, so a count of 3 on a 50-step segment shows that
  // nothing was handed over after the refusal.
  EXPECT_FALSE(stroke::WalkSegment({0, 0}, {50, 0}, [&](int) { return ++calls < 3; }));
  EXPECT_EQ(calls, 3);
}

}  // namespace

// The exact-major-axis loop must yield the codes of the plain two-float walk.
TEST(EncoderFastPath, MatchesThePlainWalk) {
  // A fixed seed repeats the same segments on every run, so a failure can be reproduced.
  std::mt19937 rng(77);
  std::uniform_int_distribution<int> coord(-600, 900), len(1, 400);
  for (int trial = 0; trial < 5000; ++trial) {
    const gfx::TPoint from{coord(rng), coord(rng)};
    // Each axis gets an offset from 1 - 200 = -199 to 200, which covers both signs, either axis as
    // the longer one, and purely horizontal or vertical segments.
    gfx::TPoint to{from.x + len(rng) - 200, from.y + len(rng) - 200};
    // A segment of no length has no major axis to step along, so it is stretched by one pixel to
    // the east.
    if (to == from) ++to.x;
    // Both walks get the same setup, so a difference can come only from their loops.
    const stroke::walk::Setup w = stroke::walk::Prepare(from, to);
    std::vector<int> plain, fast;
    stroke::walk::Plain(from, w, [&](int d) { plain.push_back(d); return true; });
    stroke::walk::ExactMajor(from, w, [&](int d) { fast.push_back(d); return true; });
    // Stops at the first mismatch and prints the end points, which are enough to repeat that one
    // segment.
    ASSERT_EQ(plain, fast) << from.x << "," << from.y << " -> " << to.x << "," << to.y;
  }
}
