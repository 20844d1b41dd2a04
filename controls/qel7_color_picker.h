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
  // The colour picked last (-1: none), which a screen reader hears as checked. A
  // pick sets it before OnSelect; nothing is drawn for it.
  std::int32_t SelColor() const { return sel_color_; }
  void SetSelColor(std::int32_t v);  // a screen reader hears the change

  void Paint() override;  // bevel, cells, one-pixel black grid over each cell's first row and column
  void MouseUp(tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y) override;

  // The keyboard, while the control holds the form's focus, on the focused cell
  // F: arrows move F one cell that way on screen (no wrapping); Space or Return
  // pick F as a mouse-up over it would. Ctrl or Alt held: keys are left to the
  // form. F is never drawn: a focus mark would change pixels. Taking the focus,
  // F is the SelColor cell if there is one, else where it was.
  void KeyDown(tk::TKey& Key, tk::TShiftState Shift) override;
  void FocusEnter() override;
  // One checkable button per cell, in cell order, named for its colour (ColorName).
  int AccessibleCount() const override { return CellCount(); }
  tk::TAccessibleItem AccessibleItem(int k) const override;
  void ClickItem(int k) override;  // picks cell k
  int CellCount() const { return Side() * Side() * Side(); }
  std::int32_t CellColor(int k) const { return GetCell(k).color; }  // $00BBGGRR; k out of range throws

 protected:
  struct Cell {
    int x, y;            // top-left pixel, horizontal layout (exchange for cbVert)
    std::int32_t color;  // $00BBGGRR
  };
  Cell GetCell(int k) const;  // k in 0 .. side^3 - 1, else throws std::out_of_range

 private:
  int Side() const { return static_cast<int>(levels_.size()); }  // levels per channel
  int Level(int i) const;  // throws std::out_of_range past the table
  int CellOf(std::int32_t color) const;  // the cell of that colour, or -1
  void Select(int k);                    // picks cell k: SelColor, then OnSelect
  void FitSize();

  Tcolorboxdir direction_ = cbHor;
  TcolorDepth colordepth_ = cb512;
  std::uint8_t csquare_ = 10;
  std::uint8_t border_ = 4;
  std::int32_t borderlight_ = 0xFFFFFF;
  std::int32_t borderdark_ = 0;
  std::span<const std::uint8_t> levels_;
  std::int32_t sel_color_ = -1;
  int focus_cell_ = 0;
};

}  // namespace controls
