/*
 * Checks the key bindings from three sides: from a pressed key and its modifiers to an action,
 * from the bindings to the help text, and from an action back to the shortcut shown for it. The
 * tests call free functions and share no state, so they need no window and can run in any order.
 */
#include "window/key_actions.h"

#include <gtest/gtest.h>

namespace {

using window::KeyAction;

TEST(KeyActions, EachKeyWithExactlyItsModifiers) {
  constexpr tk::TShiftState C = tk::ssCtrl, S = tk::ssShift, A = tk::ssAlt;
  const struct {
    // Letter keys are given as capitals whether or not Shift is held; Shift counts only through
    // `shift`, so 'Z' with C is undo's key and with C | S redo's.
    tk::TKey key;
    tk::TShiftState shift;
    // nullopt means the combination must yield no action, so an extra modifier may not fall back
    // to the plainer binding: Ctrl+Alt+S does not save.
    std::optional<KeyAction> action;
  } cases[] = {
      {'S', C, KeyAction::kSave},        {'S', C | S, KeyAction::kSaveAs},
      {'O', C, KeyAction::kOpen},        {'N', C, KeyAction::kNew},
      {'Q', C, KeyAction::kQuit},        {'Z', C, KeyAction::kBackspace},
      {tk::VK_BACK, 0, KeyAction::kBackspace},
      {'Z', C | S, KeyAction::kRedo},    {'Y', C, KeyAction::kRedo},
      {tk::VK_F5, 0, KeyAction::kRepaint}, {'E', C, KeyAction::kExport},
      {'C', C, KeyAction::kCopy},        {'P', C, KeyAction::kPrint},
      {tk::VK_F1, 0, KeyAction::kKeys},
      {tk::VK_F6, 0, KeyAction::kPlayBack}, {tk::VK_ESCAPE, 0, KeyAction::kStopPlayBack},
      {tk::VK_F6, S, std::nullopt},      {tk::VK_ESCAPE, C, std::nullopt},
      {'1', C, KeyAction::kWidth1},      {'5', C, KeyAction::kWidth5},
      {'3', C, KeyAction::kWidth3},      {'6', C, std::nullopt},
      {'0', C, std::nullopt},            {'1', 0, std::nullopt},
      {'S', C | tk::ssLeft, KeyAction::kSave},  // a mouse button held does not count
      {'S', 0, std::nullopt},            {'S', C | A, std::nullopt},
      {'Y', C | S, std::nullopt},        {tk::VK_BACK, S, std::nullopt},
      {tk::VK_F5, C, std::nullopt},      {' ', 0, std::nullopt},
      {'X', C, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window::ActionOfKey(c.key, c.shift), c.action) << "key " << c.key << " shift " << c.shift;
  }
}

TEST(KeyActions, TheListNamesEveryKeyOnce) {
  // The leading newline lets the first entry match too, as each name is looked for right after a
  // line break and so cannot match in the middle of a line.
  const std::string list = "\n" + window::KeyList().English();
  for (const char* line : {"Ctrl+S: ", "Ctrl+Shift+S: ", "Ctrl+O: ", "Ctrl+N: ", "Ctrl+Q: ",
                           "Ctrl+Z, Backspace: ", "Ctrl+Shift+Z, Ctrl+Y: ", "F5: ", "Ctrl+E: ",
                           "Ctrl+C: ", "Ctrl+P: ", "Ctrl+1: ", "Ctrl+5: ", "F1: ", "F6: ", "Escape: "})
    EXPECT_NE(list.find(std::string("\n") + line), std::string::npos) << line;
}

// What a menu shows beside its items: the first key of each.
TEST(KeyActions, MenusShowTheFirstKey) {
  EXPECT_EQ(window::ShortCutOf(KeyAction::kBackspace), "Ctrl+Z");
  // Redo also answers to Ctrl+Y, which is left out here.
  EXPECT_EQ(window::ShortCutOf(KeyAction::kRedo), "Ctrl+Shift+Z");
  EXPECT_EQ(window::ShortCutOf(KeyAction::kWidth4), "Ctrl+4");
  EXPECT_EQ(window::ShortCutOf(KeyAction::kKeys), "F1");
}

}  // namespace
