// Appending step codes: doubling, diagonal merging and the code limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store_helpers.h"
#include "stroke/stroke_store.h"

namespace {

using teststore::Codes;

enum : int { E = 0, NE = 1, N = 2, NW = 3, W = 4, SW = 5, S = 6, SE = 7 };

struct AddCase {
  const char* name;
  std::vector<int> steps;
  std::vector<int> codes;  // as stored; the count is their number
};

const AddCase kCases[] = {
    {"east_four_times_doubles_twice", {E, E, E, E}, {8, 8}},
    {"north_east_merges", {N, E}, {NE}},
    {"first_east_never_merges", {E, N}, {E, N}},
    {"first_east_then_south_stays", {E, S}, {E, S}},
    {"staircase_folds_into_diagonals", {N, E, N, E, N, E}, {NE, NE, NE}},
    {"merged_diagonal_not_doubled_by_axis", {S, W, W}, {SW, W}},
    {"diagonal_doubles", {NE, NE}, {NE | 8}},
    {"merged_diagonal_doubled_by_equal_diagonal", {N, E, NE}, {NE | 8}},
    {"merging_allowed_again_after_append", {E, E, E, N}, {8, NE}},
    {"third_equal_step_starts_new_code", {N, N, N}, {N | 8, N}},
    {"doubled_code_never_merges", {N, N, E}, {N | 8, E}},
    {"doubled_then_appended_then_merged", {N, N, E, N}, {N | 8, NE}},
    {"diagonal_never_merges", {NE, N}, {NE, N}},
    {"merged_diagonal_never_merges_again", {N, E, E}, {NE, E}},
    {"opposite_steps_stay", {W, E, W}, {W, E, W}},
    // Every pair of the merge table, after a first code that allows merging.
    {"merge_east_north", {W, E, N}, {W, NE}},
    {"merge_north_east", {N, E}, {NE}},
    {"merge_east_south", {W, E, S}, {W, SE}},
    {"merge_south_east", {S, E}, {SE}},
    {"merge_north_west", {N, W}, {NW}},
    {"merge_west_north", {W, N}, {NW}},
    {"merge_west_south", {W, S}, {SW}},
    {"merge_south_west", {S, W}, {SW}},
};

class AddCode : public ::testing::TestWithParam<AddCase> {};
void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(AddCode, StoresTheFoldedCodes) {
  const AddCase& c = GetParam();
  stroke::StrokeStore store;
  ASSERT_TRUE(store.NewStroke());
  for (int d : c.steps) EXPECT_TRUE(store.AddCode(d));
  EXPECT_EQ(store.Count(1), static_cast<int>(c.codes.size()));
  EXPECT_EQ(Codes(store, 1), c.codes);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddCode, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AddCode, StateStartsOverWithEachStroke) {
  stroke::StrokeStore store;
  ASSERT_TRUE(store.NewStroke());
  store.AddCode(N);  // leaves north open to merging
  ASSERT_TRUE(store.NewStroke());
  store.AddCode(E);  // a first east: no merge with the north of the other stroke
  store.AddCode(N);
  EXPECT_EQ(Codes(store, 1), (std::vector<int>{N}));
  EXPECT_EQ(Codes(store, 2), (std::vector<int>{E, N}));
}

// At the limit even a step that would only double or merge is refused.
TEST(AddCode, RefusedAtTheLimitWhateverTheStep) {
  struct Case {
    int last;  // code stored last
    int step;
  } const kCases[] = {{NE, NE}, {NE, E}, {N, N}, {N, E}, {N, W}};
  for (const Case& c : kCases) {
    stroke::StrokeStore store;
    ASSERT_TRUE(store.NewStroke());
    teststore::AddPlainCodes(store, stroke::MaxCodes - 1);
    ASSERT_TRUE(store.AddCode(c.last));
    ASSERT_EQ(store.Count(1), stroke::MaxCodes);
    EXPECT_FALSE(store.AddCode(c.step)) << c.last << " then " << c.step;
    EXPECT_EQ(store.Count(1), stroke::MaxCodes);
    EXPECT_EQ(store.Code(1, stroke::MaxCodes - 1), c.last);
    EXPECT_EQ(store.Code(1, stroke::MaxCodes - 2), (stroke::MaxCodes - 2) % 2 == 0 ? NE : NW);
  }
}

TEST(AddCode, LastCodeBelowTheLimitStillDoublesAndMerges) {
  stroke::StrokeStore store;
  ASSERT_TRUE(store.NewStroke());
  teststore::AddPlainCodes(store, stroke::MaxCodes - 2);
  EXPECT_TRUE(store.AddCode(N));
  EXPECT_TRUE(store.AddCode(E));   // merges: count stays 4998
  EXPECT_TRUE(store.AddCode(S));   // appended: 4999
  EXPECT_EQ(store.Count(1), stroke::MaxCodes);
  EXPECT_EQ(store.Code(1, stroke::MaxCodes - 2), NE);
  EXPECT_EQ(store.Code(1, stroke::MaxCodes - 1), S);
}

}  // namespace
