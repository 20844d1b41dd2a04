#pragma once
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/surface.h"
#include "text/message.h"
#include "toolkit/accessible.h"
#include "toolkit/component.h"
#include "toolkit/control.h"
#include "toolkit/menu.h"
#include "toolkit/mouse_router.h"
#include "toolkit/types.h"

namespace tk {

class Host;
class TBitBtn;
class TGraphicControl;
class TTimer;

enum TFormBorderStyle { bsSizeable, bsSingle };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

// A window: a container of controls over one pixel surface, and the router of
// input and paints to them. Entry points called by the host are guarded: an
// exception escaping a handler goes to the default error handler (a message
// box with its text: a text::MessageError's message, any other exception's
// what() as it is) and the program carries on.
class TForm : public TComponent {
 public:
  TForm(int clientWidth, int clientHeight);
  ~TForm() override;

  // --- stored properties
  const text::Message& Caption() const { return caption_; }  // the window's title
  void SetCaption(text::Message c);  // the host shows the new caption
  int Left() const { return left_; }
  int Top() const { return top_; }
  void SetPosition(int left, int top) { left_ = left, top_ = top; }
  int ClientWidth() const { return surface_.Width(); }
  int ClientHeight() const { return surface_.Height(); }
  TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle s) { border_style_ = s; }
  unsigned BorderIcons() const { return border_icons_; }
  void SetBorderIcons(unsigned icons) { border_icons_ = icons; }
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  TFont& Font() { return font_; }
  // The menu bar above the client area; nullptr: none. Made once, before the form is shown.
  TMainMenu* Menu() const { return menu_.get(); }
  TMainMenu& CreateMenu(std::string name);

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnPaint;
  TKeyEvent OnKeyDown;            // keys the focused control leaves alone
  TCloseQueryEvent OnCloseQuery;  // may keep the window open
  TDropFilesEvent OnDropFiles;    // files dropped on the window; unset: none accepted
  // A mouse press anywhere on the form, native controls and the menu bar
  // included, or a key press, before any control sees it; a handler that sets
  // Take keeps it (and a mouse button's release) from every control and from
  // OnKeyDown (moves are routed as ever). A taken press whose release goes
  // elsewhere ends with the next press of that button.
  // After a taken press the form takes every press, key or button, until no
  // key held then or since is held (KeyUp), so the rest of a combination does
  // nothing: Ctrl that stopped something leaves Ctrl+Z without effect.
  std::function<void(TObject* Sender, bool& Take)> OnPress;
  TNotifyEvent OnModalBegin;  // a box, a dialog or a menu is about to take the input (EndDrag)

