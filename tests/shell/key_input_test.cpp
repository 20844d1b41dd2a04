// Keys in the real window: the focused button keeps Space, the form gets the
// rest; closing asks the form; the caption reaches the title bar.
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <tuple>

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
  // A combination typed as a keyboard sends it: the modifier's own press,
  // then the key's, each after its shortcut check, then both releases.
  void Combination(int modifier, Qt::KeyboardModifier mod, int key) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &Window();
    for (const auto& [type, k, m] : {std::tuple{QEvent::ShortcutOverride, modifier, mod},
                                     {QEvent::KeyPress, modifier, mod},
                                     {QEvent::ShortcutOverride, key, mod},
                                     {QEvent::KeyPress, key, mod},
                                     {QEvent::KeyRelease, key, mod},
                                     {QEvent::KeyRelease, modifier, Qt::NoModifier}}) {
      QKeyEvent e(type, k, m);
      QApplication::sendEvent(target, &e);
    }
    ProcessEvents();
  }
  // A press and release of `b` on `target` at its pixel `at`.
  void Click(QWidget& target, QPoint at, Qt::MouseButton b) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), target.mapToGlobal(QPointF(at)), b, b, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), target.mapToGlobal(QPointF(at)), b, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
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
// a combination, whose modifier stops it and whose key then does nothing,
// and a press of any button anywhere, which opens no menu. The whole
// drawing shows; the record, the pen and the title stay as they were.
TEST_F(KeysOnAShownForm, DuringPlaybackEveryKeyAndAMenuBarPressOnlyStopIt) {
  Window().activateWindow();
  QPushButton* clear = Window().Buttons()[0];
  QMenuBar* bar = Window().window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  int asked = 0;
  window::DesktopServices services;
  services.askSaveChanges = [&](const std::string&) {
    ++asked;
    return window::SaveAnswer::kDiscard;
  };
  form.Files().SetServices(services);
  const std::string title = Window().window()->windowTitle().toStdString();
  const auto playing = [&] {
    return form.PaintBox1->AccessibleDescription().English().find("playing") != std::string::npos;
  };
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
      {"a press on the menu bar",  // right of the last title
       [&] { Click(*bar, {bar->width() - 5, bar->height() / 2}, Qt::LeftButton); }},
      {"Ctrl, then Z", [&] { Combination(Qt::Key_Control, Qt::ControlModifier, Qt::Key_Z); }},
      {"Ctrl, then N", [&] { Combination(Qt::Key_Control, Qt::ControlModifier, Qt::Key_N); }},
      {"Ctrl, then 3", [&] { Combination(Qt::Key_Control, Qt::ControlModifier, Qt::Key_3); }},
      {"Alt, then F", [&] { Combination(Qt::Key_Alt, Qt::AltModifier, Qt::Key_F); }},
      {"the back button on the board", [&] { Click(Window(), {16 + 300, 104 + 300}, Qt::BackButton); }},
      {"the forward button on the width row", [&] { Click(Window(), {136 + 125, 60}, Qt::ForwardButton); }},
      {"the back button on clear", [&] { Click(*clear, {10, 10}, Qt::BackButton); }},
      {"the forward button on the menu bar",
       [&] { Click(*bar, {bar->width() - 5, bar->height() / 2}, Qt::ForwardButton); }},
      {"the middle button on the width row", [&] { Click(Window(), {136 + 125, 60}, Qt::MiddleButton); }},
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
    EXPECT_EQ(form.Board().PenWidth(), 2);
    EXPECT_EQ(asked, 0) << "a question came";
    EXPECT_EQ(Window().window()->windowTitle().toStdString(), title);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
  }
  Key(Qt::Key_Space);  // stopped: the focused button works again
  EXPECT_EQ(BoardPixel(50, 40), 0xE0FFFFu);
  Combination(Qt::Key_Control, Qt::ControlModifier, Qt::Key_3);  // and so does a new combination
  EXPECT_EQ(form.Board().PenWidth(), 3);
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
  form.SetCaption(text::Message(FH_TR("form", "%1 - freehand drawing")).Arg("x"));
  EXPECT_EQ(Window().window()->windowTitle(), "x - freehand drawing");
}

}  // namespace
}  // namespace shell_test
