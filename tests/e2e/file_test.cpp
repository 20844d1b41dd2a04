// Keeping a drawing: saved with the keys, opened again from the command line,
// exported as PNG and SVG; and the command line's answers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/e2e/freehand_session.h"
#include "tests/e2e/image_file.h"

// Last: Xlib defines names that other headers use.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace e2e {
namespace {

// The board as the screen shows it.
Image Board(const FreehandSession& app) {
  const Screen s = Screen::Capture();
  Image im{BoardInk::kWidth, BoardInk::kHeight, {}};
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x) im.pixels.push_back(app.BoardPixel(s, x, y));
  return im;
}

// Any file at all: an empty one counts.
bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// A file with something in it: the printer writes its PDF as it goes.
bool AwaitFile(const std::string& path) {
  for (int i = 0; i < 100; ++i, Sleep(50)) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && st.st_size > 0) return true;
  }
  return false;
}

class FileTest : public ::testing::Test {
 protected:
  FileTest() {
    char dir[] = "/tmp/freehand-e2e-files-XXXXXX";
    folder = mkdtemp(dir);
  }
  ~FileTest() override { std::filesystem::remove_all(folder); }
  // Answers the file dialog titled `title` with `path`.
  void AnswerDialog(FreehandSession& app, const std::string& title, const std::string& path) {
    ASSERT_TRUE(app.AwaitWindow(title)) << title << " never showed";
    app.Type(path);
    app.Key("Return");
    ASSERT_TRUE(app.AwaitWindow(title, false)) << title << " stayed";
  }
  std::string folder;
};

// A drawing in two widths and colours.
void Draw(FreehandSession& app) {
  app.Drag(1, {{100, 100}, {300, 100}, {300, 300}});
  app.PickWidth(5);
  app.PickColour(3, 0, 0);
  app.Drag(1, {{500, 50}, {450, 400}, {700, 420}});
}

TEST_F(FileTest, SavedWithTheKeysOpensAgainPixelForPixelAndExportsThePng) {
  const std::string drawing = folder + "/drawing.freehand", png = folder + "/board.png";
  Image first;
  {
    FreehandSession app;
    Draw(app);
    Sleep(300);
    app.Key("ctrl+s");
    AnswerDialog(app, "save drawing", folder + "/drawing");  // the extension comes by itself
    ASSERT_TRUE(AwaitFile(drawing));
    EXPECT_TRUE(app.AwaitWindow("drawing.freehand - freehand drawing"));
    app.Key("ctrl+e");
    AnswerDialog(app, "export drawing", png);
    ASSERT_TRUE(AwaitFile(png));
    app.Click(Button::kRepaint);
    first = Board(app);
  }
  FreehandSession again({drawing}, "drawing.freehand - freehand drawing");
  const std::string diff = again.AwaitScreen([&](const Screen&) {
    const Image now = Board(again);
    return now.pixels == first.pixels ? "" : std::string("the board differs");
  });
  EXPECT_EQ(diff, "");
  const Image exported = ReadImage(png);
  ASSERT_EQ(exported.width, 800);
  ASSERT_EQ(exported.height, 500);
  EXPECT_TRUE(exported.pixels == first.pixels) << "the PNG is not the board";
}

