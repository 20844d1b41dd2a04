/*
 * Takes the host's input, timer, menu and paint calls and passes them to event handlers and
 * controls. Handlers run under Guard, or a try block of their own in CloseQuery, so a
 * std::exception they throw ends in a message box. A press is offered to OnPress through TakePress
 * first, and reaches the mouse router or the focused control if it was not taken. Invalidated
 * areas gather in invalid_ until a paint cycle takes them. Controls stay in creation order, so
 * later ones paint on top and hit testing walks backwards.
 */
#include "toolkit/form.h"

#include <algorithm>

#include "text/message_error.h"
#include "toolkit/bit_btn.h"
#include "toolkit/graphic_control.h"
#include "toolkit/host.h"
#include "toolkit/timer.h"

namespace tk {

TForm::TForm(int clientWidth, int clientHeight)
    : surface_(clientWidth, clientHeight, gfx::clWhite),
      canvas_(surface_, {0, 0}, surface_.Bounds()),
      router_([this](TPoint p) { return ControlAt(p); }) {
  router_.OnHoverChanged = [this](TGraphicControl* c) { ShowCursorOf(c); };
  // The whole surface starts out invalid, so the first pending paint draws everything.
  invalid_ = surface_.Bounds();
}

TForm::~TForm() = default;

void TForm::SetCaption(text::Message c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  if (host_) host_->CaptionChanged(*this);
}

void TForm::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Invalidate();
}

void TForm::Adopt(std::unique_ptr<TControl> c) {
  // The parent is set first, so that ParentChanged can already reach the form and the Invalidate
  // below has somewhere to go.
  c->parent_ = this;
  c->ParentChanged();
  controls_.push_back(std::move(c));
  controls_.back()->Invalidate();
}

TGraphicControl* TForm::ControlAt(TPoint p) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    auto* g = dynamic_cast<TGraphicControl*>(it->get());
    // A hidden or disabled control is passed over, so the mouse reaches whatever lies beneath it.
    if (g && g->Visible() && g->Enabled() && g->BoundsRect().Contains(p)) return g;
  }
  return nullptr;
}

void TForm::DoCreate() {
  Guard([&] {
    if (OnCreate) OnCreate(this);
  });
}

void TForm::DoDestroy() {
  if (destroyed_) return;
  // Set before the handler runs, so OnDestroy is not run again by a nested call or after it has
  // thrown.
  destroyed_ = true;
  Guard([&] {
    if (OnDestroy) OnDestroy(this);
  });
}

bool TForm::TakePress() {
  if (taking_) return true;
  bool take = false;
  Guard([&] {
    if (OnPress) OnPress(this, take);
  });
  // Read after the handler, since a box opened there empties held_keys_ through EndDrag. If Ctrl
  // is held and its press taken, a following Z is taken without asking OnPress, until both keys
  // are up; a mouse press taken with no key held affects that press alone.
  taking_ = take && !held_keys_.empty();
  return take;
}

void TForm::KeyHeld(unsigned code) {
  if (std::find(held_keys_.begin(), held_keys_.end(), code) == held_keys_.end()) held_keys_.push_back(code);
}

void TForm::KeyUp(unsigned code) {
  std::erase(held_keys_, code);
  if (held_keys_.empty()) taking_ = false;
}

void TForm::KeysLost() {
  held_keys_.clear();
  taking_ = false;
}

void TForm::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
  // A taken press whose release went elsewhere (a box took it) is over:
  // this press and its release are the form's again.
  taken_buttons_ &= ~(1u << b);
  if (TakePress()) {
    taken_buttons_ |= 1u << b;
    return;
  }
  Guard([&] { router_.Down(b, s, {x, y}); });
}
void TForm::MouseMove(TShiftState s, int x, int y) {
  Guard([&] { router_.Move(s, {x, y}); });
}
void TForm::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
  // The router never saw this button go down, so it must not see the release either.
  if (taken_buttons_ & (1u << b)) {
    taken_buttons_ &= ~(1u << b);
    return;
  }
  Guard([&] { router_.Up(b, s, {x, y}); });
}
void TForm::MouseCaptureLost(TShiftState s) {
  Guard([&] { router_.CaptureLost(s); });
}
void TForm::MouseLeave() {
  Guard([&] { router_.Leave(); });
}
void TForm::Click(TBitBtn& button) {
  Guard([&] { button.Click(); });
}

void TForm::EndDrag() {
  MouseCaptureLost(0);
  KeysLost();  // their releases go to the box or the menu
  Guard([&] {
    if (OnModalBegin) OnModalBegin(this);
  });
}

void TForm::MenuOpening(TMenuItem& item) {
  EndDrag();
  Guard([&] { item.Click(); });
}

void TForm::MenuClick(TMenuItem& item) {
  Guard([&] { item.Click(); });
}

TMainMenu& TForm::CreateMenu(std::string name) {
  menu_ = std::make_unique<TMainMenu>();
  menu_->SetName(std::move(name));
  return *menu_;
}

void TForm::ClickItem(TControl& c, int item) {
  Guard([&] { c.ClickItem(item); });
}

