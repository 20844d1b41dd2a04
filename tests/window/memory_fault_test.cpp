// Code blocks when the memory manager says no: a failed shrink keeps the
// stroke whole, a failed allocation mid-drag leaves the record as it was,
// and however the window is closed no block outlives it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/english.h"
#include "tests/window/board_fixture.h"

namespace {

using Messages = std::vector<std::string>;

std::vector<int> Codes(const stroke::StrokeStore& s, int slot) {
  std::vector<int> codes;
  for (int i = 0; i < s.Count(slot); ++i) codes.push_back(s.Code(slot, i));
  return codes;
}

// Every stroke size the shrink at mouse-up can meet: partial and full last
// code words, and a stroke long enough to span many words.
TEST_F(BoardTest, AFailedShrinkKeepsTheFullBlockAndEveryCode) {
  const struct {
    int dx, dy;  // the drag, from (100, 100)
  } drags[] = {{1, 0}, {2, 2}, {8, 0}, {9, 5}, {300, 120}};
  for (const auto& d : drags) {
    SCOPED_TRACE(testing::Message() << d.dx << "," << d.dy);
    alloc.failResize = true;
    Drag(100, 100, 100 + d.dx, 100 + d.dy);
    alloc.failResize = false;
    Drag(100, 300, 100 + d.dx, 300 + d.dy);  // the same drag, shrunk
    const int failed = Store().StrokeCount() - 1, shrunk = Store().StrokeCount();
    EXPECT_EQ(Store().BlockBytes(failed), stroke::CodeBlockBytes);
    EXPECT_EQ(Store().BlockBytes(shrunk), stroke::code_block::FinishedBytes(Store().Count(shrunk)));
    EXPECT_EQ(Codes(Store(), failed), Codes(Store(), shrunk));
    EXPECT_EQ(alloc.Live(), Store().StrokeCount());
    form.BitBtn2Click(form.BitBtn2);
    form.BitBtn2Click(form.BitBtn2);
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(BoardTest, AStrokeWhoseShrinkFailedReplaysInFull) {
  alloc.failResize = true;
  Drag(100, 100, 300, 100);
  form.BitBtn1Click(form.BitBtn1);
  form.BitBtn3Click(form.BitBtn3);
  EXPECT_EQ(BoardPixel(299, 100), gfx::clBlack);
}

// The box ends the left drag: the first stroke is finished as its lost
// release would finish it, and nothing else is in the record.
TEST_F(BoardTest, AFailedAllocationForASecondButtonFinishesTheRecordingStroke) {
  Down(10, 10);
  Move(30, 10);
  alloc.failAllocate = true;
  form.MouseDown(tk::mbRight, tk::ssLeft, 600, 20);  // outside the board, left still held
  alloc.failAllocate = false;
  EXPECT_EQ(English(host.messages), Messages{"no buffer space"});
  EXPECT_EQ(Store().StrokeCount(), 1);
  EXPECT_EQ(Store().Count(1), 10);
  EXPECT_EQ(Store().BlockBytes(1), 2u + 2u * 3u);
  EXPECT_FALSE(form.Board().Drawing());
  EXPECT_EQ(alloc.Live(), 1);
}

// The window closed by FormDestroy or by being deleted, after every way a
// stroke can be left: finished, unshrunk, abandoned, recording, refused.
TEST(MemoryFaultTest, ClosingTheWindowFreesEveryBlock) {
  using Drive = std::function<void(window::TForm1&, testing_support::TestAllocator&)>;
  constexpr int kBx = 16, kBy = 104;
  auto drag = [](window::TForm1& f, int y) {
    f.MouseDown(tk::mbLeft, tk::ssLeft, kBx + 10, kBy + y);
    f.MouseMove(tk::ssLeft, kBx + 40, kBy + y);
    f.MouseUp(tk::mbLeft, 0, kBx + 40, kBy + y);
  };
  const struct {
    const char* name;
    Drive drive;
  } cases[] = {
      {"finished", [&](auto& f, auto&) { drag(f, 10); drag(f, 20); }},
      {"shrink failed", [&](auto& f, auto& a) { a.failResize = true; drag(f, 10); }},
      {"allocation failed", [&](auto& f, auto& a) { drag(f, 10); a.failAllocate = true; drag(f, 20); }},
      {"still recording", [&](auto& f, auto&) {
         f.MouseDown(tk::mbLeft, tk::ssLeft, kBx + 10, kBy + 10);
         f.MouseMove(tk::ssLeft, kBx + 60, kBy + 10);
       }},
      {"abandoned by a second button", [&](auto& f, auto&) {
         f.MouseDown(tk::mbLeft, tk::ssLeft, kBx + 10, kBy + 10);
         f.MouseMove(tk::ssLeft, kBx + 60, kBy + 10);
         f.MouseDown(tk::mbRight, tk::ssLeft | tk::ssRight, kBx + 60, kBy + 40);
       }},
      {"nine and a refused tenth", [&](auto& f, auto&) { for (int i = 0; i < 10; ++i) drag(f, 10 + 5 * i); }},
      {"backspace while recording", [&](auto& f, auto&) {
         f.MouseDown(tk::mbRight, tk::ssRight, kBx + 10, kBy + 10);
         f.MouseMove(0, kBx + 60, kBy + 10);
         f.Click(*f.BitBtn2);
       }},
  };
  for (const auto& c : cases) {
    for (const bool viaFormDestroy : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (viaFormDestroy ? ", FormDestroy" : ", deleted"));
      testing_support::TestAllocator alloc;
      {
        tk::HeadlessHost host;
        auto form = std::make_unique<window::TForm1>(alloc);
        form->AttachHost(&host);
        form->DoCreate();
        c.drive(*form, alloc);
        alloc.failAllocate = alloc.failResize = false;
        EXPECT_EQ(alloc.Live(), form->Strokes().StrokeCount());
        if (viaFormDestroy) {
          form->DoDestroy();
          EXPECT_EQ(alloc.Live(), 0);
        }
        form.reset();
      }
      EXPECT_EQ(alloc.Live(), 0);
    }
  }
}

}  // namespace
