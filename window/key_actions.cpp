#include "window/key_actions.h"

#include <iterator>
#include <utility>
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

// Indexed by KeyAction.
constexpr text::Marked kDoes[] = {
    FH_TR("window", "save the drawing"),
    FH_TR("window", "save the drawing under a new name"),
    FH_TR("window", "open a drawing"),
    FH_TR("window", "new drawing"),
    FH_TR("window", "quit"),
    FH_TR("window", "take back the last stroke (\"backspace\")"),
    FH_TR("window", "bring back the stroke taken back last"),
    FH_TR("window", "repaint the board (\"repaint\")"),
    FH_TR("window", "play the drawing back stroke by stroke; again: stop"),
    FH_TR("window", "stop playing back"),
    FH_TR("window", "export as .png, .svg or .pdf"),
    FH_TR("window", "copy the board's image"),
    FH_TR("window", "print the board"),
    FH_TR("window", "pen width 1"),
    FH_TR("window", "pen width 2"),
    FH_TR("window", "pen width 3"),
    FH_TR("window", "pen width 4"),
    FH_TR("window", "pen width 5"),
    FH_TR("window", "this list"),
};
static_assert(std::size(kDoes) == static_cast<std::size_t>(KeyAction::kKeys) + 1);

}  // namespace

std::optional<KeyAction> ActionOfKey(tk::TKey key, tk::TShiftState shift) {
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
  std::vector<text::Message> lines;
  for (std::size_t a = 0; a < std::size(kDoes); ++a) {
    text::Message keys;
    for (const Binding& b : kBindings) {
      if (static_cast<std::size_t>(b.action) != a) continue;
      //: Two keys that do the same in the key list: "Ctrl+Z, Backspace".
      const text::Marked both = FH_TR("window", "%1, %2");
      keys = keys.Empty() ? text::Message::Key(b.name)
                          : text::Message(both).Arg(std::move(keys)).Arg(text::Message::Key(b.name));
    }
    lines.push_back(text::Message(FH_TR("window", "%1: %2")).Arg(std::move(keys)).Arg(kDoes[a]));
  }
  lines.emplace_back();  // each line ends in a line break
  return text::Message::Lines(std::move(lines));
}

}  // namespace window
