#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "text/message.h"
#include "toolkit/component.h"
#include "toolkit/types.h"

namespace tk {

// One entry of a form's main menu: a command, a separator ("-") or, when it
// has items of its own, a submenu. The host reads the properties each time the
// menu holding the item opens, so an item's OnClick as a submenu (run just
// before it opens) may bring its items up to date or rebuild them.
class TMenuItem : public TComponent {
 public:
  // "&Save": the letter after '&' is the mnemonic ("&&" a plain '&'); a verbatim "-" a separator.
  const text::Message& Caption() const { return caption_; }
  void SetCaption(text::Message c) { caption_ = std::move(c); }
  // The key shown beside the caption ("Ctrl+S"); only shown, the form's keys do the work.
  const std::string& ShortCut() const { return shortcut_; }
  void SetShortCut(std::string s) { shortcut_ = std::move(s); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool Checked() const { return checked_; }
  void SetChecked(bool on) { checked_ = on; }
  bool RadioItem() const { return radio_; }  // checked shown as a dot: one of a group
  void SetRadioItem(bool on) { radio_ = on; }
  bool Checkable() const { return checkable_; }  // an on/off item: a check box shown, ticked when Checked
  void SetCheckable(bool on) { checkable_ = on; }
  std::optional<TColor> Swatch() const { return swatch_; }  // a square of this colour beside the caption
  void SetSwatch(TColor c) { swatch_ = c; }
  bool IsLine() const { return caption_.Kind() == text::MessageKind::kVerbatim && caption_.Text() == "-"; }

  TNotifyEvent OnClick;  // a command: chosen; a submenu: about to open
  void Click() {
    if (OnClick) OnClick(this);
  }

  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
  TMenuItem& Add(text::Message caption, std::string shortcut = "", TNotifyEvent onClick = {}) {
    auto item = std::make_unique<TMenuItem>();
    item->SetCaption(std::move(caption));
    item->SetShortCut(std::move(shortcut));
    item->OnClick = std::move(onClick);
    items_.push_back(std::move(item));
    return *items_.back();
  }
  void AddLine() { Add(text::Message::Verbatim("-")); }
  void Clear() { items_.clear(); }  // only while its menu is closed or opening

 private:
  text::Message caption_;
  std::string shortcut_;
  bool enabled_ = true;
  bool checked_ = false;
  bool radio_ = false;
  bool checkable_ = false;
  std::optional<TColor> swatch_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

// A form's menu bar: its items are the menus shown across it. The host shows
// it above the form's client area, which keeps its size and pixels.
class TMainMenu : public TComponent {
 public:
  TMenuItem& Items() { return items_; }
  const TMenuItem& Items() const { return items_; }

 private:
  TMenuItem items_;
};

}  // namespace tk
