// The window at the desktop's scale: a fractional one set as desktops set it
// (Xft.dpi in the X resources) or by QT_SCALE_FACTOR, and a whole one with the
// window at an odd device position. Device pixel j of the client shows client
// pixel floor(j / scale) on each axis.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

#include "tests/e2e/freehand_session.h"
#include "tests/e2e/journal_model.h"

namespace e2e {
namespace {

constexpr int kClientWidth = 828;

// A private X server large enough for the window at twice its size, with
// `xftDpi` in its resources when given.
class ScaledDesktop {
 public:
  explicit ScaledDesktop(const char* xftDpi) : server_("2000x1500x24") {
    if (xftDpi != nullptr) resources_ = std::make_unique<XResources>(std::string("Xft.dpi:\t") + xftDpi + "\n");
  }

 private:
  XServer server_;
  std::unique_ptr<XResources> resources_;
};

// An environment variable set (or, for none, unset) for the programs started
// while this lives; as it was before afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (before_) {
      setenv(name_, before_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// The points of a stored stroke: its start, then a step per code (bit 3: the step twice).
std::vector<Point> PointsOf(const StoredCodes& stroke) {
  std::vector<Point> points{{stroke.x, stroke.y}};
  for (const std::uint8_t code : stroke.codes)
    for (int n = 0; n < (code & 8 ? 2 : 1); ++n) {
      const Point step = kUnitStep[code & 7];
      points.push_back({points.back().x + step.x, points.back().y + step.y});
    }
  return points;
}

struct Extent {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
};

Extent ExtentOf(const std::vector<Point>& points) {
  Extent e;
  for (const Point& p : points) {
    e.left = std::min(e.left, p.x), e.right = std::max(e.right, p.x);
    e.top = std::min(e.top, p.y), e.bottom = std::max(e.bottom, p.y);
  }
  return e;
}

// A PNG's pixels as 0xRRGGBB, read with ImageMagick.
std::vector<std::uint32_t> PngPixels(const std::string& path, std::size_t count) {
  bool ok = false;
  const std::string rgb = Run("convert '" + path + "' -depth 8 rgb:-", &ok);
  if (!ok || rgb.size() != count * 3) throw std::runtime_error("convert failed on " + path);
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < rgb.size(); i += 3)
    out.push_back(static_cast<std::uint8_t>(rgb[i]) << 16 | static_cast<std::uint8_t>(rgb[i + 1]) << 8 |
                  static_cast<std::uint8_t>(rgb[i + 2]));
  return out;
}

struct ScaleCase {
  const char* name;
  const char* xftDpi;         // the desktop's resources, or none
  const char* qtScaleFactor;  // QT_SCALE_FACTOR, or none
  double scale;               // what the window should show at
  std::optional<Point> moveTo;  // the window's device position, when moved
};

// A drag with the real pointer round the board's outermost device pixels: the
// first device pixel of board column 0 and row 0, the last of column 799 and
// row 499. The record must reach every edge, and the board on the screen must
// be the PNG export scaled by nearest neighbour, device pixel for device pixel.
TEST(Scale, TheWholeWindowFollowsTheDesktopScaleAndEveryBoardPixelIsUnderThePointer) {
  SharedXServer();  // made first, so that it never takes the place of these
  int unscaledMenuBar = 0;  // its height follows its font
  {
    ScopedEnv unscaled("QT_SCALE_FACTOR", nullptr);
    FreehandSession app;
    unscaledMenuBar = app.FrameSize().y - FreehandSession::kClientHeight;
  }
  const std::string house = std::string(FREEHAND_SOURCE_DIR) + "/tests/fixtures/house.freehand";
  const ScaleCase cases[] = {
      {"Xft.dpi 144", "144", nullptr, 1.5, std::nullopt},
      {"Xft.dpi 120", "120", nullptr, 1.25, std::nullopt},
      {"QT_SCALE_FACTOR 1.5, odd position", nullptr, "1.5", 1.5, Point{301, 151}},
      {"QT_SCALE_FACTOR 2, odd position", nullptr, "2", 2, Point{301, 151}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const double s = c.scale;
    ScaledDesktop desktop(c.xftDpi);
    ScopedEnv factor("QT_SCALE_FACTOR", c.qtScaleFactor);
    StateHome state;
    FreehandSession app({house}, "house.freehand - freehand drawing", &state, "", s);
    if (c.moveTo) app.MoveWindow(*c.moveTo);

    // The window, its client area and its menu bar (its font) all at the
    // desktop's scale: rounded down, the form stayed unscaled under menus in
    // the desktop's font size.
    const Point origin = app.Origin();
    const int menuBar = origin.y - app.FrameOrigin().y;
    EXPECT_EQ(origin.x, app.FrameOrigin().x);
    EXPECT_NEAR(app.FrameSize().x, kClientWidth * s, 1);
    EXPECT_NEAR(app.FrameSize().y - menuBar, FreehandSession::kClientHeight * s, 1);
    EXPECT_NEAR(menuBar, unscaledMenuBar * s, 3) << "the menu bar at " << unscaledMenuBar << " unscaled";

    // Round the board's outermost device pixels.
    const auto first = [s](int client) { return FirstDevicePixel(client, s); };
    const int left = origin.x + first(16), right = origin.x + first(16 + 800) - 1;
    const int top = origin.y + first(104), bottom = origin.y + first(104 + 500) - 1;
    std::ostringstream drag;
    drag << "mousemove " << left << " " << top << " sleep 0.05 mousedown 1 sleep 0.05";
    for (const Point p : {Point{right, top}, Point{right, bottom}, Point{left, bottom}, Point{left, top + 10}})
      drag << " mousemove " << p.x << " " << p.y << " sleep 0.05";
    drag << " mouseup 1 sleep 0.05 mousemove " << origin.x << " " << app.FrameOrigin().y;
    app.Xdo(drag.str());

    // The journal keeps the house and the new stroke once it is finished.
    std::vector<StoredCodes> strokes;
    Extent reached;
    for (int i = 0; i < 100; ++i, Sleep(50)) {
      const std::vector<std::string> journals = JournalsIn(state.JournalDir());
      if (journals.size() != 1) continue;
      const JournalRead read = ReadJournal(journals.front());
      if (!read.error.empty() || read.strokes.size() < 2) continue;
      strokes = read.strokes;
      reached = ExtentOf(PointsOf(strokes.back()));
      if (reached.left == 0 && reached.top == 0 && reached.right == 799 && reached.bottom == 499) break;
    }
    ASSERT_FALSE(strokes.empty()) << "no journal with the new stroke";
    EXPECT_EQ(reached.left, 0);
    EXPECT_EQ(reached.top, 0);
    EXPECT_EQ(reached.right, 799);
    EXPECT_EQ(reached.bottom, 499);

    // The same record exported as a PNG, scaled by nearest neighbour.
    const std::string drawing = state.Path() + "/scaled.freehand", png = state.Path() + "/scaled.png";
    WriteBytes(drawing, DrawingBytes(strokes));
    bool ok = false;
    e2e::Run(std::string("env -u DISPLAY ") + FREEHAND_EXE + " --export '" + png + "' '" + drawing + "'", &ok);
    ASSERT_TRUE(ok) << "the export failed";
    const std::vector<std::uint32_t> exported = PngPixels(png, 800 * 500);
    const std::string differences = app.AwaitScreen([&](const Screen& screen) {
      int count = 0;
      std::ostringstream firstOnes;
      for (int y = first(104); y < first(604); ++y)
        for (int x = first(16); x < first(816); ++x) {
          const int bx = static_cast<int>(std::floor(x / s)) - 16, by = static_cast<int>(std::floor(y / s)) - 104;
          const std::uint32_t want = exported[by * 800 + bx], got = screen.At(origin.x + x, origin.y + y);
          if (got != want && ++count <= 6)
            firstOnes << " device (" << x << "," << y << ") " << Hex(got) << " not " << Hex(want);
        }
      return count == 0 ? std::string() : std::to_string(count) + " device pixels differ:" + firstOnes.str();
    });
    EXPECT_EQ(differences, "");
  }
  setenv("DISPLAY", SharedXServer().Display().c_str(), 1);
}

}  // namespace
}  // namespace e2e
