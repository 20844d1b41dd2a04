// Playing the drawing back: after every frame the board is the record cut at
// some step, the cut only moves on, at the chosen pace, and it ends (by itself
// or stopped by a key, a press, a box or a menu) on the whole drawing. Playing
// never touches the record, its mark, the journal or the taken-back strokes.
#include <map>

#include "stroke/drawing_file.h"
#include "tests/support/step_replay.h"
#include "tests/window/files_fixture.h"

namespace {

using window::BoardHeight;
using window::BoardWidth;

// The record's replay one code at a time, one LineTo per step, on a board of
// its own: the reference the playing board is held to.
class StepReference : public test_support::StepReplay {
 public:
  explicit StepReference(const stroke::StrokeStore& store)
      : test_support::StepReplay(test_support::StrokesOf(store), BoardWidth, BoardHeight, window::BoardColor) {}
};

class Playback : public FilesTest {
 protected:
  Playback() {
    window::DesktopServices s = form.Files().Services();
    s.recall = [this](const std::string& key) {
      ++recalls;
      return settings[key];
    };
    s.remember = [this](const std::string& key, const std::vector<std::string>& values) { settings[key] = values; };
    form.Files().SetServices(s);
  }

  // Three strokes of different pens: straight runs (double codes) and a
  // zigzag (single ones), no step painting over an earlier one.
  void Draw() {
    Drag(50, 50, 150, 50);  // 100 steps
    Down(150, 60);
    Move(150, 130);  // 70 steps
    Up(150, 130);
    ASSERT_TRUE(form.KeyDown('5', tk::ssCtrl));
    form.ClickItem(*form.qel7ColorPicker1, 3);
    Down(300, 300);
    Move(380, 220);  // 80 diagonal steps
    Move(420, 220);  // 40
    Up(420, 220);
    ASSERT_TRUE(form.KeyDown('1', tk::ssCtrl));
    gfx::TPoint p{600, 100};
    Down(p.x, p.y);
    for (int i = 0; i < 60; ++i) Move(p.x += 1, p.y += (i % 2 ? 1 : -1));  // 60 steps
    Up(p.x, p.y);
    ASSERT_EQ(stroke::ReplayCursor(Store()).TotalSteps(), 350);
  }

  bool BoardIs(const gfx::Surface& image) {
    for (int y = 0; y < BoardHeight; ++y)
      for (int x = 0; x < BoardWidth; ++x)
        if (BoardPixel(x, y) != image.PixelAt(x, y)) return false;
    return true;
  }
  gfx::Surface Whole() {
    StepReference r(Store());
    r.PaintAll();
    return r.Image();
  }
  bool Playing() { return Description().find("playing back") != std::string::npos; }
  std::string Description() { return form.PaintBox1->AccessibleDescription().English(); }
  void Play() {
    ASSERT_TRUE(form.KeyDown(tk::VK_F6, 0));
    ASSERT_TRUE(Playing());
  }
  void Tick(int n = 1) { host.Advance(n * window::BoardPlayback::kFrameMs); }

  // What playing must leave as it was.
  struct Untouched {
    std::vector<std::uint8_t> record;
    std::uint64_t revision;
    std::string caption;
    int journalWrites;
    bool canBringBack;
  };
  Untouched Now() {
    return {stroke::EncodeDrawing(Store()), form.Board().Revision(), form.Caption().English(), journalWrites,
            form.Board().CanBringBack()};
  }
  void ExpectUntouched(const Untouched& before) {
    const Untouched now = Now();
    EXPECT_EQ(now.record, before.record);
    EXPECT_EQ(now.revision, before.revision);
    EXPECT_EQ(now.caption, before.caption);
    EXPECT_EQ(now.journalWrites, before.journalWrites);
    EXPECT_EQ(now.canBringBack, before.canBringBack);
  }

