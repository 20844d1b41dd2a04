// The array button control's properties: clamps, cross-effects between Rows
// and Columns, the size they give, and the per-button state bytes.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "controls/qel_array_btn.h"
#include "tests/controls/probes.h"

namespace {

using controls::TQelArrayBtn;

// Checks what the array button control's setters store, the size the control takes from them, and
// the state byte of each button. The Setters cases run one or more setters on a new control and
// compare the clamped values and the bounds; their order matters, because when Rows times Columns
// would exceed 48, the one set last is kept and the other drops to 1. The ButtonStates tests read
// and write the bytes through the probe, where NoBtn, number 48, is an extra entry that stays
// hidden. GetBtnRect is tested last, also for numbers that have no button.
struct SetterCase {
  const char* name;
  std::function<void(TQelArrayBtn&)> set;
  // Expected values after clamping: a button width of 4 is stored as 10, an edge of 7 as 2.
  int rows, columns, btnWidth, btnHeight, btnEdge;
  // For a new control: (40 + 5) * 2 - 5 + 2 * 10 = 105 wide and (30 + 5) * 2 - 5 + 2 * 10 = 85
  // high.
  int width, height;  // (BtnWidth + BtnSpacing) * Columns - BtnSpacing + 2 * Border, likewise down
};

// From a new control: 2 x 2 buttons of 40 x 30, spacing 5, border 10, edge 1.
const SetterCase kSetters[] = {
    {"new", [](TQelArrayBtn&) {}, 2, 2, 40, 30, 1, 105, 85},
    {"columns_10_over_rows_5", [](TQelArrayBtn& b) { b.SetRows(5), b.SetColumns(10); }, 1, 10, 40, 30, 1, 465, 50},
    {"rows_0", [](TQelArrayBtn& b) { b.SetRows(0); }, 1, 2, 40, 30, 1, 105, 50},
    {"columns_0", [](TQelArrayBtn& b) { b.SetColumns(0); }, 2, 1, 40, 30, 1, 60, 85},
    {"rows_60_over_columns_3", [](TQelArrayBtn& b) { b.SetColumns(3), b.SetRows(60); }, 48, 1, 40, 30, 1, 60, 1695},
    {"columns_60_with_rows_1", [](TQelArrayBtn& b) { b.SetRows(1), b.SetColumns(60); }, 1, 48, 40, 30, 1, 2175, 50},
    {"rows_24_columns_2_is_48", [](TQelArrayBtn& b) { b.SetRows(24); }, 24, 2, 40, 30, 1, 105, 855},
    {"rows_7_over_columns_7", [](TQelArrayBtn& b) { b.SetColumns(7), b.SetRows(7); }, 7, 1, 40, 30, 1, 60, 260},
    {"btn_width_4", [](TQelArrayBtn& b) { b.SetBtnWidth(4); }, 2, 2, 10, 30, 1, 45, 85},
    {"btn_height_9", [](TQelArrayBtn& b) { b.SetBtnHeight(9); }, 2, 2, 40, 10, 1, 105, 45},
    {"btn_height_255", [](TQelArrayBtn& b) { b.SetBtnHeight(255); }, 2, 2, 40, 255, 1, 105, 535},
    {"btn_edge_7", [](TQelArrayBtn& b) { b.SetBtnEdge(7); }, 2, 2, 40, 30, 2, 105, 85},
    {"btn_edge_0", [](TQelArrayBtn& b) { b.SetBtnEdge(0); }, 2, 2, 40, 30, 1, 105, 85},
    {"spacing_0", [](TQelArrayBtn& b) { b.SetBtnSpacing(0); }, 2, 2, 40, 30, 1, 100, 80},
    {"spacing_255_one_column", [](TQelArrayBtn& b) { b.SetColumns(1), b.SetBtnSpacing(255); }, 2, 1, 40, 30, 1, 60, 335},
    {"border_0", [](TQelArrayBtn& b) { b.SetBorder(0); }, 2, 2, 40, 30, 1, 85, 65},
    {"border_255", [](TQelArrayBtn& b) { b.SetBorder(255); }, 2, 2, 40, 30, 1, 595, 575},
    {"pen_width_row", [](TQelArrayBtn& b) {
       // Ends at (50 + 0) * 5 - 0 + 2 * 0 = 250 wide and 40 high.
       b.SetBorder(0), b.SetBtnHeight(40), b.SetBtnSpacing(0), b.SetBtnWidth(50), b.SetColumns(5), b.SetRows(1);
     }, 1, 5, 50, 40, 1, 250, 40},
};

class Setters : public ::testing::TestWithParam<SetterCase> {};
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }  // in failure messages

