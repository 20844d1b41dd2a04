/*
 * Keeps one state byte per button and drives it from mouse, keyboard and accessibility input.
 * MouseMove records the hovered button, MouseDown hands it to Press, and Press decides through
 * pressed_btn_ whether the following MouseUp brings a button up again. Keyboard and ClickItem take
 * the same route through Click, with their own button in place of the hovered one. Storing a
 * status and drawing it are separate steps, so code that changes a status with SetBtnStatus calls
 * PaintBtn itself. A change of Rows or Columns resets the state bytes before the control is
 * refitted.
 */
#include "controls/qel_array_btn.h"

#include <algorithm>
#include <stdexcept>

#include "controls/checked.h"
#include "gfx/bevel.h"

namespace controls {

namespace {

// The colour scheme every array button control draws with.
struct BtnColors {
  static constexpr tk::TColor face = 0xC0C0C0;      // flat and highlighted faces
  static constexpr tk::TColor downFace = 0xF0F0F0;  // face of a down button
  static constexpr tk::TColor flatEdge = 0x808080;  // both edges of a flat button; control frame
  static constexpr tk::TColor light = 0xFFFFFF;
  static constexpr tk::TColor dark = 0x202020;
};

struct Look {
  tk::TColor face, light, dark;  // light: top-left, dark: bottom-right
};

// A down button swaps the light and dark edges, so it looks sunken where a highlighted one looks
// raised; equal edges make the flat look.
Look LookOf(TBtnStatus s) {
  switch (s) {
    case stDown: return {BtnColors::downFace, BtnColors::dark, BtnColors::light};
    case stHI: return {BtnColors::face, BtnColors::light, BtnColors::dark};
    default: return {BtnColors::face, BtnColors::flatEdge, BtnColors::flatEdge};
  }
}

constexpr std::uint8_t kStatusMask = 0xC0;
// 0x40 for the status plus 0x10 for mode 1 gives 0x50.
constexpr std::uint8_t kFlatLatchingGroup0 = (stFlat << 6) | (1 << 4);
constexpr int kMaxButtons = 48;

}  // namespace

TQelArrayBtn::TQelArrayBtn() {
  ResetBtns();
  FitSize();
}

void TQelArrayBtn::SetBorder(std::uint8_t v) {
  border_ = v;
  FitSize();
}

void TQelArrayBtn::SetBtnHeight(std::uint8_t v) {
  btn_height_ = std::max<std::uint8_t>(v, 10);
  FitSize();
}

void TQelArrayBtn::SetBtnSpacing(std::uint8_t v) {
  btn_spacing_ = v;
  FitSize();
}

void TQelArrayBtn::SetBtnShape(TBtnShape v) {
  btn_shape_ = v;
  Invalidate();
}

void TQelArrayBtn::SetBtnWidth(std::uint8_t v) {
  btn_width_ = std::max<std::uint8_t>(v, 10);
  FitSize();
}

void TQelArrayBtn::SetBtnEdge(std::uint8_t v) {
  btn_edge_ = std::clamp<std::uint8_t>(v, 1, 2);
  PaintAllBtns();
}

void TQelArrayBtn::SetColumns(std::uint8_t v) {
  columns_ = std::clamp<std::uint8_t>(v, 1, kMaxButtons);
  // The value just set wins and the other gives way: 30 columns with 2 rows would be 60 buttons,
  // so Rows drops to 1. The same number may now stand at another place in the grid, hence the
  // reset; names in btn_names_ are kept.
  if (Int32(columns_) * rows_ > kMaxButtons) rows_ = 1;
  ResetBtns();
  FitSize();
}

void TQelArrayBtn::SetRows(std::uint8_t v) {
  rows_ = std::clamp<std::uint8_t>(v, 1, kMaxButtons);
  if (Int32(rows_) * columns_ > kMaxButtons) columns_ = 1;
  ResetBtns();
  FitSize();
}

int TQelArrayBtn::ButtonCount() const { return (Int32(rows_) * columns_).value(); }

std::uint8_t& TQelArrayBtn::State(std::uint8_t BtnNr) {
  // NoBtn itself passes: its entry reads as stHidden, so callers can look up the status of "no
  // button" without a special case.
  if (BtnNr > NoBtn) throw std::out_of_range("button number out of range");
  return btn_state_[BtnNr];
}

std::uint8_t TQelArrayBtn::State(std::uint8_t BtnNr) const {
  // Dropping const is sound because the other overload only checks and indexes, and the byte is
  // returned by value.
  return const_cast<TQelArrayBtn*>(this)->State(BtnNr);
}

TBtnStatus TQelArrayBtn::GetBtnStatus(std::uint8_t BtnNr) const {
  return static_cast<TBtnStatus>(State(BtnNr) >> 6);
}

void TQelArrayBtn::SetBtnStatus(std::uint8_t BtnNr, TBtnStatus status) {
  // Looked up before the NoBtn test, so that numbers above 48 still throw.
  std::uint8_t& s = State(BtnNr);
  if (BtnNr == NoBtn) return;
  const std::uint8_t before = s;
  // Mode and group survive: a flat latching button 0x50 set to stDown becomes 0x10 | 0x80 = 0x90.
  s = static_cast<std::uint8_t>((s & ~kStatusMask) | ((status & 3) << 6));
  if (s != before) AccessibleChanged(BtnNr, tk::acState);
}

std::uint8_t TQelArrayBtn::GetBtnMode(std::uint8_t BtnNr) const { return (State(BtnNr) >> 4) & 3; }

std::uint8_t TQelArrayBtn::GetBtnGroup(std::uint8_t BtnNr) const { return State(BtnNr) & 0x0F; }

void TQelArrayBtn::SetBtnStateByte(std::uint8_t BtnNr, std::uint8_t state) {
  std::uint8_t& s = State(BtnNr);
  if (BtnNr == NoBtn || s == state) return;
  s = state;
  AccessibleChanged(BtnNr, tk::acState);
}

void TQelArrayBtn::PressBtn(std::uint8_t BtnNr) {
  if (GetBtnStatus(BtnNr) != stFlat) return;
  SetBtnStatus(BtnNr, stDown);
  PaintBtn(BtnNr, stDown);
  ReleaseGroup(BtnNr);
}

void TQelArrayBtn::ReleaseGroup(std::uint8_t BtnNr) {
  const std::uint8_t group = GetBtnGroup(BtnNr);
  for (std::uint8_t i = 0; i < ButtonCount(); ++i) {
    // Mode plays no part, and group 0 is a group like the others: after ResetBtns all buttons
    // share it, so pressing one brings up whichever other is down. BtnNr is skipped because
    // callers have already put it down.
    if (i == BtnNr || GetBtnGroup(i) != group || GetBtnStatus(i) != stDown) continue;
    SetBtnStatus(i, stFlat);
    PaintBtn(i, stFlat);
  }
}

void TQelArrayBtn::ResetBtns() {
  // Runs through NoBtn as well, so entries beyond the grid become 0, which is hidden.
  for (std::uint8_t i = 0; i <= NoBtn; ++i) State(i) = i < ButtonCount() ? kFlatLatchingGroup0 : 0;
}

void TQelArrayBtn::FitSize() {
  rows_ = std::max<std::uint8_t>(rows_, 1);
  columns_ = std::max<std::uint8_t>(columns_, 1);
  // Each column counts a button and a gap, and the gap after the last is taken off: (40 + 5) * 2 -
  // 5 + 20 = 105.
  const Int32 w = (Int32(btn_width_) + btn_spacing_) * columns_ - btn_spacing_ + 2 * Int32(border_);
  const Int32 h = (Int32(btn_height_) + btn_spacing_) * rows_ - btn_spacing_ + 2 * Int32(border_);
  SetBounds(Left(), Top(), w.value(), h.value());
}

tk::TRect TQelArrayBtn::GetBtnRect(std::uint8_t BtnNr) const {
  // With the default sizes button 3 is column 1, row 1: left 45 + 10 = 55, top 35 + 10 = 45, right
  // 95, bottom 75.
  const Int32 c = Int32(BtnNr) % columns_, r = Int32(BtnNr) / columns_;
  const Int32 left = c * (Int32(btn_width_) + btn_spacing_) + border_;
  const Int32 top = r * (Int32(btn_height_) + btn_spacing_) + border_;
  return {left.value(), top.value(), (left + btn_width_).value(), (top + btn_height_).value()};
}

// The look comes from s, not from the stored status; that is how stHI gets drawn without being
// stored. A hidden button is wiped with the background colour and returns before onBtnPaint.
void TQelArrayBtn::PaintBtn(std::uint8_t BtnNr, TBtnStatus s) {
  const tk::TRect r = GetBtnRect(BtnNr);
  gfx::TCanvas& c = Canvas();
  c.Pen.Width = 1;
  c.Brush.Style = gfx::bsSolid;
  if (s == stHidden) {
    c.Brush.Color = Color();
    c.FillRect(r);
    return;
  }
  const Look look = LookOf(s);
  c.Brush.Color = look.face;
  if (btn_shape_ == bsFlat) {
    // Half the height within limits: 30 gives 15, 18 gives 10, 100 gives 40.
    const int k = std::clamp(btn_height_ / 2, 10, 40);  // corner ellipse
    c.Pen.Width = btn_edge_;
    c.Pen.Color = look.light;
    c.RoundRect((Int32(r.Left) + 1).value(), (Int32(r.Top) + 1).value(), r.Right, r.Bottom, k, k);
  } else {
    c.FillRect(r);
    gfx::PaintBevel(c, r, btn_edge_, look.light, look.dark);
  }
  if (onBtnPaint && Firing()) onBtnPaint(this, BtnNr, s);
}

void TQelArrayBtn::PaintAllBtns() {
  for (std::uint8_t i = 0; i < ButtonCount(); ++i) PaintBtn(i, GetBtnStatus(i));
}

// A repaint of part of the control (an uncovered strip) may miss some of the
// lit button: it then stays lit, so that what shows and hover_btn_ agree. An
// unbound canvas (no form) clips everything away and counts as a full repaint.
void TQelArrayBtn::Paint() {
  if (hover_btn_ != NoBtn) {
    const tk::TRect lit = GetBtnRect(hover_btn_), clip = Canvas().ClipRect();
    // The highlight is forgotten only if the clip covers the whole button. MouseMove ignores a
    // move onto the button already in hover_btn_, so without this a button redrawn flat would not
    // light up again under the pointer.
    if (clip.Empty() || lit.Intersect(clip) == lit) hover_btn_ = NoBtn;
  }
  gfx::TCanvas& c = Canvas();
  c.Brush.Color = Color();
  c.Brush.Style = gfx::bsSolid;
  c.Pen.Width = 1;
  c.Pen.Color = BtnColors::flatEdge;
  c.FillRect({0, 0, Width(), Height()});
  if (border_ > 0)  // a one-pixel frame
    gfx::PaintBevel(c, {0, 0, Width(), Height()}, 1, btn_shape_ == bs3D ? BtnColors::light : BtnColors::flatEdge,
                    BtnColors::flatEdge);
  for (std::uint8_t i = 0; i < ButtonCount(); ++i) {
    const TBtnStatus s = GetBtnStatus(i);
    if (s != stHidden) PaintBtn(i, i == hover_btn_ && s == stFlat ? stHI : s);
  }
}

// Only the face counts: the border, the spacing and the bevel (plus one pixel
// on the left and top) belong to no button.
std::uint8_t TQelArrayBtn::HitTest(int X, int Y) const {
  const Int32 x = Int32(X) - border_, y = Int32(Y) - border_;
  const Int32 pw = Int32(btn_width_) + btn_spacing_, ph = Int32(btn_height_) + btn_spacing_;
  const Int32 xr = x % pw, yr = y % ph;
  // By default button 1 spans x 55 to 95 and its face is X = 57 to 93. The upper bounds matter
  // inside the right border too: X = 102 gives x = 92 and column 2 of 2, which would otherwise
  // count as button 2 in the next row.
  const bool inside = x < pw * columns_ && y < ph * rows_ &&
                      btn_edge_ < xr && xr < pw - btn_edge_ - btn_spacing_ &&
                      btn_edge_ < yr && yr < ph - btn_edge_ - btn_spacing_;
  if (!inside) return NoBtn;
  const std::uint8_t h = static_cast<std::uint8_t>((y / ph * columns_ + x / pw).value());
  return GetBtnStatus(h) == stHidden ? NoBtn : h;
}

void TQelArrayBtn::MouseMove(tk::TShiftState, int X, int Y) {
  const std::uint8_t h = HitTest(X, Y);
  if (h == hover_btn_) return;
  SetCursor(h != NoBtn ? tk::crHandPoint : tk::crArrow);
  // Down buttons keep their look whether hovered or not, so they are neither unlit nor lit.
  if (hover_btn_ != NoBtn && GetBtnStatus(hover_btn_) != stDown) PaintBtn(hover_btn_, stFlat);
  if (h != NoBtn && GetBtnStatus(h) != stDown) PaintBtn(h, stHI);
  hover_btn_ = h;
}

// Acts on the highlighted button, wherever the press is.
void TQelArrayBtn::MouseDown(tk::TMouseButton Button, tk::TShiftState, int, int) { Press(hover_btn_, Button); }

void TQelArrayBtn::Press(std::uint8_t h, tk::TMouseButton Button) {
  // Cleared first, so that a press on no button also drops the one kept from an earlier press.
  pressed_btn_ = NoBtn;
  if (h == NoBtn) return;
  // Taken before the button goes down, since toggling depends on it. The first press finds the
  // button flat and leaves it down on release; the second finds it down, so the release brings it
  // up.
  const TBtnStatus before = GetBtnStatus(h);
  if (before == stFlat) {
    SetBtnStatus(h, stDown);
    PaintBtn(h, stDown);
    // The group is settled before the event, so a handler sees the final statuses. The mode is
    // read after it, so a mode changed by the handler already counts.
    ReleaseGroup(h);
    if (onBtnChange && Firing()) onBtnChange(this, h, stDown, Button);
  }
  const std::uint8_t mode = GetBtnMode(h);
  if (mode == 0 || (mode == 2 && before == stDown)) pressed_btn_ = h;
}

// Wherever the pointer is. PressedBtn is kept, so a second release repeats this.
void TQelArrayBtn::MouseUp(tk::TMouseButton Button, tk::TShiftState, int, int) {
  if (pressed_btn_ == NoBtn) return;
  SetBtnStatus(pressed_btn_, stFlat);
  PaintBtn(pressed_btn_, stFlat);
  if (onBtnChange && Firing()) onBtnChange(this, pressed_btn_, stFlat, Button);
}

void TQelArrayBtn::MouseEnter() {
  if (OnEnter && Firing()) OnEnter(this);
}

void TQelArrayBtn::MouseLeave() {
  if (hover_btn_ != NoBtn) {
    if (GetBtnStatus(hover_btn_) != stDown) PaintBtn(hover_btn_, stFlat);
    hover_btn_ = NoBtn;
  }
  if (OnLeave && Firing()) OnLeave(this);
}

text::Message TQelArrayBtn::BtnName(std::uint8_t BtnNr) const {
  State(BtnNr);  // the range check
  // btn_names_ has no entry for NoBtn, so that number must be caught before the array is indexed.
  if (BtnNr == NoBtn || btn_names_[BtnNr].Empty())
    return text::Message(FH_TR("controls", "button %1")).Arg(std::to_string(BtnNr + 1));
  return btn_names_[BtnNr];
}

void TQelArrayBtn::SetBtnName(std::uint8_t BtnNr, text::Message name) {
  State(BtnNr);
  if (BtnNr == NoBtn || name == btn_names_[BtnNr]) return;
  btn_names_[BtnNr] = std::move(name);
  AccessibleChanged(BtnNr, tk::acName);
}

void TQelArrayBtn::Click(std::uint8_t BtnNr) {
  Press(BtnNr, tk::mbLeft);
  // Works on pressed_btn_ as Press has just set it, so a momentary button goes down and up and
  // fires twice, while a latching one stays down.
  MouseUp(tk::mbLeft, 0, 0, 0);  // wherever the pointer is
}

void TQelArrayBtn::ClickItem(int i) {
  // The range is checked on the int, before the cast: 256 would otherwise turn into button 0.
  if (i >= 0 && i < ButtonCount() && Shown(static_cast<std::uint8_t>(i))) Click(static_cast<std::uint8_t>(i));
}

void TQelArrayBtn::FocusEnter() {
  if (!Shown(focus_btn_)) {
    focus_btn_ = NoBtn;
    for (std::uint8_t i = 0; i < ButtonCount(); ++i) {
      if (!Shown(i)) continue;
      // The first visible button is only the fallback, and the search goes on for a down one. With
      // 0 hidden, 1 flat and 2 down the focus goes to 2; with none down, to 1. If no button is
      // visible it stays NoBtn, and KeyDown then leaves every key alone.
      if (focus_btn_ == NoBtn) focus_btn_ = i;
      if (GetBtnStatus(i) == stDown) {
        focus_btn_ = i;
        break;
      }
    }
  }
  if (focus_btn_ != NoBtn) AccessibleChanged(focus_btn_, tk::acFocus);
}

void TQelArrayBtn::KeyDown(tk::TKey& Key, tk::TShiftState Shift) {
  if (Shift & (tk::ssCtrl | tk::ssAlt) || !Shown(focus_btn_)) return;
  if (Key == tk::VK_SPACE || Key == tk::VK_RETURN) {
    Key = 0;
    Click(focus_btn_);
    return;
  }
  int dx = 0, dy = 0;
  if (!tk::ArrowStep(Key, dx, dy)) return;
  // An arrow is used up even when no visible button lies that way and the focus stays put.
  Key = 0;
  int c = focus_btn_ % columns_ + dx, r = focus_btn_ / columns_ + dy;
  // Keeps stepping in the same direction over hidden buttons: in a row of three with button 1
  // hidden, Right goes from 0 to 2.
  for (; c >= 0 && c < columns_ && r >= 0 && r < rows_; c += dx, r += dy) {
    const auto b = static_cast<std::uint8_t>(r * columns_ + c);
    if (Shown(b)) {
      focus_btn_ = b;
      AccessibleChanged(b, tk::acFocus);
      return;
    }
  }
}

tk::TAccessibleItem TQelArrayBtn::AccessibleItem(int i) const {
  const auto b = static_cast<std::uint8_t>(i);
  // The control's focused state is masked out here and given back below to the focused button
  // alone.
  tk::TAccessibleItem item{tk::arPushButton, BtnName(b), {}, ControlStates() & ~tk::asFocused,
                           GetBtnRect(b).Offset(Left(), Top())};
  const std::uint8_t mode = GetBtnMode(b);
  if (mode != 0) item.role = mode == 2 ? tk::arCheckBox : tk::arRadioButton;
  if (mode != 0) item.states |= tk::asCheckable;
  if (GetBtnStatus(b) == stDown) item.states |= tk::asChecked;
  if (GetBtnStatus(b) == stHidden) item.states |= tk::asInvisible;
  if (Focused() && b == focus_btn_) item.states |= tk::asFocused;
  return item;
}

}  // namespace controls