  std::map<std::string, std::vector<std::string>> settings;
  int recalls = 0;
};

// Frame by frame at each speed: the board is the record cut within one frame's
// steps of the time passed times the pace (a double code may wait for its
// second step), the cut never goes back, and the end is the whole drawing.
TEST_F(Playback, EveryFrameIsAPrefixAtTheChosenPace) {
  Draw();
  const gfx::Surface whole = Whole();
  const struct {
    const char* stored;
    int stepsPerSecond;
  } speeds[] = {{"fast", 1200}, {"normal", 300}, {"slow", 75}, {"", 300}, {"very fast", 300}};
  for (const auto& speed : speeds) {
    SCOPED_TRACE(speed.stored);
    settings["playbackSpeed"] = {speed.stored};
    Play();
    StepReference ref(Store());
    EXPECT_TRUE(BoardIs(ref.Image())) << "cleared first";
    const int frame = window::BoardPlayback::kFrameMs * speed.stepsPerSecond / 1000;
    int ticks = 0;
    while (Playing()) {
      ASSERT_LT(++ticks, 1000) << "never ends";
      Tick();
      const std::int64_t due = std::int64_t{ticks} * window::BoardPlayback::kFrameMs * speed.stepsPerSecond / 1000;
      if (!Playing()) break;
      ref.PaintUpTo(due - frame - 1);
      bool found = BoardIs(ref.Image());
      while (!found && !ref.AtEnd() && ref.Steps() + ref.NextSteps() <= due) {
        ref.PaintNext();
        found = BoardIs(ref.Image());
      }
      ASSERT_TRUE(found) << "after " << ticks << " frames the board is no cut within a frame of step " << due
                         << " at or after the last one (" << ref.Steps() << ")";
    }
    EXPECT_EQ(ticks, (350 * 1000 + speed.stepsPerSecond * 16 - 1) / (speed.stepsPerSecond * 16));
    EXPECT_TRUE(BoardIs(whole));
    EXPECT_EQ(Description(), "4 strokes, played back");
  }
  const gfx::Surface played = form.Surface();
  ASSERT_TRUE(form.KeyDown(tk::VK_F5, 0));
  for (int y = 0; y < BoardHeight; ++y)
    for (int x = 0; x < BoardWidth; ++x)
      ASSERT_EQ(BoardPixel(x, y), played.PixelAt(kBx + x, kBy + y)) << "repaint shows another board at " << x << "," << y;
}

// A host whose ticks come late by `lag`: the timer fires on time, the clock
// the handler reads has moved on.
class LateHost : public tk::HeadlessHost {
 public:
  std::chrono::steady_clock::time_point Now() override { return HeadlessHost::Now() + lag; }
  std::chrono::milliseconds lag{0};
};

// A late frame catches up and the next ones go on from there: the pace comes
// from the clock, not from counting frames.
TEST_F(Playback, ALateFrameCatchesUp) {
  Draw();
  LateHost late;
  form.AttachHost(&late);
  Play();
  late.lag = std::chrono::milliseconds(100);
  late.Advance(16);
  StepReference ref(Store());
  ref.PaintUpTo(116 * 300 / 1000);
  EXPECT_TRUE(BoardIs(ref.Image()));
  late.lag = std::chrono::milliseconds(0);
  late.Advance(16 * 9);
  ref.PaintUpTo(160 * 300 / 1000);
  EXPECT_TRUE(BoardIs(ref.Image()));
  ASSERT_TRUE(form.KeyDown(tk::VK_ESCAPE, 0));
  form.AttachHost(&host);
}

// Each way of stopping shows the whole drawing at once; a press does nothing
// else (no stroke, no width, no colour, no click), and neither did playing.
TEST_F(Playback, EachStopShowsTheWholeDrawingAndDoesNothingElse) {
  Draw();
  SaveAs("a.freehand");
  Drag(700, 400, 750, 450);
  ASSERT_TRUE(form.KeyDown(tk::VK_BACK, 0));  // taken back: Bring Back can act
  const gfx::Surface whole = Whole();
  const int penWidth = form.Board().PenWidth();
  const gfx::TColor penColor = form.Board().PenColor();
  const struct {
    const char* stop;
    std::function<void()> act;
  } stops[] = {
      {"Escape", [&] { EXPECT_TRUE(form.KeyDown(tk::VK_ESCAPE, 0)); }},
      {"F6 again", [&] { EXPECT_TRUE(form.KeyDown(tk::VK_F6, 0)); }},
      {"a left press on the board", [&] { Down(400, 400); Move(450, 450); Up(450, 450); }},
      {"a right press on the board", [&] { Down(400, 400, tk::mbRight); Move(450, 450); Up(450, 450, tk::mbRight); }},
      {"a press on width 5",
       [&] {
         form.MouseMove(0, 136 + 225, 60);
         form.MouseDown(tk::mbLeft, 0, 136 + 225, 60);
         form.MouseUp(tk::mbLeft, 0, 136 + 225, 60);
       }},
      {"a press on the colour cell of bright red",
       [&] {
         form.MouseDown(tk::mbLeft, 0, 400 + 4 + 45 + 7, 24 + 11);
         form.MouseUp(tk::mbLeft, 0, 400 + 4 + 45 + 7, 24 + 11);
       }},
      {"a press on the clear button (a native one)", [&] { EXPECT_TRUE(form.TakePress()); }},
      {"the Edit menu opening", [&] { form.MenuOpening(*form.Menu()->Items().Items()[1]); }},
      {"the Help menu opening", [&] { form.MenuOpening(*form.Menu()->Items().Items()[4]); }},
      {"a message box", [&] { form.ShowMessage(text::Message::Verbatim("a box")); }},
  };
  for (const auto& s : stops) {
    SCOPED_TRACE(s.stop);
    const Untouched before = Now();
    Play();
    Tick(20);
    ASSERT_FALSE(BoardIs(whole)) << "a drawing half played";
    s.act();
    EXPECT_EQ(Description(), "4 strokes, played back");
    EXPECT_TRUE(BoardIs(whole));
    Tick(100);
    EXPECT_TRUE(BoardIs(whole)) << "no frame after the stop";
    ExpectUntouched(before);
    EXPECT_EQ(form.Board().PenWidth(), penWidth);
    EXPECT_EQ(form.Board().PenColor(), penColor);
    EXPECT_FALSE(form.Board().Drawing());
    EXPECT_FALSE(form.TakePress()) << "once stopped, presses work again";
  }
  EXPECT_TRUE(form.KeyDown('Y', tk::ssCtrl));
  EXPECT_EQ(Store().StrokeCount(), 5) << "the stroke taken back before comes back";
}

// Any key stops the playback and does nothing else: not one that changes the
// record, opens a box, moves the focus or would press a button; the whole
// drawing shows. Once stopped, keys act again.
TEST_F(Playback, AnyKeyOnlyStops) {
  Draw();
  const struct {
    const char* key;
    tk::TKey code;
    tk::TShiftState shift;
  } keys[] = {{"Backspace", tk::VK_BACK, 0}, {"Bring Back", 'Y', tk::ssCtrl}, {"Take Back", 'Z', tk::ssCtrl},
              {"New", 'N', tk::ssCtrl},      {"F1", tk::VK_F1, 0},            {"a", 'A', 0},
              {"Right", tk::VK_RIGHT, 0},    {"Return", tk::VK_RETURN, 0},    {"Space", tk::VK_SPACE, 0}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    const Untouched before = Now();
    Play();
    Tick(10);
    host.messages.clear();
    EXPECT_TRUE(form.KeyDown(k.code, k.shift));
    EXPECT_EQ(Description(), "4 strokes, played back");
    EXPECT_TRUE(BoardIs(Whole()));
    EXPECT_TRUE(host.messages.empty()) << "a box opened";
    EXPECT_TRUE(asked.empty()) << "a question came";
    ExpectUntouched(before);
    Tick(100);
    EXPECT_TRUE(BoardIs(Whole()));
  }
  EXPECT_TRUE(form.KeyDown(tk::VK_BACK, 0));
  EXPECT_EQ(Store().StrokeCount(), 3) << "keys act again once stopped";
}

// A right press stops the playback; a box takes its release. The next right
// stroke is recorded until its own release, and a stroke whose release a box
// takes ends there: nothing records with the button up.
TEST_F(Playback, NoStrokeRecordsAfterItsButtonIsUp) {
  Draw();
  Play();
  Tick(10);
  Down(400, 400, tk::mbRight);  // stops the playback
  form.ShowMessage(text::Message::Verbatim("a box"));    // takes the release
  Down(400, 420, tk::mbRight);
  Move(450, 420);
  Up(450, 420, tk::mbRight);
  EXPECT_FALSE(form.Board().Drawing());
  ASSERT_EQ(Store().StrokeCount(), 5);
  const std::vector<std::uint8_t> after = stroke::EncodeDrawing(Store());
  Move(480, 460);
  EXPECT_EQ(stroke::EncodeDrawing(Store()), after) << "a stroke recorded after its release";

  for (const tk::TMouseButton b : {tk::mbRight, tk::mbMiddle, tk::mbLeft}) {
    SCOPED_TRACE(static_cast<int>(b));
    Down(100, 300, b);
    Move(150, 300);
    form.ShowMessage(text::Message::Verbatim("a box"));  // the release goes to the box
    EXPECT_FALSE(form.Board().Drawing());
    const std::vector<std::uint8_t> ended = stroke::EncodeDrawing(Store());
    Move(200, 350);
    EXPECT_EQ(stroke::EncodeDrawing(Store()), ended);
    Up(200, 350, b);  // late, on the board: nothing more
    EXPECT_EQ(stroke::EncodeDrawing(Store()), ended);
    ASSERT_TRUE(form.KeyDown(tk::VK_BACK, 0));
  }
}

// Uncovered mid-playback, the board shows the cut it had reached, whole or in part.
TEST_F(Playback, ARepaintShowsTheCutSoFar) {
  Draw();
  Play();
  Tick(30);
  const gfx::Surface before = form.Surface();
  const gfx::TRect areas[] = {form.Surface().Bounds(), {kBx + 100, kBy + 40, kBx + 400, kBy + 320}};
  for (const gfx::TRect& area : areas) {
    form.Invalidate(area);
    form.PaintPending();
    for (int y = 0; y < BoardHeight; ++y)
      for (int x = 0; x < BoardWidth; ++x)
        ASSERT_EQ(BoardPixel(x, y), before.PixelAt(kBx + x, kBy + y)) << x << "," << y;
  }
  EXPECT_TRUE(Playing());
  Tick(1000);
  EXPECT_TRUE(BoardIs(Whole()));
}

// Nothing to play: F6 leaves the board as it is and the menu item is off.
TEST_F(Playback, AnEmptyRecordHasNothingToPlay) {
  Drag(10, 10, 20, 10);
  ASSERT_TRUE(form.KeyDown(tk::VK_BACK, 0));
  const gfx::Surface before = form.Surface();
  EXPECT_TRUE(form.KeyDown(tk::VK_F6, 0));
  EXPECT_EQ(Description(), "no strokes");
  Tick(10);
  for (int y = 0; y < BoardHeight; ++y)
    for (int x = 0; x < BoardWidth; ++x) ASSERT_EQ(BoardPixel(x, y), before.PixelAt(kBx + x, kBy + y));
  form.MenuOpening(*form.Menu()->Items().Items()[1]);
  EXPECT_FALSE(form.PlayBack1->Enabled());
  Drag(10, 10, 20, 10);
  form.MenuOpening(*form.Menu()->Items().Items()[1]);
  EXPECT_TRUE(form.PlayBack1->Enabled());
}

// The speed is read when needed and remembered when chosen; the submenu
// checks the remembered one, Normal when none is.
TEST_F(Playback, TheSpeedIsRememberedThroughTheSettings) {
  EXPECT_EQ(recalls, 0) << "nothing read at start-up";
  tk::TMenuItem& edit = *form.Menu()->Items().Items()[1];
  form.MenuOpening(edit);
  tk::TMenuItem& speed = *form.PlaybackSpeed1;
  const auto checked = [&] {
    form.MenuOpening(speed);
    std::string s;
    for (const auto& item : speed.Items()) s += item->Checked() ? 'x' : '.';
    return s;
  };
  std::vector<std::string> captions;
  for (const auto& item : speed.Items()) {
    captions.push_back(item->Caption().English());
    EXPECT_TRUE(item->RadioItem());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"&Slow (1/4x)", "&Normal", "&Fast (4x)"}));
  EXPECT_EQ(checked(), ".x.");
  form.MenuClick(*speed.Items()[2]);
  EXPECT_EQ(settings["playbackSpeed"], std::vector<std::string>{"fast"});
  EXPECT_EQ(checked(), "..x");
  form.MenuClick(*speed.Items()[0]);
  EXPECT_EQ(checked(), "x..");
  settings["playbackSpeed"] = {"fast", "slow"};
  EXPECT_EQ(checked(), ".x.") << "a damaged setting counts as none";
}

// The Play Back item and F6 do the same; the F1 list names both keys.
TEST_F(Playback, TheMenuItemPlaysLikeF6) {
  Draw();
  form.MenuOpening(*form.Menu()->Items().Items()[1]);
  form.MenuClick(*form.PlayBack1);
  EXPECT_TRUE(Playing());
  Tick(1000);
  EXPECT_EQ(Description(), "4 strokes, played back");
  Drag(10, 10, 30, 10);
  EXPECT_EQ(Description(), "5 strokes") << "a change of the record ends the word";
  const std::string keys = window::KeyList().English();
  EXPECT_NE(keys.find("F6: "), std::string::npos);
  EXPECT_NE(keys.find("Escape: "), std::string::npos);
}

}  // namespace
