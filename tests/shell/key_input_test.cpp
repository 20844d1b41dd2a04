// Keys in the real window: the focused button keeps Space, the form gets the
// rest; closing asks the form; the caption reaches the title bar.
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <functional>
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

// While the drawing plays back, every key only stops it, wherever the focus
// is: Space and Return press no focused button, Tab moves no focus; so does
// a press on the menu bar, which opens no menu. The whole drawing shows.
TEST_F(KeysOnAShownForm, DuringPlaybackEveryKeyAndAMenuBarPressOnlyStopIt) {
  Window().activateWindow();
  QPushButton* clear = Window().Buttons()[0];
  const auto playing = [&] { return form.PaintBox1->AccessibleDescription().find("playing") != std::string::npos; };
  const struct {
    const char* what;
    std::function<void()> act;
  } stops[] = {
      {"Space", [&] { Key(Qt::Key_Space); }},
      {"Return", [&] { Key(Qt::Key_Return); }},
      {"Tab", [&] { Key(Qt::Key_Tab); }},
      {"a", [&] { Key(Qt::Key_A); }},
      {"Right", [&] { Key(Qt::Key_Right); }},
      {"Alt+F", [&] { Key(Qt::Key_F, Qt::AltModifier); }},
      {"a press on the menu bar",
       [&] {
         QMenuBar* bar = Window().window()->findChild<QMenuBar*>();
         ASSERT_NE(bar, nullptr);
         const QPoint empty(bar->width() - 5, bar->height() / 2);  // right of the last title
         QMouseEvent press(QEvent::MouseButtonPress, QPointF(empty), bar->mapToGlobal(QPointF(empty)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(bar, &press);
         QMouseEvent release(QEvent::MouseButtonRelease, QPointF(empty), bar->mapToGlobal(QPointF(empty)),
                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
         QApplication::sendEvent(bar, &release);
         ProcessEvents();
         EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
       }},
  };
  for (const auto& s : stops) {
    SCOPED_TRACE(s.what);
    clear->setFocus();
    ProcessEvents();
    ASSERT_TRUE(form.KeyDown(tk::VK_F6, 0));
    ASSERT_TRUE(playing());
    s.act();
    EXPECT_FALSE(playing());
    EXPECT_EQ(form.Strokes().StrokeCount(), 1);
    EXPECT_EQ(BoardPixel(50, 40), gfx::clBlack) << "the whole drawing shows";
    EXPECT_EQ(QApplication::focusWidget(), clear);
  }
  Key(Qt::Key_Space);  // stopped: the focused button works again
  EXPECT_EQ(BoardPixel(50, 40), 0xE0FFFFu);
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
