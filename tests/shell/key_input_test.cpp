// Keys in the real window: the focused button keeps Space, the form gets the
// rest; closing asks the form; the caption reaches the title bar.
#include <QKeyEvent>
#include <QPushButton>

#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

class KeysOnAShownForm : public ShownForm {
 protected:
  KeysOnAShownForm() {
    Press({16 + 40, 104 + 40});
    Move({16 + 60, 104 + 40});
    Release({16 + 60, 104 + 40});
  }
  // A key pressed and released on the focused widget, as Qt delivers it.
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &Window();
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(target, &release);
    ProcessEvents();
  }
};

TEST_F(KeysOnAShownForm, SpaceWorksTheFocusedButtonOtherKeysReachTheForm) {
  Window().activateWindow();
  Window().Buttons()[2]->setFocus();  // "repaint"
  ProcessEvents();
  ASSERT_EQ(QApplication::focusWidget(), Window().Buttons()[2]);
  form.BitBtn1Click(nullptr);  // "clear"
  Key(Qt::Key_Space);
  EXPECT_EQ(BoardPixel(50, 40), gfx::clBlack);  // repainted by the button
  Key(Qt::Key_Backspace);  // through the button to the form
  EXPECT_EQ(form.Strokes().StrokeCount(), 0);
  EXPECT_EQ(BoardPixel(50, 40), 0xE0FFFFu);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(form.Strokes().StrokeCount(), 1);
  EXPECT_EQ(BoardPixel(50, 40), gfx::clBlack);
  EXPECT_EQ(QApplication::focusWidget(), Window().Buttons()[2]);
}

TEST_F(KeysOnAShownForm, CloseAsksTheFormAndTheTitleFollowsTheCaption) {
  int asked = 0;
  window::DesktopServices s;
  s.askSaveChanges = [&](const std::string&) {
    ++asked;
    return window::SaveAnswer::kCancel;
  };
  form.Files().SetServices(s);
  EXPECT_FALSE(Window().window()->close());  // a stroke never saved: the user cancels
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(Window().isVisible());
  Key(Qt::Key_Q, Qt::ControlModifier);  // the same question
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(Window().isVisible());
  form.SetCaption("x - freehand drawing");
  EXPECT_EQ(Window().window()->windowTitle(), "x - freehand drawing");
}

}  // namespace
}  // namespace shell_test
