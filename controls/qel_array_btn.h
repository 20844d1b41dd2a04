#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "text/message.h"
#include "toolkit/graphic_control.h"

namespace controls {

enum TBtnShape : std::uint8_t { bsFlat, bs3D };
enum TBtnStatus : std::uint8_t { stHidden, stFlat, stDown, stHI };  // stHI is only drawn, never stored

using TBtnChangeProc = std::function<void(tk::TObject* sender, std::uint8_t BtnNr, TBtnStatus status,
                                          tk::TMouseButton button)>;
using TBtnPaintProc = std::function<void(tk::TObject* sender, std::uint8_t BtnNr, TBtnStatus status)>;

// A grid of up to 48 owner-drawn buttons in Rows x Columns, numbered row by
// row from the top left. Highlights the button under the pointer, puts buttons
// down and up by their mode (0 momentary, 1 latching, 2 toggling), keeps at
// most one button of a group down, and reports presses, releases and paints.
// Sizes itself to the grid; Left and Top stay where they are.
//
// H is the hovered button, P the one a mouse-up brings up. Every mouse button
// acts alike; a change event only reports which one it was.
//
//   input                     | before    | buttons after                           | fired         | after
//   move onto b's face        | H != b    | H unlit, b lit (a down button stays)    | -             | H = b
//   move off every face       | H         | H unlit (a down button stays)           | -             | H none
//   press, wherever it is     | H flat    | H down, the rest of its group up        | change H down | P by mode
//   press, wherever it is     | H down    | -                                       | -             | P by mode
//   press                     | no H      | -                                       | -             | P none
//   mouse-up, wherever it is  | P         | P flat, unlit                           | change P flat | P kept
//   mouse-up                  | no P      | -                                       | -             | -
//   Paint covering all of H   | -         | visible buttons by status, none lit     | -             | H none
//   Paint missing part of H   | H         | the same, but H lit (unless down)       | -             | H kept
//   PressBtn(b)               | b flat    | b down, the rest of its group up        | -             | -
//   enter / leave the control | -         | leave: H unlit (a down button stays)    | OnEnter/Leave | leave: H none
//
//   P by H's mode: momentary P = H; latching none; toggling P = H only if H was down before the press.
//   A face is a visible button clear of its bevel; hidden buttons are never hovered.
//   Nothing fires while designing; the buttons change all the same. Every repainted
//   visible button also fires a paint event.
class TQelArrayBtn : public tk::TGraphicControl {
 public:
  static constexpr std::uint8_t NoBtn = 48;  // "no button"; its state entry is always hidden

  TQelArrayBtn();  // 2 x 2 buttons of 40 x 30, spacing 5, border 10: 105 x 85

  // --- stored properties, in stored order (Color, Enabled, Font, Visible are inherited)
  std::uint8_t Border() const { return border_; }
  void SetBorder(std::uint8_t v);      // any margin; refits
  std::uint8_t BtnHeight() const { return btn_height_; }
  void SetBtnHeight(std::uint8_t v);   // below 10 becomes 10; refits
  std::uint8_t BtnSpacing() const { return btn_spacing_; }
  void SetBtnSpacing(std::uint8_t v);  // any gap; refits
  TBtnShape BtnShape() const { return btn_shape_; }
  void SetBtnShape(TBtnShape v);       // invalidates
  std::uint8_t BtnWidth() const { return btn_width_; }
  void SetBtnWidth(std::uint8_t v);    // below 10 becomes 10; refits
  std::uint8_t BtnEdge() const { return btn_edge_; }
  void SetBtnEdge(std::uint8_t v);     // clamped to 1..2; repaints every button
  std::uint8_t Columns() const { return columns_; }
  void SetColumns(std::uint8_t v);     // clamped to 1..48; Rows becomes 1 past 48 buttons; resets buttons; refits
  std::uint8_t Rows() const { return rows_; }
  void SetRows(std::uint8_t v);        // as SetColumns, roles exchanged

  // Never fired while designing. onBtnChange: a press put BtnNr down (stDown)
  // or a mouse-up brought a momentary or toggling button up (stFlat).
  // onBtnPaint: a visible button was just drawn; the owner may draw over its face.
  TBtnChangeProc onBtnChange;
  TBtnPaintProc onBtnPaint;
  tk::TNotifyEvent OnEnter;
  tk::TNotifyEvent OnLeave;

