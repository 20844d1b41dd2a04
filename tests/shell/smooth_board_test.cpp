// The smooth view's picture of the board follows every board operation the
// way the exact board does: checked against the exact board itself (the
// canvas replay the other tests hold pixel for pixel), ink for ink within
// the pens' reach, at device pixel ratio 2.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "shell/smooth_board.h"
#include "tests/support/test_allocator.h"
#include "toolkit/headless_host.h"
#include "window/board_playback.h"
#include "window/unit1.h"

namespace {

constexpr int kBx = 16, kBy = 104;  // the board's corner on the form
constexpr int kW = 800, kH = 500;
constexpr int kRatio = 2;

// Clearly away from the board's pale yellow (antialiased edges fade into it).
bool Inked(QRgb c) {
  return std::abs(qRed(c) - 0xFF) + std::abs(qGreen(c) - 0xFF) + std::abs(qBlue(c) - 0xE0) > 96;
}

class SmoothBoardTest : public ::testing::Test {
 public:  // the cases' table drives it
  SmoothBoardTest() : form(alloc), smooth(form.Board().View()) {
    form.AttachHost(&host);
    form.DoCreate();
    form.PaintPending();
    smooth.SetRatio(kRatio);
    Switch();
  }

  void Down(int x, int y) { form.MouseDown(tk::mbLeft, tk::ssLeft, kBx + x, kBy + y); }
  void Move(int x, int y) { form.MouseMove(tk::ssLeft, kBx + x, kBy + y); }
  void Up(int x, int y) { form.MouseUp(tk::mbLeft, 0, kBx + x, kBy + y); }
  // A drag through `points`, in moves of up to 7 pixels along each line as
  // a hand gives them; released unless `hold`.
  void Stroke(const std::vector<gfx::TPoint>& points, bool hold = false) {
    Down(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) {
      const gfx::TPoint a = points[i - 1], b = points[i];
      const int n = (std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 6) / 7;
      for (int k = 1; k <= n; ++k) Move(a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n);
    }
    if (!hold) Up(points.back().x, points.back().y);
  }
  void Switch() {  // the View menu's Smooth Ink, as chosen
    form.SmoothInk1Click(nullptr);
    form.PaintPending();
  }
  void Key(tk::TKey key, tk::TShiftState shift = 0) {
    ASSERT_TRUE(form.KeyDown(key, shift));
    form.PaintPending();
  }

  bool ExactInk(int x, int y) {
    return form.Surface().PixelAt(kBx + x, kBy + y) != static_cast<gfx::TColor>(window::BoardColor);
  }
  // Where the smooth picture and the exact board disagree by more than
  // `reach` board pixels: ink on one with none near it on the other. "" when they agree.
  std::string Differences(int reach = 2) {
    const QImage& im = smooth.Image();
    if (im.width() != kW * kRatio || im.height() != kH * kRatio) return "the picture is not 1600 x 1000";
    std::vector<char> smoothInk(kW * kH, 0);  // a board pixel holding any inked device pixel
    for (int y = 0; y < im.height(); ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(im.constScanLine(y));
      for (int x = 0; x < im.width(); ++x)
        if (Inked(row[x])) smoothInk[(y / kRatio) * kW + x / kRatio] = 1;
    }
    const auto near = [&](int x, int y, auto&& inked) {
      for (int yy = std::max(0, y - reach); yy <= std::min(kH - 1, y + reach); ++yy)
        for (int xx = std::max(0, x - reach); xx <= std::min(kW - 1, x + reach); ++xx)
          if (inked(xx, yy)) return true;
      return false;
    };
    int stray = 0, missed = 0;
    std::string first;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (smoothInk[y * kW + x] && !near(x, y, [this](int a, int b) { return ExactInk(a, b); })) {
          if (stray++ == 0 && first.empty()) first = "smooth ink at " + std::to_string(x) + "," + std::to_string(y);
        }
        if (ExactInk(x, y) && !near(x, y, [&](int a, int b) { return smoothInk[b * kW + a] != 0; })) {
          if (missed++ == 0 && first.empty()) first = "exact ink at " + std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
    if (stray == 0 && missed == 0) return "";
    return std::to_string(stray) + " smooth pixels without exact ink near, " + std::to_string(missed) +
           " exact pixels without smooth ink near; first: " + first;
  }
  int InkCount() {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) n += ExactInk(x, y);
    return n;
  }

