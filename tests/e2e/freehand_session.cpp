/*
 * Starts the program under test as a child process, works its window through xdotool commands and
 * judges the result from screenshots. The constructor sets the environment, launches the program,
 * finds its window and measures where the client area lies. Clicks and drags turn client or board
 * points into screen points from that measurement, so it is taken again when MoveWindow moves the
 * window. Waiting is done by polling, and a wait that runs out is reported in the return value,
 * while a failed xdotool command throws.
 */
#include "tests/e2e/freehand_session.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace e2e {

namespace {

constexpr int kSettleMs = 120;   // for the program to handle what xdotool sent
constexpr int kAwaitMs = 5000;   // longest wait for an expected picture

// Wall-clock time, because StartToFirstPaintMs subtracts launched_ms_ from a time that another
// process logged, and both must count from the same epoch.
long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Runs `done` until it returns true or kAwaitMs have passed; returns its last answer.
template <class F>
bool Await(F&& done) {
  const long long deadline = NowMs() + kAwaitMs;
  for (;;) {
    if (done()) return true;
    // Checked only after a failed try, so `done` runs at least once, and a slow last try may end
    // past the deadline.
    if (NowMs() > deadline) return false;
    Sleep(50);
  }
}

// `title` as a regular expression that matches just that text.
std::string Literal(const std::string& title) {
  // The title "*x.freehand" becomes "\*x\.freehand"; unescaped, the star that marks unsaved work
  // would be read as a repeat operator.
  std::string out;
  for (const char c : title) {
    if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

XServer& SharedXServer() {
  // Built on the first call and kept until the test process exits, so all sessions share one
  // server.
  static XServer server;
  return server;
}

StateHome::StateHome() {
  // A writable array, since mkdtemp puts the real name in place of the X's.
  char dir[] = "/tmp/freehand-e2e-state-XXXXXX";
  if (mkdtemp(dir) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = dir;
}

StateHome::~StateHome() {
  // The overload with an error code is used so that a failed removal does not throw out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

FreehandSession::FreehandSession(const std::vector<std::string>& args, const std::string& title,
                                 const StateHome* state, const std::string& workingDir, double scale)
    : scale_(scale) {
  SharedXServer();
  if (state == nullptr) {
    // Without a caller's folder the session starts with an empty one that goes when the session
    // does. Two sessions given the same StateHome share it, which is how a test lets a second run
    // recover what a killed one left.
    own_state_ = std::make_unique<StateHome>();
    state = own_state_.get();
  }
  // Set in the test process before the launch, for the child to inherit.
  setenv("XDG_STATE_HOME", state->Path().c_str(), 1);
  char path[] = "/tmp/freehand-e2e-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  log_path_ = path;
  setenv("FREEHAND_LOG_FIRST_PAINT", "1", 1);
  // A scale left at 1 gives way to a QT_SCALE_FACTOR above 1: with "1.5" set, scale_ becomes 1.5.
  // A scale the caller chose stands, and text that atof reads as 0 changes nothing.
  if (const char* factor = std::getenv("QT_SCALE_FACTOR"); scale == 1 && factor != nullptr && std::atof(factor) > 1)
    scale_ = std::atof(factor);
  launched_ms_ = NowMs();
  // FREEHAND_PROGRAM runs another build of the program, a sanitizer build for one.
  const char* program = std::getenv("FREEHAND_PROGRAM");
  program_ = Child(program != nullptr && *program != '\0' ? program : FREEHAND_EXE, args, fd, workingDir);
  close(fd);

  // Its own window: other instances may show one of the same title.
  bool ok = false;
  // --all demands that both the process and the name match, where xdotool would otherwise accept
  // either. The ^ and $ keep "freehand drawing" from matching "x.freehand - freehand drawing".
  const std::string found = Run("timeout 20 xdotool search --sync --all --onlyvisible --pid " +
                                    std::to_string(program_.Pid()) + " --name '^" + Literal(title) + "$'",
                                &ok);
  if (!ok) {
    // Stopped before Output() is read, so the message holds all that the program wrote.
    program_.Stop();
    const char* display = std::getenv("DISPLAY");
    throw std::runtime_error("the freehand window did not appear on " + std::string(display ? display : "") +
                             "; the program said: " + Output());
  }
  window_ = Trim(found.substr(0, found.find('\n')));
  ReadOrigin();
}

void FreehandSession::ReadOrigin() {
  const std::string geometry = Xdo("getwindowgeometry --shell " + window_);
  std::smatch m;
  // X and Y may be negative, for a window partly off the screen.
  if (!std::regex_search(geometry, m, std::regex(R"(X=(-?\d+)\s+Y=(-?\d+)\s+WIDTH=(\d+)\s+HEIGHT=(\d+))")))
    throw std::runtime_error("no window geometry: " + geometry);
  frame_ = {std::stoi(m[1]), std::stoi(m[2])};
  frame_size_ = {std::stoi(m[3]), std::stoi(m[4])};
  // The scaled search scans the rectangle just stored in frame_ and frame_size_, so both must be
  // set before this.
  if (scale_ != 1) {
    ReadScaledOrigin();
    return;
  }
  // The client area is the window's bottom 828 x 617 pixels, below the menu bar.
  origin_ = {frame_.x, frame_.y + frame_size_.y - kClientHeight};

  // Painted once the frame's top-left corner shows.
  if (!Await([&] { return ClientPixel(Screen::Capture(), 14, 102) == kLightGreen; }))
    throw std::runtime_error("the freehand window was never painted");
}

// Scaled, the menu bar's height in device pixels is not known beforehand:
// the client is found from the board frame's top-left corner, client pixel
// (14, 102), the first light green pixel of the window row by row. Client
// pixel i covers the device pixels j with floor(j / scale) == i.
void FreehandSession::ReadScaledOrigin() {
  Point corner{-1, -1};
  const bool painted = Await([&] {
    // Written e2e::Screen because the member function Screen hides the type here; in
    // Screen::Capture the name before :: is looked up without regard to functions.
    const e2e::Screen s = Screen::Capture();
    for (int y = std::max(frame_.y, 0); y < std::min(frame_.y + frame_size_.y, s.Height()); ++y)
      for (int x = std::max(frame_.x, 0); x < std::min(frame_.x + frame_size_.x, s.Width()); ++x)
        if (s.At(x, y) == kLightGreen) {
          corner = {x, y};
          return true;
        }
    return false;
  });
  if (!painted) throw std::runtime_error("the freehand window was never painted");
  // At scale 1.5 the corner's offsets are 21 and 153 device pixels, so a corner found at (221,
  // 353) puts the origin at (200, 200).
  origin_ = {corner.x - FirstDevicePixel(14, scale_), corner.y - FirstDevicePixel(102, scale_)};
}

// The smallest device pixel that belongs to client pixel `client`. At scale 1.5, client 1 gives 2,
// since 1 / 1.5 still rounds down to 0. The scale must be above 0.
int FirstDevicePixel(int client, double scale) {
  int j = 0;
  while (std::floor(j / scale) < client) ++j;
  return j;
}

int FreehandSession::Signal(int signal, int timeoutMs) {
  // kill() with 0 would signal the whole process group and with -1 nearly every process, hence the
  // test.
  if (program_.Pid() > 0) kill(program_.Pid(), signal);
  return program_.Wait(timeoutMs);
}

void FreehandSession::Kill() { program_.Kill(SIGKILL); }

void FreehandSession::MoveWindow(Point at) {
  // --sync returns once the window has moved, so ReadOrigin measures the new place; with the old
  // origin later clicks would miss.
  Xdo("windowmove --sync " + window_ + " " + std::to_string(at.x) + " " + std::to_string(at.y));
  ReadOrigin();
}

FreehandSession::~FreehandSession() {
  program_.Stop();
  std::remove(log_path_.c_str());
}

std::string FreehandSession::Output() const {
  std::ifstream log(log_path_);
  std::stringstream text;
  text << log.rdbuf();
  return text.str();
}

int FreehandSession::Close() {
  CloseWindow(window_);
  const int code = program_.Wait(2000);
  // -1 is taken as still running. Then either the question is showing and gets answered below, or
  // no box comes within kAwaitMs and -1 is returned.
  if (code != -1 || !AwaitMessageBox(true)) return code;
  Key("Tab");  // the "save changes?" question: from Save to Discard
  Key("space");
  return program_.Wait(30000);
}

long long FreehandSession::StartToFirstPaintMs() const {
  std::smatch m;
  const std::string s = Output();
  // -1 means that the line is not in the log yet. Launched at 1000 and painted at 1350, the answer
  // is 350.
  if (!std::regex_search(s, m, std::regex(R"(first paint at (\d+) ms)"))) return -1;
  return std::stoll(m[1]) - launched_ms_;
}

std::string FreehandSession::Xdo(const std::string& args) const {
  bool ok = false;
  std::string out = Run("xdotool " + args, &ok);
  // Throws, so callers need no check of their own. Searches where finding nothing is a valid
  // answer call Run directly instead.
  if (!ok) throw std::runtime_error("xdotool " + args + " failed");
  return out;
}

// `points` must not be empty; a single point makes a press and release without movement. The pause
// after each move lets the program take the points one by one, unlike MoveWithoutPause.
void FreehandSession::Drag(int button, const std::vector<Point>& points) {
  MouseDown(button, points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point p = Screen(points[i]);
    Xdo("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " sleep 0.03");
  }
  MouseUp(button);
}

// The button stays down until MouseUp is called for it, so a test can look at the program in
// mid-press.
void FreehandSession::MouseDown(int button, Point board) {
  const Point p = Screen(board);
  Xdo("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " sleep 0.03 mousedown " +
      std::to_string(button) + " sleep 0.03");
}

void FreehandSession::MouseUp(int button) {
  Xdo("mouseup " + std::to_string(button));
  Sleep(kSettleMs);
}

void FreehandSession::Click(Button b) {
  const int top = b == Button::kClear ? 8 : b == Button::kBackspace ? 40 : 72;
  // For backspace, top is 40 and the click lands on client point (64, 52).
  ClickClient({24 + 40, top + 12});  // the button's middle
}

void FreehandSession::PickWidth(int width) {
  // Widths count from 1, on faces 50 pixels apart: width 5 is clicked at (361, 60).
  ClickClient({136 + 50 * (width - 1) + 25, 40 + 20});  // the face's middle
}

void FreehandSession::PickColour(int red, int green, int blue) {
  ClickClient(ColourCell(red, green, blue));
}

Point FreehandSession::ColourCell(int red, int green, int blue) {
  // Each component runs from 0 to 3, giving cells 0 to 63 in rows of 16. Red 1, green 2, blue 3 is
  // cell 57, column 9 of row 3, with its middle at (546, 80).
  const int cell = red + 4 * green + 16 * blue;
  return {400 + 4 + 15 * (cell % 16) + 7, 24 + 4 + 15 * (cell / 16) + 7};
}

// Comes in from a pixel to the left, so the control sees the pointer move over it.
void FreehandSession::ClickClient(Point client) {
  const int x = origin_.x + Device(client.x), y = origin_.y + Device(client.y);
  Xdo("mousemove " + std::to_string(x - 1) + " " + std::to_string(y) + " sleep 0.03 mousemove " +
      std::to_string(x) + " " + std::to_string(y) + " sleep 0.03 click 1");
  Sleep(kSettleMs);
}

void FreehandSession::Key(const std::string& keys) {
  // Several keys may be given, separated by spaces, and are pressed in order, as in "Tab space".
  Xdo("key " + keys);
  Sleep(kSettleMs);
}

void FreehandSession::HideAndShow() {
  Xdo("windowunmap --sync " + window_);
  Sleep(kSettleMs);
  Xdo(RestoreCommands());
  Sleep(kSettleMs);
}

std::string FreehandSession::RestoreCommands() const {
  return "windowmap --sync " + window_ + " sleep 0.5";
}

std::string FreehandSession::AwaitScreen(
    const std::function<std::string(const e2e::Screen&)>& differences) const {
  std::string last;
  Await([&] {
    // Every try takes a new screenshot, and the text kept is that of the last one, so a failure
    // describes the final picture.
    last = differences(Screen::Capture());
    return last.empty();
  });
  return last;
}

std::string FreehandSession::AwaitBoard(const BoardInk& ink) const {
  return AwaitScreen([&](const e2e::Screen& s) {
    // Counted afresh for each screenshot. All differing pixels are counted, but only the first
    // eight are spelled out.
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < BoardInk::kHeight; ++y) {
      for (int x = 0; x < BoardInk::kWidth; ++x) {
        const std::uint32_t want = ink.Inked(x, y) ? kInk : kBoardColour;
        const std::uint32_t got = BoardPixel(s, x, y);
        if (got == want) continue;
        if (++count <= 8) first << " (" << x << "," << y << ") " << Hex(got) << " not " << Hex(want);
      }
    }
    return count == 0 ? std::string() : std::to_string(count) + " board pixels differ:" + first.str();
  });
}

// The main window's captions are longer than "freehand", and AwaitWindow matches whole titles, so
// only boxes with exactly this title count.
bool FreehandSession::AwaitMessageBox(bool shown) const { return AwaitWindow("freehand", shown); }

bool FreehandSession::AnswerMessageBox(const std::string& keys) {
  const std::string box = MessageBoxId();
  if (box.empty()) return false;
  // Gone, though another box may have taken its place at once.
  const auto gone = [&] { return Await([&] { return MessageBoxId() != box; }); };
  // Sent first to whatever has the focus. If the same box is still there after kAwaitMs, it is
  // given the focus and the keys are sent again, so a false answer can take two full waits.
  Key(keys);
  if (gone()) return true;
  Xdo("windowfocus --sync " + box + " key " + keys);
  return gone();
}

std::string FreehandSession::MessageBoxId() {
  const std::string found = Run("xdotool search --onlyvisible --name '^freehand$'");
  return Trim(found.substr(0, found.find('\n')));
}

bool FreehandSession::AwaitWindow(const std::string& title, bool shown) const {
  return Await([&] {
    // xdotool search fails when nothing matches, which makes `found` false; with `shown` false,
    // that is the state waited for.
    bool found = false;
    Run("xdotool search --onlyvisible --name '^" + Literal(title) + "$'", &found);
    return found == shown;
  });
}

void FreehandSession::Type(const std::string& text) {
  // The text stands between single quotes in a shell command, so it must not contain one.
  Xdo("type --delay 20 '" + text + "'");
  Sleep(kSettleMs);
}

void FreehandSession::SaveWindowPng(const std::string& path) const {
  bool ok = false;
  Run("import -window " + window_ + " '" + path + "'", &ok);
  if (!ok) throw std::runtime_error("import failed (is imagemagick installed?)");
}

void FreehandSession::MoveWithoutPause(const std::vector<Point>& points,
                                       const std::string& keysFirst) {
  // Keys and moves go into a single xdotool call with no sleeps, so they reach the program in one
  // burst.
  std::string args = keysFirst.empty() ? "" : "key " + keysFirst + " ";
  for (const Point& b : points) {
    const Point p = Screen(b);
    args += "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " ";
  }
  Xdo(args);
}

void FreehandSession::SetMapped(bool mapped) {
  // Unlike HideAndShow, this returns without the settling pause.
  Xdo(mapped ? RestoreCommands() : "windowunmap --sync " + window_);
}

void FreehandSession::MovePointer(Point client) {
  Xdo("mousemove " + std::to_string(origin_.x + Device(client.x)) + " " +
      std::to_string(origin_.y + Device(client.y)));
}

void FreehandSession::ClickInPlace() {
  // Clicks wherever the pointer already is, so MovePointer or another move has to come first.
  Xdo("click 1");
  Sleep(kSettleMs);
}

void FreehandSession::CoverAndUncover(int left, int top, int right, int bottom) const {
  // The sides are device pixels from the client origin, right and bottom exclusive: (10, 20, 110,
  // 70) gives a window of 100x50.
  const std::string geometry = std::to_string(right - left) + "x" + std::to_string(bottom - top) +
                               "+" + std::to_string(origin_.x + left) + "+" +
                               std::to_string(origin_.y + top);
  Child cover("xlogo", {"-bw", "0", "-geometry", geometry, "-name", "freehand-cover"});
  bool ok = false;
  // The cover must be on the screen before it is stopped, or nothing would be hidden and then
  // exposed.
  Run("timeout 20 xdotool search --sync --onlyvisible --classname '^freehand-cover$'", &ok);
  if (!ok) throw std::runtime_error("the covering window did not appear (is x11-apps installed?)");
  cover.Stop();  // its window goes, and what it covered is exposed
  Sleep(kSettleMs);
}

}  // namespace e2e