// Rendered by a standard renderer, the SVG's ink lies on the board's ink
// (within the pen's radius and a pixel), and covers it the same way.
TEST_F(FileTest, TheSvgDrawsTheSameShapes) {
  if (e2e::Run("command -v rsvg-convert").empty()) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  const std::string drawing = folder + "/d.freehand", svg = folder + "/d.svg", rendered = folder + "/d.svg.png";
  Image board;
  {
    FreehandSession app;
    Draw(app);
    app.Key("ctrl+s");
    AnswerDialog(app, "save drawing", drawing);
    ASSERT_TRUE(AwaitFile(drawing));
    app.Click(Button::kRepaint);
    Sleep(300);
    board = Board(app);
  }
  bool ok = false;
  e2e::Run(std::string("env -u DISPLAY ") + FREEHAND_EXE + " --export '" + svg + "' '" + drawing + "'", &ok);
  ASSERT_TRUE(ok);
  e2e::Run("rsvg-convert '" + svg + "' -o '" + rendered + "'", &ok);
  ASSERT_TRUE(ok);
  const Image image = ReadImage(rendered);
  ASSERT_EQ(image.width, 800);
  ASSERT_EQ(image.height, 500);
  // Ink: clearly away from the board colour (edges are blended).
  const auto inked = [](std::uint32_t rgb) {
    const int db = 0xE0 - static_cast<int>(rgb & 0xFF), dg = 0xFF - static_cast<int>(rgb >> 8 & 0xFF),
              dr = 0xFF - static_cast<int>(rgb >> 16);
    return std::abs(dr) + std::abs(dg) + std::abs(db) > 96;
  };
  const auto near = [](const Image& im, int x, int y, int reach, auto&& inkedAt) {
    for (int yy = std::max(0, y - reach); yy <= std::min(im.height - 1, y + reach); ++yy)
      for (int xx = std::max(0, x - reach); xx <= std::min(im.width - 1, x + reach); ++xx)
        if (inkedAt(im.At(xx, yy))) return true;
    return false;
  };
  constexpr int kReach = 5 / 2 + 1;  // the widest pen's radius and a pixel
  int svgInk = 0, stray = 0, missed = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (inked(image.At(x, y))) {
        ++svgInk;
        if (!near(board, x, y, kReach, inked)) ++stray;
      }
      if (inked(board.At(x, y)) && !near(image, x, y, kReach, inked)) ++missed;
    }
  }
  EXPECT_GT(svgInk, 1000);
  EXPECT_EQ(stray, 0) << "SVG ink away from the board's ink";
  EXPECT_EQ(missed, 0) << "board ink the SVG does not draw";
}

// Quitting with a drawing never saved asks first; Escape cancels, Discard quits.
TEST_F(FileTest, QuittingAsksAboutUnsavedWork) {
  FreehandSession app;
  app.Drag(1, {{100, 100}, {200, 100}});
  app.Key("ctrl+q");
  ASSERT_TRUE(app.AwaitMessageBox(true));
  app.Key("Escape");
  ASSERT_TRUE(app.AwaitMessageBox(false));
  EXPECT_TRUE(app.Running());
  app.Key("ctrl+q");
  ASSERT_TRUE(app.AwaitMessageBox(true));
  app.Key("Tab");  // from Save to Discard
  app.Key("space");
  bool ended = false;
  for (int i = 0; i < 100 && !ended; ++i, Sleep(50)) ended = !app.Running();
  EXPECT_TRUE(ended);
}

// Without a printer, the print dialog prints to a PDF file in $HOME named
// after the print job: "freehand drawing.pdf" for an unnamed drawing. The
// strokes are vectors: the page holds no image (pdfimages lists only its
// two header lines).
TEST_F(FileTest, PrintsToAPdfWithoutAPrinter) {
  const char* home = std::getenv("HOME");
  const std::string oldHome = home ? home : "";
  setenv("HOME", folder.c_str(), 1);
  FreehandSession app;
  if (home) setenv("HOME", oldHome.c_str(), 1);
  app.Drag(1, {{100, 100}, {200, 100}});
  app.Key("ctrl+p");
  ASSERT_TRUE(app.AwaitWindow("print drawing"));
  app.Key("Return");
  ASSERT_TRUE(AwaitFile(folder + "/freehand drawing.pdf"));
  EXPECT_EQ(e2e::Run("head -c 5 '" + folder + "/freehand drawing.pdf'"), "%PDF-");
  EXPECT_EQ(e2e::Run("pdfimages -list '" + folder + "/freehand drawing.pdf' | wc -l"), "2\n");
}

// The window that X window `id` (as xdotool names it) is transient for, "" when none.
std::string TransientFor(const std::string& id) {
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) throw std::runtime_error("cannot open the X display");
  ::Window parent = 0;
  const bool has = XGetTransientForHint(d, std::stoul(id), &parent) != 0;
  XCloseDisplay(d);
  return has ? std::to_string(parent) : "";
}

