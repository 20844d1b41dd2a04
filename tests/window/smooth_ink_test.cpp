// The View menu's Smooth Ink: remembered between runs through the settings
// seams, checked as the view is, and the board repainted in the view chosen.
#include <map>

#include "tests/window/files_fixture.h"

namespace {

class SmoothInk : public FilesTest {
 protected:
  SmoothInk() {
    window::DesktopServices s = form.Files().Services();
    s.recall = [this](const std::string& key) { return settings[key]; };
    s.remember = [this](const std::string& key, const std::vector<std::string>& values) { settings[key] = values; };
    form.Files().SetServices(s);
  }
  bool Checked() {
    form.MenuOpening(*form.Menu()->Items().Items()[2]);
    return form.SmoothInk1->Checked();
  }
  std::map<std::string, std::vector<std::string>> settings;
};

// What is stored decides the view at the start; only "on" is on.
TEST_F(SmoothInk, TheStartingViewIsTheOneRemembered) {
  const struct {
    std::vector<std::string> stored;
    bool smooth;
  } cases[] = {{{}, false}, {{"on"}, true}, {{"off"}, false}, {{"yes"}, false}, {{"on", "on"}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.empty() ? "nothing" : c.stored.front());
    settings["smoothInk"] = c.stored;
    form.RecallView();
    EXPECT_EQ(form.Board().View().Smooth(), c.smooth);
    EXPECT_EQ(Checked(), c.smooth);
  }
}

// Each choice flips the view, is stored at once and repaints the board in
// it; the exact board after switching back is the record's replay.
TEST_F(SmoothInk, EachChoiceFlipsTheViewAndIsRemembered) {
  EXPECT_FALSE(Checked());
  Drag(20, 20, 300, 200);
  form.BitBtn1Click(nullptr);  // cleared: only a repaint brings the stroke back
  form.MenuClick(*form.SmoothInk1);
  EXPECT_TRUE(form.Board().View().Smooth());
  EXPECT_TRUE(Checked());
  EXPECT_EQ(settings["smoothInk"], std::vector<std::string>{"on"});
  form.MenuClick(*form.SmoothInk1);
  EXPECT_FALSE(form.Board().View().Smooth());
  EXPECT_FALSE(Checked());
  EXPECT_EQ(settings["smoothInk"], std::vector<std::string>{"off"});
  form.PaintPending();
  EXPECT_NE(BoardPixel(160, 110), window::BoardColor) << "switching back repaints the record";
}

}  // namespace
