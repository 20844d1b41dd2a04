#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_allocator.h"
#include "fuzz/record_checker.h"
#include "gfx/canvas.h"
#include "gfx/surface.h"
#include "toolkit/headless_host.h"
#include "window/unit1.h"

namespace fuzz {

// Whether the window's pixels are drawn: a records-and-routing run clips the
// whole window away (every canvas on it clips to nothing, so paints run their
// logic but write no pixel) and each action costs only its routing and record
// work; a pixel run draws everything and checks the board's pixels.
enum class WindowPixels { kClippedAway, kDrawn };

// One main window on a headless host, built once and brought back to the
// state it had right after it was built by Reset, so that a fuzzer need not
// build a window per input. Reset goes through the window's own interface
// only, and copies back just the pixels written since the last reset.
class FuzzSession {
 public:
  explicit FuzzSession(WindowPixels pixels);
  FuzzSession(const FuzzSession&) = delete;
  FuzzSession& operator=(const FuzzSession&) = delete;

  void Reset();  // every block freed first by the caller, or leaked ones are freed here

  window::TForm1& Form() { return form_; }
  tk::HeadlessHost& Host() { return host_; }
  FuzzAllocator& Allocator() { return allocator_; }
  RecordChecker& Checker() { return checker_; }  // restarted by Reset
  WindowPixels Pixels() const { return pixels_; }

 private:
  struct CanvasState {
    gfx::TPen pen;
    gfx::TBrush brush;
    gfx::TPoint pos;
  };
  void ResetBoard();

  WindowPixels pixels_;
  FuzzAllocator allocator_;
  tk::HeadlessHost host_;
  window::TForm1 form_{allocator_};
  RecordChecker checker_{form_, allocator_, pixels_ == WindowPixels::kDrawn};
  gfx::Surface nowhere_{0, 0};          // what the canvases draw on when clipped away
  std::vector<gfx::TCanvas*> canvases_;  // the form's, then each graphic control's

  // The state right after the first paint.
  std::vector<std::uint32_t> first_pixels_;
  std::vector<CanvasState> canvas_states_;
  std::vector<tk::TCursor> cursors_;  // each control's
  std::array<controls::TBtnStatus, controls::TQelArrayBtn::NoBtn + 1> width_buttons_{};
  gfx::TColor pen_color_ = 0;
  int pen_width_ = 0;
  gfx::TPoint board_point_;
  tk::TCursor host_cursor_ = tk::crArrow;
};

}  // namespace fuzz
