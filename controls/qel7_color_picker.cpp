/*
 * Numbers the colour cells 0 to side^3 - 1 and derives everything from that number: GetCell turns
 * it into a position and a colour, and painting, colour lookup, picking and the accessible items
 * all go through GetCell. Positions are worked out for the horizontal layout, and each user of
 * screen coordinates swaps the axes for cbVert. Mouse, keyboard and ClickItem meet in Select,
 * which stores the colour before it tells the owner. Setters that alter the geometry end in
 * FitSize, because painting and hit testing work from the resulting Width and Height.
 */
#include "controls/qel7_color_picker.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "controls/checked.h"
#include "controls/color_names.h"
#include "gfx/bevel.h"

namespace controls {

namespace {

constexpr std::array<std::uint8_t, 2> kLevels8{0x00, 0xFF};
constexpr std::array<std::uint8_t, 4> kLevels64{0x00, 0x70, 0xD0, 0xFF};
constexpr std::array<std::uint8_t, 8> kLevels512{0x00, 0x50, 0x80, 0xA0, 0xC0, 0xD8, 0xF0, 0xFF};

std::span<const std::uint8_t> LevelsOf(TcolorDepth d) {
  switch (d) {
    case cb8: return kLevels8;
    case cb64: return kLevels64;
    default: return kLevels512;
  }
}

std::uint8_t MaxCsquare(TcolorDepth d) {
  switch (d) {
    case cb8: return 40;
    case cb64: return 20;
    default: return 10;
  }
}

}  // namespace

// colordepth_ is declared before levels_, so its default is already set when the table is chosen;
// FitSize then needs levels_ for Side.
Tqel7ColorPicker::Tqel7ColorPicker() : levels_(LevelsOf(colordepth_)) { FitSize(); }

void Tqel7ColorPicker::Setdirection(Tcolorboxdir v) {
  direction_ = v;
  FitSize();
}

void Tqel7ColorPicker::Setcolordepth(TcolorDepth v) {
  colordepth_ = v;
  levels_ = LevelsOf(v);
  SetCsquare(csquare_);  // its cap depends on the depth; it refits the size too
}

void Tqel7ColorPicker::SetCsquare(std::uint8_t v) {
  // The floor is applied last, so 0 becomes 5, and 30 at cb64 becomes 20. Paint and MouseUp divide
  // by csquare_, so it must never be 0. A size cut by a smaller cap does not grow back when the
  // depth changes again.
  csquare_ = std::max<std::uint8_t>(std::min(v, MaxCsquare(colordepth_)), 5);
  FitSize();
}

void Tqel7ColorPicker::Setborder(std::uint8_t v) {
  border_ = std::min<std::uint8_t>(v, 10);
  FitSize();
}

void Tqel7ColorPicker::Setborderlight(std::int32_t v) {
  borderlight_ = v;
  Paint();
}

void Tqel7ColorPicker::Setborderdark(std::int32_t v) {
  borderdark_ = v;
  Paint();
}

void Tqel7ColorPicker::FitSize() {
  const Int32 side = Side();
  // The bevel on both sides, plus one pixel for the grid line that closes the last cell.
  const Int32 edges = 2 * Int32(border_) + 1;
  const Int32 longSide = side * side * csquare_ + edges, shortSide = side * csquare_ + edges;
  if (direction_ == cbHor)
    SetBounds(Left(), Top(), longSide.value(), shortSide.value());
  else
    SetBounds(Left(), Top(), shortSide.value(), longSide.value());
}

int Tqel7ColorPicker::Level(int i) const {
  if (i < 0 || i >= Side()) throw std::out_of_range("colour level out of range");
  return levels_[static_cast<std::size_t>(i)];
}

Tqel7ColorPicker::Cell Tqel7ColorPicker::GetCell(int k) const {
  const Int32 side = Side();
  if (k < 0 || Int32(k) >= side * side * side) throw std::out_of_range("colour cell out of range");
  // The number is read as three digits in base side, red lowest. At cb64 (side 4) cell 27 gives r
  // = 3, g = 6 % 4 = 2, b = 27 / 16 = 1: column 11, row 1, colour $70D0FF.
  const Int32 r = Int32(k) % side, g = Int32(k) / side % side, b = Int32(k) / (side * side);
  const Int32 x = (r + g * side) * csquare_ + border_, y = b * csquare_ + border_;
  const Int32 color = Int32(Level(b.value())) * 0x10000 + Int32(Level(g.value())) * 0x100 + Level(r.value());
  return {x.value(), y.value(), color.value()};
}

void Tqel7ColorPicker::Paint() {
  gfx::TCanvas& c = Canvas();
  c.Pen.Color = gfx::clBlack;
  c.Pen.Width = 1;
  c.Brush.Style = gfx::bsSolid;
  const Int32 w = Width(), h = Height(), cs = csquare_, bd = border_;

  gfx::PaintBevel(c, {0, 0, Width(), Height()}, border_, static_cast<gfx::TColor>(borderlight_),
                  static_cast<gfx::TColor>(borderdark_));

  const Int32 cells = Int32(Side()) * Side() * Side();
  for (int k = 0; k < cells.value(); ++k) {
    Cell cell = GetCell(k);
    if (direction_ == cbVert) std::swap(cell.x, cell.y);
    c.Brush.Color = static_cast<gfx::TColor>(cell.color);
    c.FillRect({cell.x, cell.y, (Int32(cell.x) + cs).value(), (Int32(cell.y) + cs).value()});
  }

  c.Pen.Color = gfx::clBlack;
  // The space inside the bevel is a whole number of cells plus one pixel, so the division gives
  // the cell count and <= adds the closing line: (649 - 8) / 10 = 64 makes 65 lines, the last at x
  // = 644.
  for (Int32 j = 0; j <= (w - 2 * bd) / cs; j = j + 1) {
    const int x = (bd + j * cs).value();
    c.MoveTo(x, bd.value());
    c.LineTo(x, (h - bd).value());
  }
  for (Int32 j = 0; j <= (h - 2 * bd) / cs; j = j + 1) {
    const int y = (bd + j * cs).value();
    c.MoveTo(bd.value(), y);
    c.LineTo((w - bd).value(), y);
  }
}

// A release on the bevel or the outer grid lines picks nothing; one on an
// inner grid line picks the cell to its right or below.
void Tqel7ColorPicker::MouseUp(tk::TMouseButton, tk::TShiftState, int X, int Y) {
  const Int32 bd = border_;
  // The strict bounds also keep k in range for GetCell: at the default size X runs from 5 to 643,
  // which gives columns 0 to 63.
  if (!(bd < X && X < Int32(Width()) - bd - 1 && bd < Y && Y < Int32(Height()) - bd - 1)) return;
  Int32 cx = (Int32(X) - bd) / csquare_, cy = (Int32(Y) - bd) / csquare_;
  if (direction_ == cbVert) std::swap(cx, cy);
  const Int32 k = cx + cy * Side() * Side();
  Select(k.value());
}

void Tqel7ColorPicker::Select(int k) {
  // An out-of-range k throws here, before the selection changes or the owner is called.
  const Cell cell = GetCell(k);
  SetSelColor(cell.color);
  if (OnSelect && !Designing()) OnSelect(this, cell.color);
}

void Tqel7ColorPicker::SetSelColor(std::int32_t v) {
  if (v == sel_color_) return;
  // The old cell must be found before sel_color_ changes. Both notices follow the assignment, so
  // an item read in response already has its new checked state. Either lookup may give -1, for a
  // colour the current depth lacks.
  const int before = CellOf(sel_color_);
  sel_color_ = v;
  if (before >= 0) AccessibleChanged(before, tk::acState);
  if (const int now = CellOf(v); now >= 0) AccessibleChanged(now, tk::acState);
}

int Tqel7ColorPicker::CellOf(std::int32_t color) const {
  for (int k = 0; k < CellCount(); ++k)
    if (GetCell(k).color == color) return k;
  return -1;
}

void Tqel7ColorPicker::ClickItem(int k) {
  // Select would throw for these numbers; here they are ignored.
  if (k >= 0 && k < CellCount()) Select(k);
}

void Tqel7ColorPicker::FocusEnter() {
  if (const int sel = CellOf(sel_color_); sel >= 0) focus_cell_ = sel;
  // A smaller depth can leave the old number past the end: cell 500 does not exist among the 8
  // cells of cb8.
  if (focus_cell_ >= CellCount()) focus_cell_ = 0;
  AccessibleChanged(focus_cell_, tk::acFocus);
}

// Cell k sits in column r + g * side and row b of the horizontal grid; cbVert
// exchanges columns and rows on screen.
void Tqel7ColorPicker::KeyDown(tk::TKey& Key, tk::TShiftState Shift) {
  if (Shift & (tk::ssCtrl | tk::ssAlt) || focus_cell_ >= CellCount()) return;
  if (Key == tk::VK_SPACE || Key == tk::VK_RETURN) {
    Key = 0;
    Select(focus_cell_);
    return;
  }
  int dx = 0, dy = 0;
  if (!tk::ArrowStep(Key, dx, dy)) return;
  Key = 0;
  // The step is in screen terms, the arithmetic below in horizontal ones. With cbVert at cb64,
  // Down from cell 27 (column 11, row 1) becomes a step along the columns, to cell 28.
  if (direction_ == cbVert) std::swap(dx, dy);
  const int columns = Side() * Side();
  const int column = focus_cell_ % columns + dx, row = focus_cell_ / columns + dy;
  if (column < 0 || column >= columns || row < 0 || row >= Side()) return;
  focus_cell_ = row * columns + column;
  AccessibleChanged(focus_cell_, tk::acFocus);
}

tk::TAccessibleItem Tqel7ColorPicker::AccessibleItem(int k) const {
  Cell cell = GetCell(k);
  if (direction_ == cbVert) std::swap(cell.x, cell.y);
  const int cs = csquare_;
  // The control's own focused state is removed, since only the cell at focus_cell_ may carry it.
  tk::TAccessibleItem item{tk::arPushButton, ColorName(cell.color), {},
                           (ControlStates() & ~tk::asFocused) | tk::asCheckable,
                           tk::TRect{cell.x, cell.y, cell.x + cs, cell.y + cs}.Offset(Left(), Top())};
  if (cell.color == sel_color_) item.states |= tk::asChecked;
  if (Focused() && k == focus_cell_) item.states |= tk::asFocused;
  return item;
}

}  // namespace controls