bool TForm::KeyDown(TKey key, TShiftState s) {
  if (TakePress()) return true;
  Guard([&] {
    // A control takes the key by setting it to 0, which keeps it from OnKeyDown and makes this
    // method return true.
    if (focused_ && focused_->Visible() && focused_->Enabled()) focused_->KeyDown(key, s);
    if (key != 0 && OnKeyDown) OnKeyDown(this, key, s);
  });
  return key == 0;
}

void TForm::SetFocusedControl(TGraphicControl* c) {
  if (c == focused_) return;
  TGraphicControl* before = focused_;
  // Changed before the calls below, so Focused() already gives the new answer inside FocusLeave
  // and FocusEnter.
  focused_ = c;
  Guard([&] {
    if (before) before->FocusLeave();
    if (c) c->FocusEnter();
  });
}

TControl* TForm::NextTabStop(const TControl* from, bool forward) const {
  std::vector<TControl*> stops;
  for (const auto& c : controls_)
    if (c->TabStop() && c->Visible() && c->Enabled()) stops.push_back(c.get());
  if (stops.empty()) return nullptr;
  std::stable_sort(stops.begin(), stops.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
  const auto at = std::find(stops.begin(), stops.end(), from);
  if (at == stops.end()) return forward ? stops.front() : stops.back();
  const std::size_t i = static_cast<std::size_t>(at - stops.begin()), n = stops.size();
  // Adding n before subtracting keeps the unsigned index from wrapping below zero: with 3 stops,
  // going back from index 0 gives (0 + 3 - 1) % 3 = 2.
  return stops[forward ? (i + 1) % n : (i + n - 1) % n];
}

void TForm::AccessibleChanged(TControl& c, int item, TAccessibleChange what) {
  if (host_) host_->AccessibleChanged(*this, c, item, what);
}

void TForm::TimerChanged(TTimer& t) {
  if (host_) host_->TimerChanged(t);
}

void TForm::TimerFired(TTimer& t) {
  Guard([&] {
    // Enabled is checked again here, so a tick that arrives after the timer was turned off does
    // nothing.
    if (t.Enabled() && t.OnTimer) t.OnTimer(&t);
  });
}

std::chrono::steady_clock::time_point TForm::Now() const {
  return host_ ? host_->Now() : std::chrono::steady_clock::now();
}

// A handler that fails keeps the window open: nothing may be lost on its account.
bool TForm::CloseQuery() {
  bool canClose = true;
  try {
    if (OnCloseQuery) OnCloseQuery(this, canClose);
  } catch (const std::exception& e) {
    HandleException(e);
    // Overrides whatever the handler had put in canClose before it threw, which is why Guard alone
    // would not do.
    canClose = false;
  }
  return canClose;
}

void TForm::DropFiles(const std::vector<std::string>& files) {
  Guard([&] {
    if (OnDropFiles) OnDropFiles(this, files);
  });
}

void TForm::Close() {
  if (host_) host_->Close(*this);
}

void TForm::PaintCycle(TRect area) {
  area = area.Intersect(surface_.Bounds());
  if (area.Empty()) return;
  canvas_.SetClip(area);
  canvas_.Brush = {color_, gfx::bsSolid};
  canvas_.FillRect(area);
  Guard([&] {
    if (OnPaint) OnPaint(this);
  });
  // OnPaint draws within the area only; the full clip is restored so that drawing on the canvas
  // between cycles is not cut to the last area.
  canvas_.SetClip(surface_.Bounds());
  for (const auto& c : controls_) {
    auto* g = dynamic_cast<TGraphicControl*>(c.get());
    if (!g || !g->Visible() || g->BoundsRect().Intersect(area).Empty()) continue;
    g->ClipTo(area);
    // Guarded one by one, so a control that fails to paint does not stop those after it.
    Guard([&] { g->Paint(); });
    g->ClipTo(surface_.Bounds());
  }
}

void TForm::Invalidate(TRect area) {
  area = area.Intersect(surface_.Bounds());
  if (area.Empty()) return;
  invalid_ = invalid_.Unite(area);
  if (host_) host_->Invalidated(*this, area);
}

TRect TForm::TakeInvalid() {
  const TRect r = invalid_;
  // PaintPending clears this before painting starts, so an Invalidate made during the cycle is
  // kept for the next one.
  invalid_ = {};
  return r;
}

void TForm::ShowMessage(const text::Message& text) {
  EndDrag();
  if (host_) host_->ShowMessage(*this, text);
}

void TForm::HandleException(const std::exception& e) {
  const auto* marked = dynamic_cast<const text::MessageError*>(&e);
  ShowMessage(marked ? marked->Text() : text::Message::Verbatim(e.what()));
}

void TForm::CursorChanged(TControl* c) {
  // A change on a control the mouse is not over waits in that control until OnHoverChanged shows
  // it.
  if (c == router_.Hover()) ShowCursorOf(router_.Hover());
}

void TForm::ShowCursorOf(TGraphicControl* c) {
  if (host_) host_->CursorChanged(*this, c ? c->Cursor() : crArrow);
}

}  // namespace tk
