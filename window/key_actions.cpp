/*
 * Turns key presses into window actions and names those keys for menus and the key list, with one
 * table of bindings behind it all. ActionOfKey searches the table by key and modifiers, ShortCutOf
 * searches it by action, and KeyList groups its rows by action and pairs them with the texts in
 * kDoes. The tables are constant, so the functions can be called in any order.
 */
#include "window/key_actions.h"

#include <iterator>
#include <vector>

namespace window {

namespace {

struct Binding {
  tk::TKey key;
  tk::TShiftState shift;
  KeyAction action;
  const char* name;
};

constexpr tk::TShiftState kCtrl = tk::ssCtrl, kCtrlShift = tk::ssCtrl | tk::ssShift;

// Row order matters where an action has two keys: ShortCutOf returns the upper one, so kRedo gives
// "Ctrl+Shift+Z", and KeyList shows both in this order.
constexpr Binding kBindings[] = {
    {'S', kCtrl, KeyAction::kSave, "Ctrl+S"},
    {'S', kCtrlShift, KeyAction::kSaveAs, "Ctrl+Shift+S"},
    {'O', kCtrl, KeyAction::kOpen, "Ctrl+O"},
    {'N', kCtrl, KeyAction::kNew, "Ctrl+N"},
    {'Q', kCtrl, KeyAction::kQuit, "Ctrl+Q"},
    {'Z', kCtrl, KeyAction::kBackspace, "Ctrl+Z"},
    {tk::VK_BACK, 0, KeyAction::kBackspace, "Backspace"},
    {'Z', kCtrlShift, KeyAction::kRedo, "Ctrl+Shift+Z"},
    {'Y', kCtrl, KeyAction::kRedo, "Ctrl+Y"},
    {tk::VK_F5, 0, KeyAction::kRepaint, "F5"},
    {tk::VK_F6, 0, KeyAction::kPlayBack, "F6"},
    {tk::VK_ESCAPE, 0, KeyAction::kStopPlayBack, "Escape"},
    {'E', kCtrl, KeyAction::kExport, "Ctrl+E"},
    {'C', kCtrl, KeyAction::kCopy, "Ctrl+C"},
    {'P', kCtrl, KeyAction::kPrint, "Ctrl+P"},
    {'1', kCtrl, KeyAction::kWidth1, "Ctrl+1"},
    {'2', kCtrl, KeyAction::kWidth2, "Ctrl+2"},
    {'3', kCtrl, KeyAction::kWidth3, "Ctrl+3"},
    {'4', kCtrl, KeyAction::kWidth4, "Ctrl+4"},
    {'5', kCtrl, KeyAction::kWidth5, "Ctrl+5"},
    {tk::VK_F1, 0, KeyAction::kKeys, "F1"},
};

// Indexed by KeyAction. Context "keys": the key list.
constexpr text::Marked kDoes[] = {
    FH_TR("keys", "save the drawing"),
    FH_TR("keys", "save the drawing under a new name"),
    FH_TR("keys", "open a drawing"),
    FH_TR("keys", "new drawing"),
    FH_TR("keys", "quit"),
    FH_TR("keys", "take back the last stroke (\"backspace\")"),
    FH_TR("keys", "bring back the stroke taken back last"),
    FH_TR("keys", "repaint the board (\"repaint\")"),
    FH_TR("keys", "play the drawing back stroke by stroke; again: stop"),
    FH_TR("keys", "stop playing back"),
    FH_TR("keys", "export as .png, .svg or .pdf"),
    FH_TR("keys", "copy the board's image"),
    FH_TR("keys", "print the board"),
    FH_TR("keys", "pen width 1"),
    FH_TR("keys", "pen width 2"),
    FH_TR("keys", "pen width 3"),
    FH_TR("keys", "pen width 4"),
    FH_TR("keys", "pen width 5"),
    FH_TR("keys", "this list"),
};
// Catches an action added without its text, as long as kKeys stays the last enumerator; swapped
// texts would still compile.
static_assert(std::size(kDoes) == static_cast<std::size_t>(KeyAction::kKeys) + 1);

}  // namespace

std::optional<KeyAction> ActionOfKey(tk::TKey key, tk::TShiftState shift) {
  // Bits other than these three are dropped, then the rest must match exactly: Ctrl+Alt+S finds no
  // row, although Ctrl+S has one.
  shift &= tk::ssShift | tk::ssCtrl | tk::ssAlt;
  for (const Binding& b : kBindings)
    if (b.key == key && b.shift == shift) return b.action;
  return std::nullopt;
}

std::string ShortCutOf(KeyAction action) {
  for (const Binding& b : kBindings)
    if (b.action == action) return b.name;
  return {};
}

text::Message KeyList() {
  using text::Message;
  std::vector<Message> lines;
  // Walks the actions rather than the bindings, so two keys of one action share a line: a = 5
  // gathers both kBackspace rows.
  for (std::size_t a = 0; a < std::size(kDoes); ++a) {
    Message keys;
    for (const Binding& b : kBindings) {
      if (static_cast<std::size_t>(b.action) != a) continue;
      // A second key joins the first: "Ctrl+Z, Backspace".
      keys = keys.Empty() ? Message::Key(b.name)
                          : Message(FH_TR("keys", "%1, %2")).Arg(std::move(keys)).Arg(Message::Key(b.name));
    }
    lines.push_back(Message(FH_TR("keys", "%1: %2")).Arg(std::move(keys)).Arg(kDoes[a]));
  }
  lines.emplace_back();  // each line ends in a line break
  return Message::Lines(std::move(lines));
}

}  // namespace window
