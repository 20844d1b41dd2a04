#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/board_ink.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/x_session.h"

namespace e2e {

inline constexpr std::uint32_t kInk = 0x000000;         // the default pen: black
inline constexpr std::uint32_t kBoardColour = 0xFFFFE0;  // pale yellow
inline constexpr std::uint32_t kLightGreen = 0x80FF80, kDarkGreen = 0x008000;

enum class Button { kClear, kBackspace, kRepaint };

// A private folder for the program's state (XDG_STATE_HOME), so that programs
// started for one test never meet another test's journals. Removed with all it
// holds when this goes.
class StateHome {
 public:
  StateHome();
  ~StateHome();
  StateHome(const StateHome&) = delete;
  StateHome& operator=(const StateHome&) = delete;
  const std::string& Path() const { return path_; }
  std::string JournalDir() const { return path_ + "/freehand"; }  // where the program keeps its journals

 private:
  std::string path_;
};

// The real freehand program on the shared X server, driven like a user with
// xdotool. Positions are window client pixels or board pixels.
class FreehandSession {
 public:
  // Started with `args`, its window (titled `title`) found and painted. Its
  // state folder is `state`, or a private one of its own when none is given;
  // it runs in `workingDir`, or in the test's own folder when none is given.
  // `scale`: the desktop's scale the window shows at (device pixels to a
  // logical one; QT_SCALE_FACTOR's when 1 is given); other than 1, client and
  // board pixels map to the first device pixel showing them.
  explicit FreehandSession(const std::vector<std::string>& args = {},
                           const std::string& title = "freehand drawing", const StateHome* state = nullptr,
                           const std::string& workingDir = "", double scale = 1);
  ~FreehandSession();

  const std::string& WindowId() const { return window_; }
  bool Running() const { return program_.Running(); }
  // Closes the window as a user would, discarding unsaved strokes when asked,
  // and waits for the program to end; its exit code, or -1 when it did not
  // end by itself.
  int Close();
  std::string Output() const;  // what the program wrote to standard output and error
  // Sends `signal` and waits up to `timeoutMs` for the program to end; its
  // exit code, or -1 when it is still running or was ended by a signal.
  int Signal(int signal, int timeoutMs);
  void Kill();  // SIGKILL, as a crash: gone at once, nothing of it runs any more
  int AwaitEnd(int timeoutMs) { return program_.Wait(timeoutMs); }  // as Signal, sending nothing
  // Moves the window's top-left corner to screen pixel `at` (a second window beside the first).
  void MoveWindow(Point at);
  Point Origin() const { return origin_; }     // the client area's top-left corner on the screen
  Point FrameOrigin() const { return frame_; }  // the window's, menu bar included
  static constexpr int kClientHeight = 617;
  // The scale given, or else QT_SCALE_FACTOR in the environment it started with.
  double Scale() const { return scale_; }
  Point FrameSize() const { return frame_size_; }  // the window's width and height, menu bar included
  long long StartToFirstPaintMs() const;  // -1 when not logged

  // A drag on the board with mouse button 1 (left) or 3 (right) through `points`.
  void Drag(int button, const std::vector<Point>& points);
  void MouseDown(int button, Point board);
  void MouseUp(int button);
  void Click(Button b);
  // Clicks the pen-width button for `width` (1..5), over its face as a user would.
  void PickWidth(int width);
  // Clicks the colour picker's cell for levels red, green, blue, each 0..3 of
  // {0x00, 0x70, 0xD0, 0xFF}: cell r + 4g + 16b, 16 to a row.
  void PickColour(int red, int green, int blue);
  void Key(const std::string& keys);
  void Type(const std::string& text);  // into whatever has the keyboard focus
  // Waits until a window titled exactly `title` is shown (or gone); returns whether it happened.
  bool AwaitWindow(const std::string& title, bool shown = true) const;
  void HideAndShow();  // unmapped and mapped again, as a window manager minimises and restores

  // Moves the pointer through board points in one xdotool call, with no pause
  // between moves, faster than the program takes them; `keysFirst` are typed
  // at the start of the same call.
  void MoveWithoutPause(const std::vector<Point>& points, const std::string& keysFirst = "");
  void SetMapped(bool mapped);  // as HideAndShow, one half at a time, without its extra settling
  // The xdotool commands that map the window again and wait until Qt has
  // taken in what the unmap did to the keyboard focus. The test server has no
  // window manager to give the focus back, so Qt deactivates the window soon
  // after the unmap (once no focus came back within its 100 ms grace), and a
  // push button pressed before that lets go.
  std::string RestoreCommands() const;
  // The pointer to client pixel `client`, no button changed; then a click
  // right there, with no move before it.
  void MovePointer(Point client);
  void ClickInPlace();
  static Point ColourCell(int red, int green, int blue);  // client pixel at its middle
  // Maps a window of another program over client rectangle [left, right) x
  // [top, bottom) and closes it again, so that just that part is uncovered.
  void CoverAndUncover(int left, int top, int right, int bottom) const;

  // Client pixel (x, y) of the window in a screenshot (its top-left screen pixel when scaled).
  std::uint32_t ClientPixel(const Screen& s, int x, int y) const {
    return s.At(origin_.x + Device(x), origin_.y + Device(y));
  }
  std::uint32_t BoardPixel(const Screen& s, int x, int y) const {
    return ClientPixel(s, 16 + x, 104 + y);
  }
  // Waits until `differences` finds none on a screenshot; returns its last answer.
  std::string AwaitScreen(const std::function<std::string(const Screen&)>& differences) const;
  // Waits until the board shows exactly `ink` in black on the board colour;
  // returns the differences of the last screenshot ("" when none).
  std::string AwaitBoard(const BoardInk& ink) const;

  // Waits until a message box (titled "freehand") is shown, or until it is
  // gone; returns whether that happened.
  bool AwaitMessageBox(bool shown) const;
  // Types `keys` on the open message box and waits until it is gone; should
  // the box not have the keyboard, it is given it first, as a click on it
  // would. Returns whether the box went.
  bool AnswerMessageBox(const std::string& keys);
  // The window of the open message box, "" when none is open.
  static std::string MessageBoxId();

  void SaveWindowPng(const std::string& path) const;

  // Runs `xdotool args`; throws when it fails. Returns its output.
  std::string Xdo(const std::string& args) const;

 private:
  void ClickClient(Point client);
  Point Screen(Point board) const {
    return {origin_.x + Device(16 + board.x), origin_.y + Device(104 + board.y)};
  }

  void ReadOrigin();
  void ReadScaledOrigin();
  // The first device pixel, from the client's device origin, that shows client pixel `client`.
  int Device(int client) const {
    return scale_ == 1 ? client : static_cast<int>(std::ceil(client * scale_ - 1e-9));
  }

  std::unique_ptr<StateHome> own_state_;  // when no state folder was given
  std::string log_path_;
  long long launched_ms_ = 0;
  Child program_;
  std::string window_;
  Point origin_{};
  Point frame_{};
  Point frame_size_{};
  double scale_ = 1;
};

// The first device pixel (from the client's device origin) that shows client
// pixel `client` at `scale`: device pixel j shows client pixel floor(j / scale).
int FirstDevicePixel(int client, double scale);

// The X server all sessions of this test process share.
XServer& SharedXServer();

}  // namespace e2e
