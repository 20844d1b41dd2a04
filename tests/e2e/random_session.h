#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/freehand_session.h"
#include "tests/e2e/known_strokes.h"

namespace e2e {

// A seeded random mix of real input against the real program, in rounds of
// two kinds. A wild round sends anything: presses, releases and moves of every
// button inside and outside the window, double clicks, keys on the focused
// buttons, clicks on the buttons and the pen controls mid-stroke, strokes past
// the ninth and past a full record, hiding the window mid-drag; message boxes
// get more input while open and are then dismissed. A known round starts from
// an empty record and draws strokes whose pixels are plain to work out, with
// the same interruptions, so that its record is known exactly. Failures are
// reported through gtest.
class RandomSession {
 public:
  struct Area {  // a rectangle of window client pixels, or of screen pixels
    int left, top, width, height;
    bool Holds(Point p) const {
      return p.x >= left && p.y >= top && p.x < left + width && p.y < top + height;
    }
  };

  // Parks the pointer outside the window and notes how "repaint" looks unpressed.
  RandomSession(FreehandSession& app, unsigned long seed);

  // Anything at all; the record afterwards is unknown.
  void WildRound();

  // From an empty record, strokes of known pens and paths with interruptions
  // whose effect is known; returns the record the board must replay.
  std::vector<KnownStroke> KnownRound();

  // What the record must hold after a kill: the strokes finished before it
  // and, when it came in the middle of a drag, the stroke being drawn, any
  // beginning of which may be there too.
  struct Killed {
    std::vector<KnownStroke> finished;
    std::optional<KnownStroke> drawing;
    int heldButton = 0;  // held down at the kill; the caller lets go of it
    int drawnMs = 0;     // how long the drag had been under way at the kill
  };
  // A known round that `kill` ends at a random moment: between two steps,
  // once the program has handled every one, or in the middle of a paced drag.
  Killed KnownRoundKilled(const std::function<void()>& kill);
  std::string Steps() const { return steps_.str(); }  // what the last known round did
  // What the session has done so far, in numbers.
  std::string Counts() const;

  // The checks after a round: the program runs, "repaint" twice shows the same
  // board, in the board colour and picked pens only; with `record`, exactly its replay.
  void Check(const std::vector<KnownStroke>* record);

 private:
  // --- randomness
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  Point In(const Area& a) { return {a.left + Pick(0, a.width - 1), a.top + Pick(0, a.height - 1)}; }
  static Point Centre(const Area& a) { return {a.left + a.width / 2, a.top + a.height / 2}; }

  // --- places, in screen pixels
  Point OnScreen(Point client) const { return {origin_.x + client.x, origin_.y + client.y}; }
  Point OnBoard(Point board) const { return OnScreen({16 + board.x, 104 + board.y}); }
  Point Client(Point screen) const { return {screen.x - origin_.x, screen.y - origin_.y}; }
  static Point Park() { return {5, 5}; }  // outside the window
  Point Outside();
  Point RandomPlace();

  // --- sending input
  void Send(const std::string& commands) { app_.Xdo(commands); }
  // A press or release over a colour cell may pick its colour.
  void Note(Point screen);
  void Press(int button, Point at);
  void Release(int button, Point at);
  int FreeButton();
  int HeldButton();

  void WildAction();

  // A left drag whose window is hidden before the button goes up.
  void HiddenMidDrag();

  // --- message boxes
  static bool BoxShown();
  // The open box's screen rectangle, grown by a margin; empty when none is open.
  static Area BoxArea();
  // A random screen point of client area `a` off the open box.
  Point Beside(const Area& box, const Area& a);
  // Return on the box; should the box not have the keyboard, it is given it
  // first, as a click on it would.
  void ReturnOnBox();
  // More input while the box is open, then Return on it.
  void DismissBox();

  // --- known rounds
  void BeginKnownRound();  // an empty record, a random pen
  void KnownStep();        // one step of a known round
  void PickPen(bool width, bool colour);

  // Corners of a random path on the board: `segments` plain segments of up to
  // `longest` pixels, folding no corner.
  std::vector<Point> RandomPath(int segments, int longest);

  // Corners of a path that fills a stroke: long runs across the board joined
  // by short diagonals, about 800 codes a round trip.
  std::vector<Point> FillingPath();

  // Draws a known path with the left or right button, its moves paced or in
  // one burst, and updates the record and the board as shown.
  void KnownDrag(const std::vector<Point>& corners, bool burst);

  // A left drag with the window hidden before the release: the stroke keeps
  // what was drawn before.
  void HiddenKnownDrag();

  // With nine strokes the next press gets "no buffer space" and draws nothing.
  void TenthStroke();

  // Clicks and drags that the open box keeps from the window: no pen is
  // picked, no stroke drawn. Then Return on the box.
  void BlockedInput();

  void ClickButton(int which);

  // --- synchronising with the program
  double FaceBrightness(const e2e::Screen& s) const;

  // Holds the left button down on "repaint" until its face shows it pressed:
  // the program has then handled everything sent before, and a screenshot
  // taken now shows what it painted for it. The caller releases the button.
  e2e::Screen RepaintHeld();

  FreehandSession& app_;
  std::mt19937_64 random_;
  Point origin_{};
  double face_ = 0;
  bool held_[4] = {};
  std::set<std::uint32_t> picked_{kBoardColour, kInk};
  struct {
    int width = 2;
    std::uint32_t colour = kInk;
  } pen_;
  struct {
    int actions = 0, strokes = 0, boxes = 0;
  } count_;
  std::vector<KnownStroke> record_;
  bool mustPick_ = false;  // the step after a hidden drag picks a pen
  bool full_ = false;      // this round has filled a stroke
  std::ostringstream steps_;  // what the current known round did, for a failure's report
  PenInk displayed_;
  bool shownKnown_ = true;
};

}  // namespace e2e
