#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "toolkit/graphic_control.h"

namespace controls {

enum Tcolorboxdir : std::uint8_t { cbHor, cbVert };
enum TcolorDepth : std::uint8_t { cb8, cb64, cb512 };  // 2, 4 or 8 levels per channel

using TColorSelect = std::function<void(tk::TObject* sender, std::int32_t color)>;

// A bevelled grid of side^3 RGB colours, side being the levels per channel.
// Horizontally it is side^2 cells wide and side high (red varies fastest, then
// green, along a row; blue down the rows); cbVert exchanges the axes. A
// mouse-up over a cell reports its colour. Sizes itself to the grid; Left and
// Top stay where they are.
class Tqel7ColorPicker : public tk::TGraphicControl {
 public:
  Tqel7ColorPicker();  // cb512, cbHor, 10-pixel cells, 4-pixel bevel: 649 x 89

  // --- stored properties, in stored order (visible and enabled are inherited)
  Tcolorboxdir direction() const { return direction_; }
  void Setdirection(Tcolorboxdir v);  // refits
  TcolorDepth colordepth() const { return colordepth_; }
  void Setcolordepth(TcolorDepth v);  // re-applies Csquare's cap; refits
  std::uint8_t Csquare() const { return csquare_; }
  void SetCsquare(std::uint8_t v);    // capped at 40 / 20 / 10 by depth, then at least 5; refits
  std::uint8_t border() const { return border_; }
  void Setborder(std::uint8_t v);     // at most 10; refits
  std::int32_t borderlight() const { return borderlight_; }
  void Setborderlight(std::int32_t v);  // a colour value; paints at once
  std::int32_t borderdark() const { return borderdark_; }
  void Setborderdark(std::int32_t v);   // a colour value; paints at once

  // A mouse-up over cell k, any button, reports its colour, also when it is
  // the colour picked last time. Never fired while designing.
  TColorSelect OnSelect;

  void Paint() override;  // bevel, cells, one-pixel black grid over each cell's first row and column
  void MouseUp(tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y) override;

 protected:
  struct Cell {
    int x, y;            // top-left pixel, horizontal layout (exchange for cbVert)
    std::int32_t color;  // $00BBGGRR
  };
  Cell GetCell(int k) const;  // k in 0 .. side^3 - 1, else throws std::out_of_range

 private:
  int Side() const { return static_cast<int>(levels_.size()); }  // levels per channel
  int Level(int i) const;  // throws std::out_of_range past the table
  void FitSize();

  Tcolorboxdir direction_ = cbHor;
  TcolorDepth colordepth_ = cb512;
  std::uint8_t csquare_ = 10;
  std::uint8_t border_ = 4;
  std::int32_t borderlight_ = 0xFFFFFF;
  std::int32_t borderdark_ = 0;
  std::span<const std::uint8_t> levels_;
};

}  // namespace controls
