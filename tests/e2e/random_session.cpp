// The random session's rounds and checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <cstdlib>
#include <iostream>
#include <regex>

#include "tests/e2e/random_session.h"

namespace e2e {
namespace {

// Uses the steady clock, so a change of the system time can't stretch or cut the deadline in
// RepaintHeld.
long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

using Area = RandomSession::Area;

// Window client rectangles.
constexpr Area kClient{0, 0, 828, 617};
// The offset (16, 104) and the size 800 x 500 are repeated as plain numbers in OnBoard,
// RandomPath, FillingPath and TenthStroke, so a change here has to be made there too.
constexpr Area kBoardArea{16, 104, 800, 500};
constexpr Area kWidthButtons{136, 40, 250, 40};
constexpr Area kPicker{400, 24, 249, 69};
constexpr Area kCells{404, 28, 240, 60};  // 16 x 4 cells of 15 pixels inside the picker's border
// Indexed in the order "clear", "backspace", "repaint"; ClickButton uses the same numbers.
constexpr Area kButtons[3] = {{24, 8, 81, 25}, {24, 40, 81, 25}, {24, 72, 81, 25}};
constexpr Area kRepaintFace{27, 81, 6, 6};  // a patch of the "repaint" face beside its caption
constexpr int kScreenWidth = 1280, kScreenHeight = 1024;
constexpr int kAwaitMs = 30000;  // longest wait for the program to catch up

// The leading space lets callers join commands into one string, as in Move(a) + " mousedown 1".
// Takes screen pixels, so board and client points go through OnBoard or OnScreen first.
std::string Move(Point screen) {
  return " mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y);
}

// Every board pixel that differs from `ink`: a count and the first few.
std::string BoardDifferences(const FreehandSession& app, const Screen& s, const PenInk& ink) {
  int count = 0;
  std::ostringstream first;
  for (int y = 0; y < PenInk::kHeight; ++y)
    for (int x = 0; x < PenInk::kWidth; ++x) {
      const std::uint32_t got = app.BoardPixel(s, x, y), want = ink.At(x, y);
      // The count goes up only on a mismatch, and it keeps counting after the eighth, so the total
      // is right though eight places at most are listed.
      if (got != want && ++count <= 8)
        first << " (" << x << "," << y << ") " << Hex(got) << " not " << Hex(want);
    }
  // An empty string means no difference; the AwaitScreen checks and Check compare against "".
  return count == 0 ? "" : std::to_string(count) + " board pixels differ:" + first.str();
}

// Writes board pixels as a binary PPM, for looking at a failed round.
void SaveBoard(const std::string& path, const std::function<std::uint32_t(int, int)>& at) {
  std::ofstream f(path, std::ios::binary);
  f << "P6\n" << PenInk::kWidth << " " << PenInk::kHeight << "\n255\n";
  for (int y = 0; y < PenInk::kHeight; ++y)
    for (int x = 0; x < PenInk::kWidth; ++x) {
      const std::uint32_t p = at(x, y);
      // Pixels hold red in bits 16-23, green in 8-15 and blue in 0-7; each cast keeps the low
      // byte, which gives the R, G, B order that P6 wants.
      f.put(static_cast<char>(p >> 16)).put(static_cast<char>(p >> 8)).put(static_cast<char>(p));
    }
}

}  // namespace

RandomSession::RandomSession(FreehandSession& app, unsigned long seed) : app_(app), random_(seed) {
  origin_ = app_.Origin();
  Send(Move(Park()));
  // The baseline for RepaintHeld, which looks for a face darker than this. It has to be taken
  // while "repaint" is not pressed.
  face_ = FaceBrightness(Screen::Capture());
}

// Buttons may stay down from one action to the next, with held_ keeping track. A box is looked for
// after each action, so that most input meets the window itself and the box gets its own extra
// input in DismissBox.
void RandomSession::WildRound() {
  const int actions = Pick(20, 40);
  for (int i = 0; i < actions && !::testing::Test::HasFatalFailure(); ++i) {
    WildAction();
    ++count_.actions;
    if (BoxShown()) DismissBox();
  }
  // Lets go of whatever the actions left down. This has to come before HiddenMidDrag, which
  // presses button 1 itself, and before Check, which holds it on "repaint".
  for (int b = 1; b <= 3; ++b)
    if (held_[b]) Release(b, RandomPlace());
  if (Chance(0.5)) HiddenMidDrag();
  if (BoxShown()) DismissBox();
}

void RandomSession::BeginKnownRound() {
  // Nine clicks on "backspace" empty any record, strokes being drawn included.
  Send(Move(OnScreen(Centre(kButtons[1]))) + " click --repeat 9 --delay 60 1");
  // The model is reset together with the program: record_ is what a replay must draw, displayed_
  // is what the board should show now, and shownKnown_ says whether displayed_ can be relied on.
  record_.clear();
  steps_.str("");
  displayed_ = PenInk{};
  shownKnown_ = true;
  mustPick_ = full_ = false;
  EXPECT_EQ(app_.AwaitScreen([&](const e2e::Screen& s) { return BoardDifferences(app_, s, displayed_); }), "")
      << "the board after nine backspaces";
  // A wild round may have left any pen selected, so both width and colour are picked here; from
  // then on pen_ matches the program's pen and strokes can be predicted.
  PickPen(true, true);
}

std::vector<KnownStroke> RandomSession::KnownRound() {
  BeginKnownRound();
  const int steps = Pick(6, 14);
  // Stops at any failure, fatal or not, because later steps would build on a record that may no
  // longer match the program's.
  for (int i = 0; i < steps && !::testing::Test::HasFailure(); ++i) KnownStep();
  // After some message boxes the live board can't be predicted; the record still can, and the
  // caller passes it to Check.
  if (shownKnown_) {
    EXPECT_EQ(app_.AwaitScreen([&](const e2e::Screen& s) { return BoardDifferences(app_, s, displayed_); }), "")
        << "the board as drawn, before any repaint";
  }
  return record_;
}

void RandomSession::KnownStep() {
  // Eleven kinds of step, equally likely: 0 a pen pick; 1-3 a paced drag; 4 a
  // burst; 5 a stroke to a full record; 6 a drag hidden before its release,
  // then a pick; 7 "backspace" or "repaint"; 8 "clear"; 9 hidden and shown;
  // 10 strokes up to nine and a tenth. With nine strokes every step but a
  // pick tries a tenth.
  const int what = mustPick_ ? 0 : Pick(0, 10);
  mustPick_ = false;
  if (what == 0) {
    PickPen(Chance(0.6), Chance(0.7));
  } else if (record_.size() == 9) {
    TenthStroke();
  } else if (what <= 3) {
    KnownDrag(RandomPath(Pick(2, 12), 160), false);
  } else if (what == 4) {
    KnownDrag(RandomPath(Pick(60, 300), 2), true);  // a burst of short moves, no pause
  } else if (what == 5 && !full_) {
    full_ = true;
    KnownDrag(FillingPath(), Chance(0.5));
  } else if (what == 10) {
    while (record_.size() < 9) KnownDrag(RandomPath(Pick(1, 3), 100), false);
    // Each KnownDrag adds one stroke to record_, so the loop above ends with nine and this press
    // is the tenth.
    TenthStroke();
  } else if (what == 6) {
    HiddenKnownDrag();
    mustPick_ = true;  // the pick after it must not go to the board
  } else if (what == 7) {
    ClickButton(Chance(0.5) ? 1 : 2);
  } else if (what == 8) {
    ClickButton(0);
  } else if (what == 9) {
    app_.HideAndShow();
    steps_ << "hidden and shown; ";
    // Showing the window again makes the program redraw from its record, so whatever was on the
    // board before, even a cleared one, gives way to the replay.
    displayed_ = InkOf(record_);
    shownKnown_ = true;
  }
}

// Runs up to ten known steps, then calls `kill` in one of two ways, half the time each. If a step
// has failed it returns an empty Killed without calling `kill`, so the caller has to look at the
// test's failure state first.
RandomSession::Killed RandomSession::KnownRoundKilled(const std::function<void()>& kill) {
  BeginKnownRound();
  for (int i = Pick(0, 10); i > 0 && !::testing::Test::HasFailure(); --i) KnownStep();
  Killed at;
  if (::testing::Test::HasFailure()) return at;
  if (Chance(0.5)) {
    RepaintHeld();  // every step handled, so every stroke of the record finished
    Send(" mouseup 1");
    steps_ << "killed between steps; ";
    kill();
    at.finished = record_;
    return at;
  }
  // A full record would answer the press with a message box. "backspace" takes it from nine
  // strokes to eight, so the drag below becomes the ninth.
  if (record_.size() == 9) ClickButton(1);  // room for the stroke being drawn
  // A paced drag sent by an xdotool of its own, killed at a random moment
  // before, during or just after it.
  const std::vector<Point> corners = RandomPath(Pick(3, 30), 160);
  const int button = Chance(0.7) ? 1 : 3, paceMs = Pick(20, 200);
  // Child takes one argument per word, so this fills a vector where Move would build a string.
  const auto place = [&](Point board, std::vector<std::string>& args) {
    const Point p = OnBoard(board);
    args.insert(args.end(), {"mousemove", std::to_string(p.x), std::to_string(p.y)});
  };
  std::vector<std::string> args;
  place(corners[0], args);
  args.insert(args.end(), {"mousedown", std::to_string(button)});
  for (std::size_t n = 1; n < corners.size(); ++n) {
    args.insert(args.end(), {"sleep", std::to_string(paceMs / 1000.0)});
    place(corners[n], args);
  }
  args.insert(args.end(), {"mouseup", std::to_string(button)});
  const int lasts = paceMs * static_cast<int>(corners.size() - 1);
  // Ten segments at 50 ms last 500 ms, so the kill falls between 0 and 800 ms; the extra 300 ms
  // lets it land after the release too.
  const int killAfter = Pick(0, lasts + 300);
  steps_ << "a drag of " << corners.size() - 1 << " segments, " << paceMs << " ms each, from (" << corners[0].x
         << "," << corners[0].y << "), killed after " << killAfter << " ms; ";
  // Runs as a process of its own so that the drag goes on while this thread sleeps and then kills
  // the program.
  Child drag("xdotool", args);
  Sleep(killAfter);
  kill();
  drag.Stop();
  ++count_.strokes;
  // The interrupted stroke is kept out of record_ and handed over in `drawing`, since how much of
  // it was recorded depends on the moment of the kill.
  at.finished = record_;
  at.drawing = KnownStroke{pen_.colour, pen_.width, Walk(corners)};
  // Walk lists the starting pixel as well, so n recorded steps cover n + 1 pixels.
  at.drawing->pixels.resize(RecordedSteps(at.drawing->pixels) + 1);
  // The drag may have been stopped before its own mouseup, which would leave the button down for
  // whatever runs next.
  at.heldButton = button;
  at.drawnMs = killAfter;
  return at;
}

std::string RandomSession::Counts() const {
  return std::to_string(count_.actions) + " wild actions, " + std::to_string(count_.strokes) +
         " known strokes, " + std::to_string(count_.boxes) + " message boxes";
}

// A button acts on release, so it takes three presses to see two repaints. The first press waits
// for earlier input to be handled; its release causes the first repaint, which the second press
// captures, and the third press captures the second.
void RandomSession::Check(const std::vector<KnownStroke>* record) {
  ASSERT_TRUE(app_.Running()) << "the program ended";
  RepaintHeld();
  Send(" mouseup 1");
  const Screen once = RepaintHeld();  // shows the first repaint
  Send(" mouseup 1");
  const Screen twice = RepaintHeld();
  Send(" mouseup 1" + Move(Park()));
  if (::testing::Test::HasFatalFailure()) return;
  int differ = 0, foreign = 0;
  std::ostringstream first;
  for (int y = 0; y < PenInk::kHeight; ++y)
    for (int x = 0; x < PenInk::kWidth; ++x) {
      const std::uint32_t a = app_.BoardPixel(once, x, y), b = app_.BoardPixel(twice, x, y);
      if (a != b && ++differ <= 4)
        first << " (" << x << "," << y << ") " << Hex(a) << " then " << Hex(b);
      // picked_ starts with the board colour and the first ink and grows with each possible pick,
      // over all rounds so far, so strokes left from an earlier round pass.
      if (picked_.count(b) == 0 && ++foreign <= 4)
        first << " (" << x << "," << y << ") " << Hex(b) << " was never picked";
    }
  EXPECT_EQ(differ + foreign, 0) << differ << " pixels differ between two repaints, " << foreign
                                 << " show no picked pen:" << first.str();
  if (record != nullptr) {
    const PenInk want = InkOf(*record);
    // Compared with the board after the second repaint, so it tests the replay of the record and
    // not the lines drawn live.
    const std::string differences = BoardDifferences(app_, twice, want);
    EXPECT_EQ(differences, "") << "the replayed record";
    // FREEHAND_RANDOM_PICTURES names a folder for the two boards of a failed round.
    const char* folder = std::getenv("FREEHAND_RANDOM_PICTURES");
    if (!differences.empty() && folder != nullptr && *folder != '\0') {
      SaveBoard(std::string(folder) + "/expected.ppm", [&](int x, int y) { return want.At(x, y); });
      SaveBoard(std::string(folder) + "/shown.ppm", [&](int x, int y) { return app_.BoardPixel(twice, x, y); });
    }
  }
}

// Outside the window: not on the client area nor on the menu bar above it,
// whose menus would take the next clicks.
Point RandomSession::Outside() {
  const int bar = app_.Origin().y - app_.FrameOrigin().y;
  // With a bar 20 pixels high the rectangle starts at client row -20 and is 637 high, so it still
  // ends at the bottom of the client area. Points are drawn again until one misses it.
  const Area window{kClient.left, kClient.top - bar, kClient.width, kClient.height + bar};
  for (;;) {
    const Point p{Pick(0, kScreenWidth - 1), Pick(0, kScreenHeight - 1)};
    if (!window.Holds(Client(p))) return p;
  }
}

// Four in ten places are on the board, one in ten each on the width buttons, the picker, a push
// button and the client area at large, and two in ten outside the window.
Point RandomSession::RandomPlace() {
  const int where = Pick(0, 9);
  if (where < 4) return OnScreen(In(kBoardArea));
  if (where < 5) return OnScreen(In(kWidthButtons));
  if (where < 6) return OnScreen(In(kPicker));
  if (where < 7) return OnScreen(In(kButtons[Pick(0, 2)]));
  if (where < 8) return OnScreen(In(kClient));
  return Outside();
}

void RandomSession::Note(Point screen) {
  const Point c = Client(screen);
  // Client point (434, 50) is column 2, row 1, so cell 2 + 16 * 1 = 18. A colour noted but not
  // really picked only makes Check more lenient; a missed one would make it fail wrongly.
  if (kCells.Holds(c)) picked_.insert(CellColour((c.x - kCells.left) / 15 + 16 * ((c.y - kCells.top) / 15)));
}

// The button must be up, as FreeButton ensures. The move goes in the same command as the press, so
// the press lands at `at`.
void RandomSession::Press(int button, Point at) {
  Send(Move(at) + " mousedown " + std::to_string(button));
  held_[button] = true;
  Note(at);
}

void RandomSession::Release(int button, Point at) {
  Send(Move(at) + " mouseup " + std::to_string(button));
  held_[button] = false;
  Note(at);
}

// Picks among buttons 1 to 3 that are up. Returns 0 when all are down, which is no button number,
// so callers can test the result directly.
int RandomSession::FreeButton() {
  std::vector<int> free;
  for (int b = 1; b <= 3; ++b)
    if (!held_[b]) free.push_back(b);
  return free.empty() ? 0 : free[Pick(0, static_cast<int>(free.size()) - 1)];
}

int RandomSession::HeldButton() {
  std::vector<int> held;
  for (int b = 1; b <= 3; ++b)
    if (held_[b]) held.push_back(b);
  return held.empty() ? 0 : held[Pick(0, static_cast<int>(held.size()) - 1)];
}

// One of twelve equally likely draws; kinds with two case labels come up twice as often. held_
// changes only through Press and Release, so the cases that send their own mousedown send the
// mouseup in the same command.
void RandomSession::WildAction() {
  switch (Pick(0, 11)) {
    case 0:
    case 1: {  // a few moves, buttons as they are
      std::string moves;
      for (int n = Pick(1, 5); n > 0; --n) moves += Move(RandomPlace());
      Send(moves);
      break;
    }
    case 2:
      if (const int b = FreeButton()) Press(b, RandomPlace());
      break;
    case 3:
      if (const int b = HeldButton()) Release(b, RandomPlace());
      break;
    case 4:  // double click, or a click on a button or a pen control, maybe mid-stroke
    case 5:
      if (const int b = FreeButton()) {
        const int where = Pick(0, 3);
        const Point at = where == 0 ? OnScreen(In(kButtons[Pick(0, 2)]))
                         : where == 1 ? OnScreen(In(kCells))
                         : where == 2 ? OnScreen(In(kWidthButtons))
                                      : RandomPlace();
        Send(Move(at) + " click --repeat " + std::to_string(Pick(1, 2)) + " --delay 40 " +
             std::to_string(b));
        Note(at);
      }
      break;
    case 6: {  // keys on whichever button has the focus
      static const char* const kKeys[] = {"space", "Return", "Tab"};
      std::string keys = " key";
      for (int n = Pick(1, 3); n > 0; --n) keys += std::string(" ") + kKeys[Pick(0, 2)];
      Send(keys);
      break;
    }
    case 7: {  // unmapped and mapped again, maybe with a button going up meanwhile
      Send(" windowunmap --sync " + app_.WindowId());
      if (const int b = HeldButton(); b && Chance(0.5)) Release(b, RandomPlace());
      Send(" " + app_.RestoreCommands());
      break;
    }
    case 8: {  // a burst of short moves with no pause
      Point p = RandomPlace();
      std::string moves = Move(p);
      for (int n = Pick(50, 300); n > 0; --n) {
        // Clamped so that the walk of up to 2 pixels a move stays on the screen.
        p = {std::clamp(p.x + Pick(-2, 2), 0, kScreenWidth - 1),
             std::clamp(p.y + Pick(-2, 2), 0, kScreenHeight - 1)};
        moves += Move(p);
      }
      Send(moves);
      break;
    }
    case 9:
    case 10:  // quick strokes, up to ten in a row: past the ninth the rest meet a box
      // These strokes press and release button 1 themselves, which would contradict held_ if it
      // were already down.
      if (!held_[1]) {
        std::string drags;
        for (int k = Chance(0.3) ? 10 : 1; k > 0; --k) {
          drags += Move(OnScreen(In(kBoardArea))) + " mousedown 1";
          for (int n = Pick(1, 4); n > 0; --n) drags += Move(OnScreen(In(kBoardArea)));
          drags += " mouseup 1";
        }
        Send(drags);
      }
      break;
    default:  // a stroke toward a full record, the box shown mid-drag
      if (!held_[1]) {
        const std::vector<Point> corners = FillingPath();
        std::string drag = Move(OnBoard(corners[0])) + " mousedown 1";
        for (std::size_t n = 1; n < corners.size(); ++n) drag += Move(OnBoard(corners[n]));
        Send(drag + " mouseup 1");
      }
  }
}

// Everything goes in one command so that the release falls between hiding the window and restoring
// it. Button 1 must be up beforehand.
void RandomSession::HiddenMidDrag() {
  std::string drag = Move(OnScreen(In(kBoardArea))) + " mousedown 1";
  for (int n = Pick(1, 4); n > 0; --n) drag += Move(OnScreen(In(kBoardArea)));
  Send(drag + " windowunmap --sync " + app_.WindowId() + " mouseup 1 " + app_.RestoreCommands());
}

bool RandomSession::BoxShown() {
  bool found = false;
  // The anchors match a window named exactly "freehand", so a longer title containing the word
  // doesn't count as a box.
  Run("xdotool search --onlyvisible --name '^freehand$'", &found);
  return found;
}

Area RandomSession::BoxArea() {
  const std::string g =
      Run("xdotool search --onlyvisible --name '^freehand$' getwindowgeometry --shell 2>/dev/null");
  std::smatch x, y, w, h;
  if (!std::regex_search(g, x, std::regex(R"(X=(-?\d+))")) ||
      !std::regex_search(g, y, std::regex(R"(Y=(-?\d+))")) ||
      !std::regex_search(g, w, std::regex(R"(WIDTH=(\d+))")) ||
      !std::regex_search(g, h, std::regex(R"(HEIGHT=(\d+))")))
    return {0, 0, 0, 0};
  constexpr int kMargin = 20;
  // A box at (400, 300) of 200 x 100 becomes (380, 280) of 240 x 140.
  return {std::stoi(x[1]) - kMargin, std::stoi(y[1]) - kMargin, std::stoi(w[1]) + 2 * kMargin,
          std::stoi(h[1]) + 2 * kMargin};
}

// `box` is in screen pixels and `a` in client pixels. Draws until a point misses the box, so `a`
// must not lie wholly under it or the loop never ends.
Point RandomSession::Beside(const Area& box, const Area& a) {
  for (;;)
    if (const Point p = OnScreen(In(a)); !box.Holds(p)) return p;
}

// Failure to close the box is fatal, but the ASSERT leaves this method only; callers go on until
// they check for a fatal failure themselves.
void RandomSession::ReturnOnBox() {
  ++count_.boxes;
  Send(" key Return");
  if (app_.AwaitMessageBox(false)) return;
  std::cout << "random session: the message box did not have the keyboard" << std::endl;
  Run("xdotool search --onlyvisible --name '^freehand$' windowfocus --sync key Return");
  ASSERT_TRUE(app_.AwaitMessageBox(false)) << "the message box stayed after Return";
}

void RandomSession::DismissBox() {
  for (int n = Pick(0, 3); n > 0; --n) {
    const Point at = RandomPlace();
    // Clicks with a button that is up, so that one held since before the box opened stays held.
    if (const int b = FreeButton(); b && Chance(0.5)) {
      Send(Move(at) + " click " + std::to_string(b));
      Note(at);
    } else {
      Send(Move(at));
    }
  }
  ReturnOnBox();
}

void RandomSession::PickPen(bool width, bool colour) {
  if (width) {
    pen_.width = Pick(1, 5);
    steps_ << "width " << pen_.width << "; ";
    app_.PickWidth(pen_.width);
  }
  if (colour) {
    const int cell = Pick(0, 63);
    pen_.colour = CellColour(cell);
    picked_.insert(pen_.colour);
    steps_ << "colour " << Hex(pen_.colour) << "; ";
    // The cell splits into three base-4 digits, lowest first: 27 gives 3, 2, 1, as 3 + 4 * 2 + 16
    // * 1 = 27. Note numbers cells the same way, so CellColour serves both.
    app_.PickColour(cell % 4, cell / 4 % 4, cell / 16);
  }
}

// Returns segments + 1 corners, all on the board. A direction that folds a corner or has no room
// is drawn again, so `longest` must be at least 1 or the loop never ends.
std::vector<Point> RandomSession::RandomPath(int segments, int longest) {
  std::vector<Point> corners{{Pick(0, 799), Pick(0, 499)}};
  int last = -1;
  while (static_cast<int>(corners.size()) <= segments) {
    const int d = Pick(0, 7);
    if (last >= 0 && FoldsACorner(last, d)) continue;
    const Point p = corners.back(), u = kUnitStep[d];
    int room = longest;
    // From x = 790 going right, 799 - 790 leaves 9 pixels however large `longest` is. A diagonal
    // is limited by both axes.
    if (u.x) room = std::min(room, u.x > 0 ? 799 - p.x : p.x);
    if (u.y) room = std::min(room, u.y > 0 ? 499 - p.y : p.y);
    if (room < 1) continue;
    const int n = Pick(1, room);
    corners.push_back({p.x + n * u.x, p.y + n * u.y});
    last = d;
  }
  return corners;
}

// With left 10, right 780, gap 5 and y 50, the first pass goes to (780, 50), (775, 55), (10, 55)
// and (15, 60), and the next starts along row 60. Even the largest draws, y 100 and gap 6, end at
// row 196, well inside the board.
std::vector<Point> RandomSession::FillingPath() {
  const int left = Pick(2, 40), right = Pick(760, 797), gap = Pick(3, 6);
  int y = Pick(4, 100);
  std::vector<Point> corners{{left, y}};
  for (int pass = 0; pass < 8; ++pass) {
    corners.push_back({right, y});
    corners.push_back({right - gap, y + gap});
    corners.push_back({left, y + gap});
    corners.push_back({left + gap, y + 2 * gap});
    y += 2 * gap;
  }
  return corners;
}

void RandomSession::KnownDrag(const std::vector<Point>& corners, bool burst) {
  const std::string pace = burst ? "" : " sleep 0.008";
  const int button = Chance(0.7) ? 1 : 3;
  std::string drag = Move(OnBoard(corners[0])) + " mousedown " + std::to_string(button);
  // The pointer jumps from corner to corner, so the program itself draws the line between them;
  // Walk works out the same pixels for the model.
  for (std::size_t n = 1; n < corners.size(); ++n) drag += pace + Move(OnBoard(corners[n]));
  Send(drag + " mouseup " + std::to_string(button));
  steps_ << (burst ? "burst" : "paced") << " drag, button " << button << ", " << corners.size() - 1
         << " segments from (" << corners[0].x << "," << corners[0].y << "); ";

  ++count_.strokes;
  KnownStroke stroke{pen_.colour, pen_.width, Walk(corners)};
  const std::size_t recorded = RecordedSteps(stroke.pixels);
  // A stroke of n pixels has n - 1 steps; fewer recorded than that means the record ran out. The
  // stroke keeps the pixels up to the last recorded step, and it joins record_ before
  // BlockedInput, which replays record_.
  if (recorded + 1 < stroke.pixels.size()) {  // "buffer full"
    stroke.pixels.resize(recorded + 1);
    record_.push_back(stroke);
    ASSERT_TRUE(app_.AwaitMessageBox(true)) << "no \"buffer full\" box";
    BlockedInput();
    shownKnown_ = false;  // the live line of the refused segment, partly covered since
    return;
  }
  record_.push_back(stroke);
  displayed_.Draw(stroke);
}

void RandomSession::HiddenKnownDrag() {
  const std::vector<Point> corners = RandomPath(Pick(1, 5), 160);
  std::string drag = Move(OnBoard(corners[0])) + " mousedown 1";
  for (std::size_t n = 1; n < corners.size(); ++n) drag += " sleep 0.008" + Move(OnBoard(corners[n]));
  // The button goes up where it went down, or after the pointer moved on.
  const std::string away = Chance(0.5) ? Move(RandomPlace()) : "";
  // The order matters: once the window is hidden, the move away can't add a segment, so the stroke
  // ends at its last corner wherever the release happens.
  Send(drag + " windowunmap --sync " + app_.WindowId() + away + " mouseup 1 " + app_.RestoreCommands());
  record_.push_back({pen_.colour, pen_.width, Walk(corners)});
  ++count_.strokes;
  displayed_ = InkOf(record_);  // shown again by a replay
  steps_ << "drag hidden before its release, from (" << corners[0].x << "," << corners[0].y << "); ";
}

// Needs nine strokes in record_. The press goes out alone and the box is awaited before the move
// and release, so that these meet an open box. record_ stays as it is.
void RandomSession::TenthStroke() {
  const Point at = OnBoard({Pick(0, 799), Pick(0, 499)});
  Send(Move(at) + " mousedown 1");
  steps_ << "tenth stroke; ";
  ASSERT_TRUE(app_.AwaitMessageBox(true)) << "no \"no buffer space\" box for the tenth stroke";
  Send(Move(OnBoard({Pick(0, 799), Pick(0, 499)})) + " mouseup 1");
  BlockedInput();
}

// Leaves pen_, record_ and picked_ alone on purpose: should a click get through the box, the board
// would later differ from the model.
void RandomSession::BlockedInput() {
  const Area box = BoxArea();
  for (int n = Pick(1, 4); n > 0; --n) {
    const int what = Pick(0, 3);
    const Point at = Beside(box, what == 0 ? kCells : what == 1 ? kWidthButtons : kBoardArea);
    if (what == 3)
      Send(Move(at) + " mousedown 1" + Move(Beside(box, kBoardArea)) + " mouseup 1");
    else
      Send(Move(at) + " click 1");
  }
  ReturnOnBox();
  // Where live drawing and replay agree, repainting the patch under the box changes nothing and
  // the board stays known.
  if (!(InkOf(record_) == displayed_)) shownKnown_ = false;  // the box's place is replayed
}

void RandomSession::ClickButton(int which) {
  steps_ << (which == 0 ? "clear" : which == 1 ? "backspace" : "repaint") << "; ";
  app_.Click(which == 0 ? Button::kClear : which == 1 ? Button::kBackspace : Button::kRepaint);
  if (which == 0) {
    // "clear" wipes the board but not the record: record_ is kept, and the next replay brings its
    // strokes back.
    displayed_ = PenInk{};
  } else {
    // On an empty record "backspace" removes nothing, yet the board is still redrawn from the
    // record.
    if (which == 1 && !record_.empty()) record_.pop_back();
    displayed_ = InkOf(record_);
  }
  shownKnown_ = true;
}

double RandomSession::FaceBrightness(const e2e::Screen& s) const {
  double sum = 0;
  for (int y = 0; y < kRepaintFace.height; ++y)
    for (int x = 0; x < kRepaintFace.width; ++x) {
      const std::uint32_t p = app_.ClientPixel(s, kRepaintFace.left + x, kRepaintFace.top + y);
      sum += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
    }
  // The mean over 36 pixels of three channels each, so between 0 and 255 and on the same scale as
  // face_.
  return sum / (3.0 * kRepaintFace.width * kRepaintFace.height);
}

e2e::Screen RandomSession::RepaintHeld() {
  Send(Move(OnScreen(Centre(kButtons[2]))) + " mousedown 1");
  const long long deadline = NowMs() + kAwaitMs;
  for (bool retried = false;;) {
    // Pressed means darker than the baseline by more than 12: with face_ at 212, anything under
    // 200. The second capture is taken once the press is known to be handled, so it shows
    // everything painted before it.
    if (FaceBrightness(Screen::Capture()) < face_ - 12) return Screen::Capture();
    if (NowMs() > deadline) break;
    // Tried once. The button is released first because the box took that press; after Return
    // closes the box, "repaint" is pressed afresh under the same deadline.
    if (!retried && BoxShown()) {  // a box the round left open takes the press
      retried = true;
      Send(" mouseup 1");
      ReturnOnBox();
      Send(Move(OnScreen(Centre(kButtons[2]))) + " mousedown 1");
    }
    Sleep(50);
  }
  // Not fatal, and the button is still down here, so callers send the mouseup in this case as
  // well.
  ADD_FAILURE() << "\"repaint\" never showed a press";
  return Screen::Capture();
}

}  // namespace e2e
