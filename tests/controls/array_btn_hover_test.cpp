// Which button the pointer is over: only its face counts, clear of the bevel
// and one more pixel on the left and top; border and spacing belong to none.
#include <gtest/gtest.h>

#include "controls/qel_array_btn.h"
#include "tests/controls/probes.h"

namespace {

using controls::TQelArrayBtn;
constexpr int kNone = TQelArrayBtn::NoBtn;

struct HitCase {
  int edge, X, Y, expected;
};

// Border 10, buttons 40 x 30, spacing 5, 2 x 2. Button 0 spans X 10..49 and
// Y 10..39, button 1 X 55..94; row 1 starts at Y 45.
const HitCase kHits[] = {
    {1, 11, 25, kNone}, {1, 12, 25, 0},     {1, 48, 25, 0},     {1, 49, 25, kNone},
    {1, 52, 25, kNone}, {1, 56, 25, kNone}, {1, 57, 25, 1},     {1, 93, 25, 1},
    {1, 94, 25, kNone}, {1, 100, 25, kNone},
    {1, 30, 11, kNone}, {1, 30, 12, 0},     {1, 30, 38, 0},     {1, 30, 39, kNone},
    {1, 30, 46, kNone}, {1, 30, 47, 2},     {1, 75, 73, 3},     {1, 75, 74, kNone},
    {1, 75, 80, kNone},
    // Left of and above the grid (the pointer can be there while captured): a
    // remainder taken toward minus infinity would land inside button 0.
    {1, 5, 25, kNone},  {1, -30, 25, kNone}, {1, 30, -20, kNone},
    // A 2-pixel bevel narrows the face by one pixel on each side.
    {2, 12, 25, kNone}, {2, 13, 25, 0},     {2, 47, 25, 0},     {2, 48, 25, kNone},
};

TEST(HoverHitTest, OnlyTheFaceCounts) {
  for (const HitCase& c : kHits) {
    fixture::ArrayBtnProbe b;
    b.SetBtnEdge(c.edge);
    b.MouseMove(0, c.X, c.Y);
    EXPECT_EQ(int{b.HoverBtn()}, c.expected) << "edge " << c.edge << " at " << c.X << ", " << c.Y;
    EXPECT_EQ(b.Cursor(), c.expected == kNone ? tk::crArrow : tk::crHandPoint)
        << "edge " << c.edge << " at " << c.X << ", " << c.Y;
  }
}

TEST(HoverHitTest, HiddenButtonsAreNotHovered) {
  fixture::ArrayBtnProbe b;
  b.SetBtnStatus(1, controls::stHidden);
  b.MouseMove(0, 75, 25);
  EXPECT_EQ(int{b.HoverBtn()}, kNone);
  EXPECT_EQ(b.Cursor(), tk::crArrow);
}

}  // namespace