  // --- contents
  gfx::Surface& Surface() { return surface_; }
  gfx::TCanvas& Canvas() { return canvas_; }
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }

  // Creates a control on this form; it paints and takes input in creation order.
  template <class T>
  T& Add(std::string name) {
    auto c = std::make_unique<T>();
    T& ref = *c;
    ref.SetName(std::move(name));
    Adopt(std::move(c));
    return ref;
  }

  // --- host side
  void AttachHost(Host* host) { host_ = host; }
  void DoCreate();   // runs OnCreate
  void DoDestroy();  // runs OnDestroy once

  void MouseDown(TMouseButton b, TShiftState s, int x, int y);  // form client pixels; OnPress first
  // A press on a native control or the menu bar, or a key going to a native
  // control: true when OnPress took it, and the control must not see it.
  bool TakePress();
  // Physical keys, modifiers included, each by a code of the host's own: one
  // went down (before its press is offered; a repeat changes nothing) or up.
  void KeyHeld(unsigned code);
  void KeyUp(unsigned code);
  void KeysLost();  // the keyboard went to another window: no key counts as held any more
  void MouseMove(TShiftState s, int x, int y);
  void MouseUp(TMouseButton b, TShiftState s, int x, int y);
  void MouseLeave();
  // The left button went up where the form could not see it (the window was
  // hidden, or an event shows it up): the control holding the mouse gets the
  // left mouse-up it missed.
  void MouseCaptureLost(TShiftState s);
  void Click(TBitBtn& button);
  void ClickItem(TControl& c, int item);  // c.ClickItem(item), as a screen reader works it
  // A menu of the menu bar, or a submenu, is about to open: a left drag ends
  // first (the open menu takes the mouse), then the item's OnClick runs.
  void MenuOpening(TMenuItem& item);
  void MenuClick(TMenuItem& item);  // a command chosen from the menu
  // The focused graphic control gets the key first, then OnKeyDown; true when one took it.
  bool KeyDown(TKey key, TShiftState s);
  bool CloseQuery();                      // true when the window may close
  void DropFiles(const std::vector<std::string>& files);
  void Close();                           // asks the host to close the window

  // Erases `area` in the form colour, runs OnPaint, then paints every visible
  // graphic control in creation order, each clipped to its bounds and `area`.
  void PaintCycle(TRect area);
  void Invalidate(TRect area);                   // form pixels; a paint cycle follows
  void Invalidate() { Invalidate(surface_.Bounds()); }
  TRect TakeInvalid();                           // what awaits a paint cycle, now cleared
  void PaintPending() { PaintCycle(TakeInvalid()); }

  // Before any modal window or menu: a left drag ends as if its release went
  // unseen (MouseCaptureLost; a right or middle drag has no capture and goes
  // on), the keys held go with the keyboard (KeysLost), then OnModalBegin runs.
  void EndDrag();
  bool Dragging() const { return router_.Capture() != nullptr; }  // a left drag holds the mouse
  // Modal box; first ends a left drag (EndDrag). Only a marked text reaches the user (text::Message).
  void ShowMessage(const text::Message& text);

  void CursorChanged(TControl* c);  // c's Cursor changed
  void AccessibleChanged(TControl& c, int item, TAccessibleChange what);  // tells the host

  // --- timers of this form (TTimer): the host serves them on its clock
  void TimerChanged(TTimer& t);  // tells the host
  void TimerFired(TTimer& t);    // host side: t's interval passed; runs its OnTimer guarded
  std::chrono::steady_clock::time_point Now() const;  // the host's clock; the steady clock without a host

  // --- keyboard focus among the form's graphic controls; the host keeps the
  // focus of native ones and sets none here while one of those has it.
  TGraphicControl* FocusedControl() const { return focused_; }
  // c (a control of this form, or nullptr) takes the focus: the one before hears FocusLeave, c FocusEnter.
  void SetFocusedControl(TGraphicControl* c);
  // The visible, enabled tab stop after `from` in TabOrder (creation order among
  // equals), before it when !forward, wrapping round; from nullptr or no stop: the
  // first (last). nullptr when the form has no tab stop.
  TControl* NextTabStop(const TControl* from, bool forward) const;

 protected:
  const MouseRouter& Router() const { return router_; }

 private:
  void HandleException(const std::exception& e);  // the default error handler
  template <class F>
  void Guard(F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      HandleException(e);
    }
  }
  void Adopt(std::unique_ptr<TControl> c);
  TGraphicControl* ControlAt(TPoint p) const;
  void ShowCursorOf(TGraphicControl* c);

  Host* host_ = nullptr;
  gfx::Surface surface_;
  gfx::TCanvas canvas_;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::unique_ptr<TMainMenu> menu_;
  MouseRouter router_;
  TGraphicControl* focused_ = nullptr;
  TRect invalid_;
  unsigned taken_buttons_ = 0;  // bit 1 << b: the press of button b went to OnPress; so does its release
  std::vector<unsigned> held_keys_;  // KeyHeld and not yet KeyUp
  bool taking_ = false;              // a press was taken while keys were held: every press is, until none is
  bool destroyed_ = false;

  text::Message caption_;
  int left_ = 0, top_ = 0;
  TFormBorderStyle border_style_ = bsSizeable;
  unsigned border_icons_ = biSystemMenu | biMinimize | biMaximize;
  TColor color_ = gfx::clBtnFace;
  TFont font_;
};

}  // namespace tk
