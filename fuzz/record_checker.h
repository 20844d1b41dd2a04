#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/fuzz_allocator.h"
#include "gfx/geometry.h"
#include "stroke/stroke_store.h"
#include "window/unit1.h"

namespace fuzz {

// What the checker needs to know about the event that just ran.
struct EventFacts {
  bool press = false;    // a mouse press, at `at` (form pixels)
  gfx::TPoint at;
  bool backspace = false;
};

// Checks the record after every event against a shadow copy of each stroke,
// kept from the event before. Every check returns "" or what was broken.
//
// A stroke is recording from its press until the board stops recording it; it
// is abandoned when another press begins a stroke above it, and finished
// otherwise. Only the recording stroke gains codes; a finished one never
// changes except that a shrink that once failed may later succeed.
class RecordChecker {
 public:
  // checkPixels: the board is drawn, and each replay's pixels are checked.
  RecordChecker(window::TForm1& form, const FuzzAllocator& allocator, bool checkPixels)
      : form_(form), allocator_(allocator), check_pixels_(checkPixels) {}

  void Restart();  // a new script on a reset window: no stroke seen, nothing verified

  std::string AfterEvent(const EventFacts& facts);

  // Runs `replay`, which repaints the board from the record, and checks that
  // it drew nothing outside the board and inside only the board colour and
  // the strokes' pen colours. With the window clipped away it must draw
  // nothing at all. The colours are checked pixel by pixel only around the strokes and
  // row by row elsewhere, and again only once the record has changed.
  std::string CheckReplay(const std::function<void()>& replay);

  static std::string AfterDestroy(const FuzzAllocator& allocator);  // every block freed, none freed wrongly

 private:
  enum class State { kRecording, kAbandoned, kFinished };
  struct Shadow {
    stroke::StrokeHeader header;
    std::vector<std::uint8_t> bytes;  // the block as last seen
    State state = State::kRecording;
    bool shrinkFailed = false;        // may keep its full-size block
  };

  std::string CheckSlots() const;
  std::string CheckChanges(const EventFacts& facts);
  std::string CheckKept(int slot, Shadow& shadow) const;
  std::string CheckShape(int slot, Shadow& shadow) const;
  std::string CheckColours(const gfx::TRect& board);
  bool RecordChangedSinceVerified();  // and remembers the record as it is now

  window::TForm1& form_;
  const FuzzAllocator& allocator_;
  std::vector<Shadow> shadows_;  // slot i + 1
  int failed_resizes_seen_ = 0;
  static constexpr int kNearBoard = 8;  // beyond the widest pen's reach
  std::vector<std::uint32_t> near_;     // pixels next to the board before a replay
  bool check_pixels_;
  bool verified_ = false;                    // a replay's colours were checked, of
  std::vector<std::uint8_t> verified_record_;  // this record (headers and blocks)
  std::vector<std::uint8_t> record_;           // scratch for the record as it is now
  std::vector<std::uint32_t> paper_row_;       // scratch: a row of the board colour
};

}  // namespace fuzz
