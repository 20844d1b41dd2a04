// The View menu's Smooth Ink on a screen of device pixel ratio 2
// (QT_SCALE_FACTOR=2): the board shows the program's own smooth export, as an
// independent renderer draws it, at the screen's resolution; switched off it
// shows the exact PNG export, each pixel doubled; a live stroke is
// antialiased while the button is down and is the smooth export once released.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include "tests/e2e/freehand_session.h"
#include "tests/e2e/image_file.h"
#include "tests/e2e/own_display.h"

namespace e2e {
namespace {

constexpr int kScale = 2;
constexpr int kW = 800 * kScale, kH = 500 * kScale;

// Clearly away from the board's pale yellow (antialiased edges fade into it).
bool Inked(std::uint32_t rgb) {
  const int dr = 0xFF - static_cast<int>(rgb >> 16), dg = 0xFF - static_cast<int>(rgb >> 8 & 0xFF),
            db = 0xE0 - static_cast<int>(rgb & 0xFF);
  return std::abs(dr) + std::abs(dg) + std::abs(db) > 96;
}

// The board's device pixels as the screen shows them.
Image BoardOnScreen(const FreehandSession& app) {
  const Screen s = Screen::Capture();
  const Point corner{app.Origin().x + 16 * kScale, app.Origin().y + 104 * kScale};
  Image im{kW, kH, {}};
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) im.pixels.push_back(s.At(corner.x + x, corner.y + y));
  return im;
}

// Ink on either image with none within `reach` pixels on the other; "" when none.
std::string InkDifferences(const Image& a, const Image& b, int reach) {
  const auto near = [reach](const Image& im, int x, int y) {
    for (int yy = std::max(0, y - reach); yy <= std::min(im.height - 1, y + reach); ++yy)
      for (int xx = std::max(0, x - reach); xx <= std::min(im.width - 1, x + reach); ++xx)
        if (Inked(im.At(xx, yy))) return true;
    return false;
  };
  int onlyA = 0, onlyB = 0, inkA = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (Inked(a.At(x, y))) {
        ++inkA;
        onlyA += !near(b, x, y);
      }
      if (Inked(b.At(x, y))) onlyB += !near(a, x, y);
    }
  }
  if (inkA == 0) return "no ink on the screen";
  if (onlyA == 0 && onlyB == 0) return "";
  return std::to_string(onlyA) + " screen pixels with no export ink near, " + std::to_string(onlyB) +
         " export pixels with no screen ink near";
}

// Shades on the board, the aligned 2 x 2 blocks with ink in them, and those
// of them not of one shade: a doubled image has none.
struct Shading {
  std::size_t shades = 0;
  int inkBlocks = 0, mixed = 0;
};
Shading ShadingOf(const Image& im) {
  std::set<std::uint32_t> shades;
  Shading s;
  for (int y = 0; y + 1 < im.height; y += 2) {
    for (int x = 0; x + 1 < im.width; x += 2) {
      const std::uint32_t p[4] = {im.At(x, y), im.At(x + 1, y), im.At(x, y + 1), im.At(x + 1, y + 1)};
      shades.insert(p, p + 4);
      if (p[0] == 0xFFFFE0 && p[1] == 0xFFFFE0 && p[2] == 0xFFFFE0 && p[3] == 0xFFFFE0) continue;
      ++s.inkBlocks;
      s.mixed += !(p[0] == p[1] && p[0] == p[2] && p[0] == p[3]);
    }
  }
  s.shades = shades.size();
  return s;
}