TEST_P(Setters, ClampAndRefitKeepingTheTopLeft) {
  const SetterCase& c = GetParam();
  TQelArrayBtn b;
  // Away from 0, 0, a refit that moved the control would be noticed.
  b.SetBounds(7, 9, b.Width(), b.Height());
  c.set(b);
  EXPECT_EQ(b.Rows(), c.rows);
  EXPECT_EQ(b.Columns(), c.columns);
  EXPECT_EQ(b.BtnWidth(), c.btnWidth);
  EXPECT_EQ(b.BtnHeight(), c.btnHeight);
  EXPECT_EQ(b.BtnEdge(), c.btnEdge);
  EXPECT_EQ(b.BoundsRect(), (tk::TRect{7, 9, 7 + c.width, 9 + c.height}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Setters, ::testing::ValuesIn(kSetters),
                         [](const auto& info) { return std::string(info.param.name); });

// Status in bits 7-6, mode in 5-4, group in 3-0: $50 is flat, latching, group 0.
TEST(ButtonStates, RowsAndColumnsResetEveryButtonEvenToTheSameValue) {
  fixture::ArrayBtnProbe b;
  b.PressBtn(1);
  b.SetBtnStateByte(2, 0x23);  // hidden, toggling, group 3
  // The same count again still wipes the press on button 1 and the byte just set on button 2.
  b.SetColumns(b.Columns());
  // The loop includes NoBtn, so entries past the last button are checked to be 0, which reads as
  // hidden.
  for (int i = 0; i <= TQelArrayBtn::NoBtn; ++i)
    EXPECT_EQ(b.BtnStateByte(i), i < 4 ? 0x50 : 0x00) << "button " << i;

  // Two rows of 3, then 3 x 3, stay below 48, so neither call forces the other count to 1.
  b.SetColumns(3);
  b.SetRows(3);
  for (int i = 0; i <= TQelArrayBtn::NoBtn; ++i)
    EXPECT_EQ(b.BtnStateByte(i), i < 9 ? 0x50 : 0x00) << "button " << i;
  EXPECT_EQ(b.GetBtnStatus(8), controls::stFlat);
  EXPECT_EQ(b.GetBtnMode(8), 1);
  EXPECT_EQ(b.GetBtnGroup(8), 0);
}

TEST(ButtonStates, FieldsOfTheStateByte) {
  fixture::ArrayBtnProbe b;
  // In binary 10 10 1110: status 2, mode 2, group 14.
  b.SetBtnStateByte(3, 0xAE);  // down, toggling, group 14
  EXPECT_EQ(b.GetBtnStatus(3), controls::stDown);
  EXPECT_EQ(b.GetBtnMode(3), 2);
  EXPECT_EQ(b.GetBtnGroup(3), 14);
  b.SetBtnStatus(3, controls::stHidden);  // the status bits only
  // $AE with bits 7-6 cleared: mode and group survive the change of status.
  EXPECT_EQ(b.BtnStateByte(3), 0x2E);
}

// Writing to NoBtn is ignored without an exception, whichever of the three ways is used.
TEST(ButtonStates, NoBtnStaysHidden) {
  fixture::ArrayBtnProbe b;
  b.SetBtnStatus(TQelArrayBtn::NoBtn, controls::stFlat);
  b.SetBtnStateByte(TQelArrayBtn::NoBtn, 0x50);
  b.PressBtn(TQelArrayBtn::NoBtn);
  EXPECT_EQ(b.BtnStateByte(TQelArrayBtn::NoBtn), 0);
  EXPECT_EQ(b.GetBtnStatus(TQelArrayBtn::NoBtn), controls::stHidden);
}

TEST(ButtonStates, ButtonNumbersAboveNoBtnThrow) {
  fixture::ArrayBtnProbe b;
  const std::function<void(std::uint8_t)> kCalls[] = {
      [&](std::uint8_t n) { b.GetBtnStatus(n); },
      [&](std::uint8_t n) { b.SetBtnStatus(n, controls::stFlat); },
      [&](std::uint8_t n) { b.GetBtnMode(n); },
      [&](std::uint8_t n) { b.GetBtnGroup(n); },
      [&](std::uint8_t n) { b.PressBtn(n); },
      [&](std::uint8_t n) { b.SetBtnStateByte(n, 0x50); },
  };
  // 48 is NoBtn and still accepted, 49 is the first number refused, and 255 is the largest the
  // parameter can hold.
  for (const auto& call : kCalls) {
    EXPECT_NO_THROW(call(48));
    EXPECT_THROW(call(49), std::out_of_range);
    EXPECT_THROW(call(255), std::out_of_range);
  }
}

// Button 7 of a 3-column grid sits in row 2, column 1.
TEST(GetBtnRect, FromRowAndColumnForAnyNumber) {
  TQelArrayBtn b;
  b.SetColumns(3);
  EXPECT_EQ(b.GetBtnRect(0), (tk::TRect{10, 10, 50, 40}));
  // Left is 10 + 1 * (40 + 5) = 55 and top is 10 + 2 * (30 + 5) = 80. With 2 rows there are only
  // buttons 0 to 5, so the rectangle is pure arithmetic.
  EXPECT_EQ(b.GetBtnRect(7), (tk::TRect{55, 80, 95, 110}));
  EXPECT_EQ(b.GetBtnRect(200), (tk::TRect{100, 2320, 140, 2350}));  // row 66, column 2
}

}  // namespace
