// Arithmetic of the controls' sizes and positions: exact, or an exception.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "controls/checked.h"

namespace {

using controls::Int32;

// Checks that Int32 gives the results of built-in integers as long as they fit, and otherwise
// throws.
TEST(Int32, ComputesLikeBuiltInIntegersWithinRange) {
  EXPECT_EQ((Int32(7) + 5).value(), 12);
  EXPECT_EQ((Int32(7) - 9).value(), -2);
  EXPECT_EQ((Int32(-7) * 6).value(), -42);
  EXPECT_EQ((Int32(-7) / 2).value(), -3);  // toward zero
  EXPECT_EQ((Int32(-7) % 2).value(), -1);  // sign of the dividend
  EXPECT_EQ((Int32(7) % -2).value(), 1);
  EXPECT_EQ((Int32(INT32_MAX - 1) + 1).value(), INT32_MAX);
  EXPECT_LT(Int32(-1), 0);
}

TEST(Int32, ThrowsInsteadOfWrapping) {
  const struct {
    const char* name;
    // Wrapped in a function so that the exception arises inside EXPECT_THROW and not while the
    // table is built.
    std::function<Int32()> op;
  } kCases[] = {
      {"max + 1", [] { return Int32(INT32_MAX) + 1; }},
      {"min - 1", [] { return Int32(INT32_MIN) - 1; }},
      {"65536 * 32768", [] { return Int32(65536) * 32768; }},
      {"min / -1", [] { return Int32(INT32_MIN) / -1; }},
      {"min % -1", [] { return Int32(INT32_MIN) % -1; }},
  };
  // 65536 * 32768 and min / -1 both give 2147483648, one above the maximum. The remainder of min
  // by -1 would be 0, yet it throws as well.
  for (const auto& c : kCases) EXPECT_THROW(c.op(), std::overflow_error) << c.name;
  EXPECT_THROW(Int32(1) / 0, std::domain_error);
  EXPECT_THROW(Int32(1) % 0, std::domain_error);
}

}  // namespace