// Every dialog and box opens over the main window, the one it belongs to,
// also with no window manager to tell the program which window is active.
TEST_F(FileTest, EveryDialogAndBoxBelongsToTheWindow) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string oldConfig = config ? config : "";
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);  // a recent list of this test's own
  FreehandSession app;
  if (config) setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
  app.Drag(1, {{100, 100}, {200, 100}});
  // Waits for the window titled `title`, checks whom it belongs to, and ends it with `keys`.
  const auto belongs = [&](const std::string& title, const std::string& keys) {
    ASSERT_TRUE(app.AwaitWindow(title)) << title << " never showed";
    const std::string found = e2e::Run("xdotool search --onlyvisible --name '^" + title + "$'");
    const std::string id = found.substr(0, found.find('\n'));
    EXPECT_EQ(TransientFor(id), app.WindowId()) << title;
    if (!keys.empty()) app.Key(keys);
  };
  app.Key("ctrl+s");
  belongs("save drawing", "");
  app.Type(folder + "/a.freehand");
  app.Key("Return");
  ASSERT_TRUE(app.AwaitWindow("a.freehand - freehand drawing"));
  // The File menu, by a click on its title: with no window manager the window
  // may not be active, and Alt+F needs it to be.
  const auto file = [&] {
    const Point title{app.FrameOrigin().x + 20, app.FrameOrigin().y + 10};
    app.Xdo("mousemove " + std::to_string(title.x) + " " + std::to_string(title.y) + " sleep 0.03 click 1");
    Sleep(300);
  };
  const struct {
    std::function<void()> open;
    const char* title;
  } opened[] = {{[&] { app.Key("ctrl+o"); }, "open drawing"},
                {[&] { app.Key("ctrl+e"); }, "export drawing"},
                {[&] {
                   file();
                   app.Key("m");
                 },
                 "export animation"},
                {[&] { app.Key("ctrl+p"); }, "print drawing"},
                {[&] { app.Key("F1"); }, "freehand"}};
  for (const auto& o : opened) {
    SCOPED_TRACE(o.title);
    o.open();
    belongs(o.title, "Escape");
    EXPECT_TRUE(app.AwaitWindow(o.title, false)) << "still open";
  }
  app.Drag(1, {{100, 200}, {200, 200}});  // unsaved: Open Recent asks first
  ASSERT_TRUE(app.AwaitWindow("*a.freehand - freehand drawing"));
  file();
  app.Key("r");
  app.Key("1");
  belongs("freehand", "");
  EXPECT_TRUE(app.AnswerMessageBox("Escape"));
}

// Runs the program with `args` and the environment changes in `env`; its exit
// status and what it wrote to standard output and error.
struct Outcome {
  int status;
  std::string out, err;
};
Outcome Freehand(const std::string& env, const std::string& args, const std::string& folder) {
  const std::string out = folder + "/out.txt", err = folder + "/err.txt";
  const std::string status = e2e::Run("env " + env + " " + FREEHAND_EXE + " " + args + " >'" + out + "' 2>'" + err +
                                 "'; echo $?");
  return {std::atoi(status.c_str()), e2e::Run("cat '" + out + "'"), e2e::Run("cat '" + err + "'")};
}

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST_F(FileTest, CommandLineAnswers) {
  {
    std::ofstream(folder + "/junk.freehand") << "not a drawing";
  }
  const std::string noDisplay = "-u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY";
  const Outcome help = Freehand(noDisplay, "--help", folder);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: freehand", 0), 0u) << help.out;
  const Outcome version = Freehand(noDisplay, "--version", folder);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "freehand 1.0\n");

  const struct {
    const char* env;
    std::string args;
    int status;
    std::string err;
  } failures[] = {
      {"", "--bogus", 2, "freehand: unknown option 'bogus' (try --help)\n"},
      {"", "'" + folder + "/junk.freehand'", 1, "freehand: " + folder + "/junk.freehand: not a freehand drawing\n"},
      {"DISPLAY=:4711", "", 1, "freehand: cannot open display :4711\n"},
      {"-u DISPLAY", "--export '" + folder + "/o.png' '" + folder + "/junk.freehand'", 1,
       "freehand: " + folder + "/junk.freehand: not a freehand drawing\n"},
  };
  for (const auto& f : failures) {
    const Outcome o = Freehand(f.env, f.args, folder);
    EXPECT_EQ(o.status, f.status) << f.args;
    EXPECT_EQ(o.err, f.err) << f.args;
    EXPECT_EQ(Lines(o.err), 1);
    EXPECT_EQ(o.out, "");
  }
  EXPECT_FALSE(Exists(folder + "/o.png"));
}

}  // namespace
}  // namespace e2e
