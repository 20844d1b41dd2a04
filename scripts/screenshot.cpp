// Makes the README's screenshot: the real freehand on a private X server, a
// drawing made on it as a user would (each stroke's width and colour picked on
// the controls first), then the window saved as a PNG with its Pen menu open.
// The program speaks the language of the environment (LANG, LANGUAGE); its
// window is then found by its TITLE in that language and the Pen menu opens
// with ALT_KEY (in English: "freehand drawing", alt+p).
//
//   freehand_screenshot OUT.png [TITLE ALT_KEY]
//
// With --board, only the board's house and tree, with View > Smooth Ink
// chosen first when VIEW is "smooth" (run it at QT_SCALE_FACTOR=2 to see the
// screen's own resolution):
//
//   freehand_screenshot OUT.png --board exact|smooth
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/e2e/freehand_session.h"
#include "tests/e2e/own_display.h"

namespace {

struct Stroke {
  int width, red, green, blue;  // colour as levels 0..3 of each channel
  std::vector<e2e::Point> points;
};

// A house with a door and two windows, a tree, grass and a sun; nine strokes,
// all the board takes.
std::vector<Stroke> Drawing() {
  std::vector<e2e::Point> grass;
  for (int x = 0; x <= 800; x += 10) grass.push_back({std::min(x, 799), x % 20 ? 466 : 482});
  return {
      {2, 0, 2, 0, grass},
      {3, 0, 1, 2, {{250, 400}, {250, 250}, {450, 250}, {450, 400}, {250, 400}}},
      {5, 2, 0, 0, {{250, 250}, {350, 150}, {450, 250}}},
      {4, 2, 1, 0, {{330, 400}, {330, 320}, {370, 320}, {370, 400}}},
      {1, 0, 0, 2, {{275, 280}, {310, 280}, {310, 315}, {275, 315}, {275, 280}}},
      {1, 0, 0, 2, {{390, 280}, {425, 280}, {425, 315}, {390, 315}, {390, 280}}},
      {5, 1, 0, 0, {{620, 470}, {620, 370}}},
      {3, 0, 1, 0, {{620, 370}, {580, 350}, {570, 310}, {590, 270}, {620, 260}, {650, 270},
                    {670, 310}, {660, 350}, {620, 370}}},
      {5, 3, 2, 0, {{600, 80}, {620, 60}, {640, 60}, {660, 80}, {660, 100}, {640, 120},
                    {620, 120}, {600, 100}, {600, 80}}},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: %s OUT.png [TITLE ALT_KEY | --board exact|smooth]\n", argv[0]);
    return 2;
  }
  const bool board = argc == 4 && std::string(argv[2]) == "--board";
  try {
    std::optional<e2e::OwnDisplay> display;  // the board alone: a screen that holds the window at scale 2
    if (board) display.emplace().Start("2560x1700x24");
    e2e::FreehandSession app({}, argc == 4 && !board ? argv[2] : "freehand drawing");
    if (board && std::string(argv[3]) == "smooth") {
      app.Xdo("windowfocus --sync " + app.WindowId());
      app.Key("alt+v");
      e2e::Sleep(300);
      app.Key("s");
    }
    for (const Stroke& s : Drawing()) {
      app.PickWidth(s.width);
      app.PickColour(s.red, s.green, s.blue);
      app.Drag(1, s.points);
    }
    // The last segment of the sun, in its colour (levels 3, 2, 0: #FFD000), is on screen.
    const std::string late = app.AwaitScreen([&](const e2e::Screen& screen) {
      return app.BoardPixel(screen, 600, 90) == 0xFFD000 ? "" : "the drawing did not reach the screen";
    });
    if (!late.empty()) throw std::runtime_error(late);
    if (board) {  // the house and the tree, at the screen's pixels
      const int scale = app.Scale();
      const e2e::Point at{app.Origin().x + (16 + 230) * scale, app.Origin().y + (104 + 40) * scale};
      const std::string crop = std::to_string(470 * scale) + "x" + std::to_string(450 * scale) + "+" +
                               std::to_string(at.x) + "+" + std::to_string(at.y);
      e2e::Sleep(300);
      if (std::system(("import -window root -crop " + crop + " +repage '" + std::string(argv[1]) + "'").c_str()) != 0)
        throw std::runtime_error("import failed (is imagemagick installed?)");
      return 0;
    }
    // The Pen menu open over the drawing, and the window with it cut from the
    // screen: the open menu is a window of its own.
    app.Xdo("windowfocus --sync " + app.WindowId());
    app.Key(argc == 4 ? argv[3] : "alt+p");
    const e2e::Point frame = app.FrameOrigin(), client = app.Origin();
    const int height = client.y - frame.y + e2e::FreehandSession::kClientHeight;
    const std::string crop = "828x" + std::to_string(height) + "+" + std::to_string(frame.x) + "+" +
                             std::to_string(frame.y);
    if (std::system(("import -window root -crop " + crop + " +repage '" + std::string(argv[1]) + "'").c_str()) != 0)
      throw std::runtime_error("import failed (is imagemagick installed?)");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "freehand_screenshot: %s\n", e.what());
    return 1;
  }
  return 0;
}