  testing_support::TestAllocator alloc;
  tk::HeadlessHost host;
  window::TForm1 form;
  shell::SmoothBoard smooth;
};

const std::vector<gfx::TPoint> kA = {{100, 100}, {300, 100}, {300, 300}, {120, 420}};
const std::vector<gfx::TPoint> kB = {{500, 50}, {450, 400}, {700, 420}};
const std::vector<gfx::TPoint> kC = {{60, 480}, {780, 480}};

// Every operation on the board, in the smooth view: after each, the picture
// shows what the exact board shows (strokes cleared stay away, a partial
// repaint brings them back only where it paints, a live line shows as it
// is drawn, a playback shows the record cut where it has got to).
TEST_F(SmoothBoardTest, EveryBoardOperationShowsWhatTheExactBoardShows) {
  const struct {
    const char* name;
    std::function<void(SmoothBoardTest&)> run;
  } cases[] = {
      {"strokes in two pens", [](SmoothBoardTest& t) {
         t.Stroke(kA);
         t.Key('5', tk::ssCtrl);
         t.Stroke(kB);
       }},
      {"a stroke being drawn", [](SmoothBoardTest& t) {
         t.Stroke(kA);
         t.Stroke(kB, true);
       }},
      {"clear, then a new stroke", [](SmoothBoardTest& t) {
         t.Stroke(kA);
         t.form.BitBtn1Click(nullptr);
         t.Stroke(kB);
       }},
      {"backspace", [](SmoothBoardTest& t) {
         t.Stroke(kA);
         t.Stroke(kB);
         t.Key(tk::VK_BACK);
       }},
      {"bring back", [](SmoothBoardTest& t) {
         t.Stroke(kA);
         t.Stroke(kB);
         t.Key(tk::VK_BACK);
         t.Key('Y', tk::ssCtrl);
       }},
      {"repaint after a clear", [](SmoothBoardTest& t) {
         t.Stroke(kA);
         t.form.BitBtn1Click(nullptr);
         t.Key(tk::VK_F5);
       }},
      {"part of the board repainted after a clear", [](SmoothBoardTest& t) {
         t.Stroke(kA);
         t.Stroke(kB);
         t.form.BitBtn1Click(nullptr);
         t.form.PaintCycle({kBx + 250, kBy + 0, kBx + 600, kBy + 200});
       }},
      {"the record replaced (open, new)", [](SmoothBoardTest& t) {
         t.Stroke(kA);
         const stroke::StoredStroke kept = t.form.Board().Store().Snapshot(1);
         t.Stroke(kB);
         t.form.Board().Replace(std::vector<stroke::StoredStroke>{kept});
       }},
      {"a playback half-way", [](SmoothBoardTest& t) {
         t.Stroke(kC);  // straight: its steps and its length go alike
         t.Key(tk::VK_F6);
         t.host.Advance(360 * 1000 / 300);  // 360 of its 720 steps at Normal
         t.form.PaintPending();
       }},
      {"a playback stopped", [](SmoothBoardTest& t) {
         t.Stroke(kA);
         t.Stroke(kB);
         t.Key(tk::VK_F6);
         t.host.Advance(500);
         t.Key(tk::VK_ESCAPE);
       }},
      {"switched off after a clear, and on again", [](SmoothBoardTest& t) {
         t.Stroke(kA);
         t.form.BitBtn1Click(nullptr);
         t.Switch();
         t.Switch();
       }},
      {"switched off and on during a drag", [](SmoothBoardTest& t) {
         t.Stroke(kA);
         t.Stroke(kB, true);
         t.Switch();
         t.Switch();
         t.Move(710, 430);
         t.Move(720, 300);
       }},
      {"a drag ended after switching on mid-way", [](SmoothBoardTest& t) {
         t.Switch();
         t.Stroke(kA, true);
         t.Switch();
         t.Move(310, 450);
         t.Up(310, 450);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SmoothBoardTest& t = *this;
    // A fresh board in the smooth view for each case.
    form.Board().Replace({});
    form.BitBtn3Click(nullptr);
    form.PaintPending();
    ASSERT_TRUE(form.Board().View().Smooth());
    c.run(t);
    form.PaintPending();
    ASSERT_GT(InkCount(), 0) << "nothing to compare";
    EXPECT_EQ(Differences(), "");
    if (form.Board().Drawing()) Up(0, 0);
    Key(tk::VK_ESCAPE);
  }
}

// The picture is the board at the device's resolution: antialiased in many
// shades, its edges not doubled pixels.
TEST_F(SmoothBoardTest, AntialiasedAtTheDevicesResolution) {
  Key('3', tk::ssCtrl);
  Stroke({{100, 100}, {400, 250}, {420, 260}, {700, 130}});
  const QImage& im = smooth.Image();
  ASSERT_EQ(im.size(), QSize(1600, 1000));
  std::set<QRgb> shades;
  int inkBlocks = 0, mixed = 0;  // aligned 2 x 2 blocks with ink; those not of one shade (a doubled image has none)
  for (int y = 0; y + 1 < im.height(); y += 2) {
    for (int x = 0; x + 1 < im.width(); x += 2) {
      const QRgb a = im.pixel(x, y), b = im.pixel(x + 1, y), c = im.pixel(x, y + 1), d = im.pixel(x + 1, y + 1);
      for (const QRgb p : {a, b, c, d}) shades.insert(p);
      if (a == 0xFFFFFFE0 && b == a && c == a && d == a) continue;
      ++inkBlocks;
      mixed += !(a == b && a == c && a == d);
    }
  }
  EXPECT_GE(shades.size(), 32u);
  ASSERT_GT(inkBlocks, 100);
  EXPECT_GT(mixed * 10, inkBlocks) << "only " << mixed << " of " << inkBlocks << " inked blocks are not one shade";
}

// The live line shows antialiased while the button is down; at the release
// the fitted curve takes its place, and what shows then is exactly the
// record's smooth picture (the same stroke drawn again by a repaint).
TEST_F(SmoothBoardTest, TheLiveLineGivesWayToTheFittedCurveInPlace) {
  Stroke(kA);
  Stroke(kB, true);
  std::set<QRgb> shades;
  for (int y = 50 * kRatio; y < 420 * kRatio; ++y)
    for (int x = 450 * kRatio; x < 700 * kRatio; ++x) shades.insert(smooth.Image().pixel(x, y));
  EXPECT_GE(shades.size(), 8u) << "the live line is not antialiased";
  Up(700, 420);
  const QImage released = smooth.Image().copy();
  form.BitBtn3Click(nullptr);
  form.PaintPending();
  const QImage repainted = smooth.Image();
  int differ = 0;
  for (int y = 0; y < repainted.height(); ++y)
    for (int x = 0; x < repainted.width(); ++x) differ += released.pixel(x, y) != repainted.pixel(x, y);
  EXPECT_EQ(differ, 0) << "pixels left of the live line or missing of the curve";
}

// Off, the view orders nothing: the picture is never even made.
TEST(SmoothBoardOff, TheExactViewPaintsNoPicture) {
  testing_support::TestAllocator alloc;
  tk::HeadlessHost host;
  window::TForm1 form(alloc);
  form.AttachHost(&host);
  form.DoCreate();
  shell::SmoothBoard smooth(form.Board().View());
  form.MouseDown(tk::mbLeft, tk::ssLeft, kBx + 10, kBy + 10);
  form.MouseMove(tk::ssLeft, kBx + 200, kBy + 100);
  form.MouseUp(tk::mbLeft, 0, kBx + 200, kBy + 100);
  form.BitBtn3Click(nullptr);
  form.PaintPending();
  EXPECT_TRUE(smooth.Image().isNull());
}

}  // namespace
