// Drawing on the real window and working its buttons, checked on screenshots.
#include <gtest/gtest.h>

#include "tests/e2e/freehand_session.h"

namespace e2e {
namespace {

struct Drag {
  int button;  // 1 left, 3 right
  std::vector<Point> points;
};

// Straight drags whose pixels are plain: horizontal, vertical and both diagonals.
const std::vector<Drag> kDrags = {
    {1, {{100, 100}, {200, 100}}},
    {3, {{300, 50}, {300, 150}}},
    {1, {{400, 100}, {480, 180}}},
    {3, {{700, 300}, {620, 380}}},
};

BoardInk InkOf(const std::vector<Drag>& drags) {
  BoardInk ink;
  for (const auto& d : drags) ink.Polyline(d.points);
  return ink;
}

class Drawing : public ::testing::Test {
 protected:
  void DrawAll(const std::vector<Drag>& drags) {
    for (const auto& d : drags) app.Drag(d.button, d.points);
  }
  FreehandSession app;
};

TEST_F(Drawing, LeftAndRightDragsDrawAndRepaintReplaysTheSame) {
  DrawAll(kDrags);
  EXPECT_EQ(app.AwaitBoard(InkOf(kDrags)), "") << "live";
  app.Click(Button::kRepaint);
  EXPECT_EQ(app.AwaitBoard(InkOf(kDrags)), "") << "replayed";
}

TEST_F(Drawing, ClearWipesTheBoardAndRepaintBringsTheStrokesBack) {
  DrawAll(kDrags);
  app.Click(Button::kClear);
  EXPECT_EQ(app.AwaitBoard(BoardInk{}), "") << "after clear";
  app.Click(Button::kRepaint);
  EXPECT_EQ(app.AwaitBoard(InkOf(kDrags)), "") << "after repaint";
}

TEST_F(Drawing, BackspaceTakesBackTheLastStroke) {
  DrawAll(kDrags);
  app.Click(Button::kBackspace);
  EXPECT_EQ(app.AwaitBoard(InkOf({kDrags.begin(), kDrags.end() - 1})), "");
}

// Minimising unmaps the window and restoring maps it again; Qt would show
// its own copy, the board must replay its strokes instead.
TEST_F(Drawing, ShownAgainAfterClearTheBoardReplaysItsStrokes) {
  DrawAll(kDrags);
  app.Click(Button::kClear);
  EXPECT_EQ(app.AwaitBoard(BoardInk{}), "") << "after clear";
  app.HideAndShow();
  EXPECT_EQ(app.AwaitBoard(InkOf(kDrags)), "") << "shown again";
}

TEST_F(Drawing, TenthStrokeIsRefusedWithAMessageDismissedFromTheKeyboard) {
  std::vector<Drag> nine;
  for (int i = 0; i < 9; ++i) nine.push_back({1, {{100, 30 + 50 * i}, {300, 30 + 50 * i}}});
  DrawAll(nine);
  ASSERT_EQ(app.AwaitBoard(InkOf(nine)), "");

  app.MouseDown(1, {500, 250});
  ASSERT_TRUE(app.AwaitMessageBox(true)) << "no message box";
  app.MouseUp(1);
  app.Key("Return");
  EXPECT_TRUE(app.AwaitMessageBox(false)) << "the message box stayed";
  EXPECT_EQ(app.AwaitBoard(InkOf(nine)), "") << "the nine strokes, untouched";

  // The buttons keep the keyboard focus: Tab to "backspace", space works it.
  app.Key("Tab space");
  nine.pop_back();
  EXPECT_EQ(app.AwaitBoard(InkOf(nine)), "") << "eight left";

  // No press or drag state is left over from the box: a new stroke draws.
  std::vector<Drag> after = nine;
  after.push_back({1, {{500, 250}, {500, 300}}});
  DrawAll({after.back()});
  EXPECT_EQ(app.AwaitBoard(InkOf(after)), "") << "drawn after the box";
}

}  // namespace
}  // namespace e2e