class SmoothView : public ::testing::Test {
 protected:
  SmoothView() {
    char dir[] = "/tmp/freehand-e2e-smooth-XXXXXX";
    folder = mkdtemp(dir);
    drawing = folder + "/house.freehand";
    std::filesystem::copy_file(FREEHAND_HOUSE, drawing);
    std::filesystem::permissions(drawing, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  }
  ~SmoothView() override { std::filesystem::remove_all(folder); }

  // The program on `drawing` at scale 2, with settings of its own, on a
  // screen that holds its window whole where it opens.
  void Start() {
    display.Start("2560x1700x24");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = config ? config : "";
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("QT_SCALE_FACTOR", "2", 1);
    app.emplace(std::vector<std::string>{drawing}, "house.freehand - freehand drawing");
    unsetenv("QT_SCALE_FACTOR");
    if (config) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(app->Scale(), kScale);
  }
  void ToggleSmoothInk() {  // View > Smooth Ink, by its letters
    app->Xdo("windowfocus --sync " + app->WindowId());
    app->Key("alt+v");
    Sleep(300);
    app->Key("s");
    Sleep(500);
  }
  // `drawing` exported by the program from the command line, as `extension`.
  std::string Export(const std::string& extension, bool smooth) {
    const std::string out = folder + "/export" + extension;
    bool ok = false;
    e2e::Run(std::string("env -u DISPLAY ") + FREEHAND_EXE + " --export '" + out + "'" + (smooth ? " --smooth" : "") +
            " '" + drawing + "'",
        &ok);
    if (!ok) throw std::runtime_error("the export failed");
    return out;
  }
  // The smooth SVG export as librsvg draws it at twice the size.
  std::optional<Image> SmoothExportAt2() {
    const std::string png = folder + "/svg.png";
    bool ok = false;
    e2e::Run("rsvg-convert -z 2 '" + Export(".svg", true) + "' -o '" + png + "'", &ok);
    if (!ok) return std::nullopt;
    return ReadImage(png);
  }

  std::string folder, drawing;
  OwnDisplay display;
  std::optional<FreehandSession> app;  // gone before its display
};

TEST_F(SmoothView, TheBoardIsTheSmoothExportAtTheScreensResolutionAndOffTheExactOne) {
  if (e2e::Run("command -v rsvg-convert").empty()) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  Start();
  ToggleSmoothInk();
  const Image smooth = BoardOnScreen(*app);
  const std::optional<Image> reference = SmoothExportAt2();
  ASSERT_TRUE(reference);
  ASSERT_EQ(reference->width, kW);
  ASSERT_EQ(reference->height, kH);
  EXPECT_EQ(InkDifferences(smooth, *reference, 2), "");
  const Shading s = ShadingOf(smooth);
  EXPECT_GE(s.shades, 32u) << "not antialiased";
  ASSERT_GT(s.inkBlocks, 100);
  EXPECT_GT(s.mixed * 10, s.inkBlocks) << "only " << s.mixed << " of " << s.inkBlocks
                                      << " inked blocks are not one shade: doubled pixels";

  ToggleSmoothInk();
  const Image exact = BoardOnScreen(*app);
  const Image png = ReadImage(Export(".png", false));
  ASSERT_EQ(png.width, 800);
  int differ = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) differ += exact.At(x, y) != png.At(x / kScale, y / kScale);
  EXPECT_EQ(differ, 0) << "the exact board is not the PNG export with each pixel doubled";
}

// A stroke drawn on: antialiased before the release, and after it (saved)
// the board is the smooth export of the saved drawing.
TEST_F(SmoothView, TheLiveStrokeIsAntialiasedAndEndsAsTheExport) {
  if (e2e::Run("command -v rsvg-convert").empty()) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  Start();
  ToggleSmoothInk();
  app->MouseDown(1, {40, 460});
  for (int i = 1; i <= 30; ++i)
    app->Xdo("mousemove " + std::to_string(app->Origin().x + (16 + 40 + 12 * i) * kScale) + " " +
             std::to_string(app->Origin().y + (104 + 460 - 4 * i - (i % 5)) * kScale) + " sleep 0.02");
  Sleep(300);
  const Image live = BoardOnScreen(*app);
  std::set<std::uint32_t> shades;
  for (int y = 300 * kScale; y < 470 * kScale; ++y)
    for (int x = 30 * kScale; x < 420 * kScale; ++x)
      if (live.At(x, y) != 0xFFFFE0) shades.insert(live.At(x, y));
  EXPECT_GE(shades.size(), 8u) << "the live stroke is not antialiased";
  app->MouseUp(1);
  struct stat st {};
  stat(drawing.c_str(), &st);
  const auto modified = st.st_mtim.tv_nsec + st.st_mtim.tv_sec * 1'000'000'000LL;
  app->Key("ctrl+s");
  bool saved = false;
  for (int i = 0; i < 100 && !saved; ++i, Sleep(50))
    saved = stat(drawing.c_str(), &st) == 0 && st.st_mtim.tv_nsec + st.st_mtim.tv_sec * 1'000'000'000LL != modified;
  ASSERT_TRUE(saved) << "Ctrl+S did not save";
  Sleep(300);
  const std::optional<Image> reference = SmoothExportAt2();
  ASSERT_TRUE(reference);
  EXPECT_EQ(InkDifferences(BoardOnScreen(*app), *reference, 2), "");
}

}  // namespace
}  // namespace e2e