  // --- buttons; BtnNr 0..48, larger numbers throw std::out_of_range
  TBtnStatus GetBtnStatus(std::uint8_t BtnNr) const;
  void SetBtnStatus(std::uint8_t BtnNr, TBtnStatus status);  // status bits only; no repaint; NoBtn stays hidden; heard
  std::uint8_t GetBtnMode(std::uint8_t BtnNr) const;   // 0..3
  std::uint8_t GetBtnGroup(std::uint8_t BtnNr) const;  // 0..15
  // A flat button goes down and its group comes up, without onBtnChange;
  // down and hidden buttons are left alone.
  void PressBtn(std::uint8_t BtnNr);
  // What a screen reader calls the button; unset, "button N" with N = BtnNr + 1.
  text::Message BtnName(std::uint8_t BtnNr) const;
  void SetBtnName(std::uint8_t BtnNr, text::Message name);  // a screen reader hears the change

  tk::TRect GetBtnRect(std::uint8_t BtnNr) const;  // any number; from its row and column

  // --- overrides
  void Paint() override;  // background, frame, visible buttons; forgets the highlight if it repaints all of H
  void MouseDown(tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y) override;
  void MouseMove(tk::TShiftState Shift, int X, int Y) override;
  void MouseUp(tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y) override;
  void MouseEnter() override;
  void MouseLeave() override;

  // The keyboard, while the control holds the form's focus, on the focused
  // button F: arrows move F to the next visible button that way (no wrapping);
  // Space or Return work F as a press and a mouse-up over it would. Ctrl or Alt
  // held: keys are left to the form. F is never drawn: a focus mark would
  // change pixels. Taking the focus, F is the first down button, else the
  // first visible one, unless F is still a visible button.
  void KeyDown(tk::TKey& Key, tk::TShiftState Shift) override;
  void FocusEnter() override;
  // One item per button: momentary a push button, latching a radio button,
  // toggling a check box; checked when down, invisible when hidden.
  int AccessibleCount() const override { return ButtonCount(); }
  tk::TAccessibleItem AccessibleItem(int i) const override;
  void ClickItem(int i) override;  // a press and a mouse-up over button i

 protected:
  // Raw state access: status in bits 7-6, mode in 5-4, group in 3-0. The only
  // way to give a button another mode or group; no repaint; NoBtn stays 0.
  std::uint8_t BtnStateByte(std::uint8_t BtnNr) const { return State(BtnNr); }
  void SetBtnStateByte(std::uint8_t BtnNr, std::uint8_t state);
  std::uint8_t HoverBtn() const { return hover_btn_; }  // highlighted button or NoBtn
  void PaintBtn(std::uint8_t BtnNr, TBtnStatus s);      // any number; draws it as s now

  void FitSize();
  void ResetBtns();  // every button flat, latching, group 0; the rest hidden
  void ReleaseGroup(std::uint8_t BtnNr);  // brings up the other down buttons of its group
  void PaintAllBtns();

 private:
  std::uint8_t& State(std::uint8_t BtnNr);  // throws std::out_of_range past NoBtn
  std::uint8_t State(std::uint8_t BtnNr) const;
  int ButtonCount() const;  // Rows x Columns, at most 48
  std::uint8_t HitTest(int X, int Y) const;  // button whose face is under (X, Y), or NoBtn
  bool Firing() const { return !Designing(); }
  void Press(std::uint8_t BtnNr, tk::TMouseButton Button);  // a press acting on BtnNr (NoBtn: none)
  void Click(std::uint8_t BtnNr);                            // a press on BtnNr, then a mouse-up
  bool Shown(std::uint8_t BtnNr) const { return BtnNr < ButtonCount() && GetBtnStatus(BtnNr) != stHidden; }

  std::uint8_t rows_ = 2;
  std::uint8_t columns_ = 2;
  std::uint8_t btn_width_ = 40;
  std::uint8_t btn_height_ = 30;
  std::uint8_t btn_edge_ = 1;
  std::uint8_t btn_spacing_ = 5;
  std::uint8_t border_ = 10;
  TBtnShape btn_shape_ = bs3D;
  std::uint8_t hover_btn_ = NoBtn;
  std::uint8_t pressed_btn_ = NoBtn;
  std::uint8_t focus_btn_ = NoBtn;
  std::array<text::Message, NoBtn> btn_names_;
  std::array<std::uint8_t, NoBtn + 1> btn_state_{};
};

}  // namespace controls
