// SVG path data of fitted paths, written by hand: tenths, relative offsets
// from the rounded end before, the shorter of relative and absolute, a
// command letter only where it changes, a minus sign as separator.
#include "picture/path_data.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using picture::FittedPath;
using picture::PathPiece;

PathPiece Line(double x, double y) { return {false, {}, {}, {x, y}}; }
PathPiece Curve(double x1, double y1, double x2, double y2, double x, double y) {
  return {true, {x1, y1}, {x2, y2}, {x, y}};
}

TEST(SmoothPathData, WritesShortNumbersFromTheRoundedEndBefore) {
  struct Case {
    const char* name;
    FittedPath path;
    const char* data;
  } cases[] = {
      {"a dot: a line of length zero", {{1, 2}, {}}, "M1 2l0 0"},
      {"lines repeat without their letter, a minus separates",
       {{10.5, 20.5}, {Line(15.5, 20.5), Line(18.5, 17.5), Line(18.5, 17)}}, "M10.5 20.5l5 0 3-3 0-.5"},
      // c1 (16.04, 20.5) is 160.4 tenths: 160, 0.5 from the end before;
      // c2 (17.96, 22.25): 180 and 222.5 -> 223 (halves away from zero).
      {"a cubic in tenths", {{10.5, 20.5}, {Line(15.5, 20.5), Curve(16.04, 20.5, 17.96, 22.25, 18.5, 23.5)}},
       "M10.5 20.5l5 0c.5 0 2.5 1.8 3 3"},
      // The end 0.04 is written as 0; the next offset runs from 0, not 0.04.
      {"rounding does not add up", {{0, 0}, {Line(0.04, 0), Line(0.08, 0), Line(0.12, 0)}}, "M0 0l0 0 .1 0 0 0"},
      {"absolute when shorter, then on without a letter", {{1000.5, 7}, {Line(0, 7), Line(1, 7)}}, "M1000.5 7L0 7 1 7"},
      {"negative and far coordinates", {{-2000000.5, -0.5}, {Line(-2000001.5, -1.25)}}, "M-2000000.5-.5l-1-.8"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(picture::SmoothPathData(c.path), c.data) << c.name;
    // Its length, measured in full or only until it passes a limit.
    const std::size_t length = std::string(c.data).size();
    EXPECT_EQ(picture::SmoothPathDataSize(c.path, length), length) << c.name;
    EXPECT_GT(picture::SmoothPathDataSize(c.path, length - 4), length - 4) << c.name;
  }
}

TEST(SmoothPathData, IgnoresTheLocale) {
  // A decimal comma in the environment's locale must not reach the data.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  const std::string data = picture::SmoothPathData({{0.5, 1.5}, {Curve(1.25, 1.5, 2, 2.5, 3.5, 3.5)}});
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(data, "M.5 1.5c.8 0 1.5 1 3 2");
}

}  // namespace
