// The real window as Qt's accessibility shows it to screen readers, and Tab,
// arrows and Space through its graphic controls, leaving the form's pixels as
// they were until something is picked.
#include <QAccessible>
#include <QKeyEvent>
#include <QPushButton>
#include <vector>

#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

// Children are looked up by their accessible name at each call, so a check reads the state as it
// is at that moment. The tests drive the form by key events, mouse helpers or accessible actions,
// then compare what Qt reports with the form's own state.
class Accessibility : public ShownForm {
 protected:
  QAccessibleInterface* WindowInterface() { return QAccessible::queryAccessibleInterface(&Window()); }
  // The child of the window named `name`, or nullptr.
  QAccessibleInterface* Child(const QString& name) {
    QAccessibleInterface* w = WindowInterface();
    for (int i = 0; i < w->childCount(); ++i)
      if (w->child(i)->text(QAccessible::Name) == name) return w->child(i);
    return nullptr;
  }
  // A key pressed and released on the focused widget, as Qt delivers it.
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The target is chosen once, before the press, so the release goes to the same widget even
    // when the press moves the focus, as Tab does. With no widget focused the window itself gets
    // the key.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &Window();
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(target, &release);
    ProcessEvents();
  }
  // Reads the form's own surface row by row, not a grab of the window, so two results compare
  // equal only when every client pixel does.
  std::vector<gfx::TColor> Pixels() {
    std::vector<gfx::TColor> p;
    for (int y = 0; y < form.ClientHeight(); ++y)
      for (int x = 0; x < form.ClientWidth(); ++x) p.push_back(form.Surface().PixelAt(x, y));
    return p;
  }
  // Accessible rectangles are in screen coordinates: the corner is mapped from the window's client
  // area and the size stays.
  QRect OnScreen(QRect r) { return {Window().mapToGlobal(r.topLeft()), r.size()}; }
};

TEST_F(Accessibility, TheWindowsChildrenInTheFormsOrder) {
  QAccessibleInterface* w = WindowInterface();
  ASSERT_NE(w, nullptr);
  // The client area, below the menu bar in the window.
  EXPECT_EQ(w->role(), QAccessible::Client);
  ASSERT_NE(w->parent(), nullptr);
  EXPECT_EQ(w->parent()->role(), QAccessible::Window);
  EXPECT_EQ(w->parent()->text(QAccessible::Name), "freehand drawing");
  ASSERT_EQ(w->parent()->childCount(), 2);
  EXPECT_EQ(w->parent()->child(0)->role(), QAccessible::MenuBar);
  EXPECT_EQ(w->parent()->child(1), w);
  // The board, two labels, three buttons, 64 colours and five widths make 75 children: colours
  // take indexes 6 to 69, widths 70 to 74.
  ASSERT_EQ(w->childCount(), 1 + 2 + 3 + 64 + 5);
  // Colours lie in rows of 16 cells, 15 pixels each way. Colour 57 is 3 * 16 + 9, so row 3, column
  // 9, with its corner at 404 + 135 = 539 and 28 + 45 = 73.
  const struct {
    int index;
    QAccessible::Role role;
    const char* name;
    QRect bounds;  // form client pixels; empty: not checked
  } table[] = {
      {0, QAccessible::Graphic, "drawing board", {16, 104, 800, 500}},
      {1, QAccessible::StaticText, "pencolor", {}},
      {2, QAccessible::StaticText, "pen width", {}},
      {3, QAccessible::Button, "clear", {24, 8, 81, 25}},
      {4, QAccessible::Button, "backspace", {24, 40, 81, 25}},
      {5, QAccessible::Button, "repaint", {24, 72, 81, 25}},
      {6, QAccessible::Button, "black", {404, 28, 15, 15}},
      {6 + 57, QAccessible::Button, "light sky blue", {404 + 9 * 15, 28 + 3 * 15, 15, 15}},
      {6 + 63, QAccessible::Button, "white", {404 + 15 * 15, 28 + 3 * 15, 15, 15}},
      {70, QAccessible::RadioButton, "pen width 1", {136, 40, 50, 40}},
      {74, QAccessible::RadioButton, "pen width 5", {336, 40, 50, 40}},
  };
  for (const auto& t : table) {
    SCOPED_TRACE(t.name);
    QAccessibleInterface* c = w->child(t.index);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->role(), t.role);
    EXPECT_EQ(c->text(QAccessible::Name), t.name);
    if (!t.bounds.isEmpty()) {
      EXPECT_EQ(c->rect(), OnScreen(t.bounds));
    }
    EXPECT_EQ(c->parent(), w);
    EXPECT_EQ(w->indexOfChild(c), t.index);
    EXPECT_EQ(w->child(t.index), c);  // the same interface each time
  }
  EXPECT_EQ(w->child(0)->text(QAccessible::Description), "no strokes");
  // The point is (261, 60), the middle of the third width button, which starts at 136 + 2 * 50 =
  // 236. The 1 x 1 rectangle only carries the point through the mapping to the screen.
  EXPECT_EQ(w->childAt(OnScreen({136 + 2 * 50 + 25, 60, 1, 1}).x(), OnScreen({136 + 2 * 50 + 25, 60, 1, 1}).y()),
            Child("pen width 3"));
}

TEST_F(Accessibility, CheckedStatesFollowWhatIsPicked) {
  const auto checked = [this](const char* name) {
    const QAccessible::State s = Child(name)->state();
    EXPECT_TRUE(s.checkable) << name;
    return static_cast<bool>(s.checked);
  };
  // A new form starts with width 2 and black picked; the later checks build on that.
  EXPECT_TRUE(checked("pen width 2"));
  EXPECT_FALSE(checked("pen width 3"));
  EXPECT_TRUE(checked("black"));
  Move({136 + 2 * 50 + 25, 60}, Qt::NoButton);  // a click on width 3: the mouse's press path
  Press({136 + 2 * 50 + 25, 60});
  Release({136 + 2 * 50 + 25, 60});
  EXPECT_FALSE(checked("pen width 2"));
  EXPECT_TRUE(checked("pen width 3"));
}

TEST_F(Accessibility, APressActionWorksAButtonAsAClickDoes) {
  QAccessibleInterface* width4 = Child("pen width 4");
  ASSERT_NE(width4->actionInterface(), nullptr);
  EXPECT_EQ(width4->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  // The board has an action interface too, but an empty list of actions.
  EXPECT_EQ(Child("drawing board")->actionInterface()->actionNames(), QStringList{});
  // No events are processed before the checks below, so the action must have taken effect by the
  // time it returns.
  width4->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(form.Board().PenWidth(), 4);
  EXPECT_EQ(form.Surface().PixelAt(136 + 3 * 50 + 3, 43), 0xF0F0F0u);  // its face shows it down
  Child("dark red")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Colours hold red in the lowest byte: 0x000070 is a dark red, and 0x700000 a dark blue.
  EXPECT_EQ(form.Board().PenColor(), 0x000070u);
}

TEST_F(Accessibility, TabReachesTheWidthsAndColoursWithoutChangingAPixel) {
  Window().activateWindow();
  Window().Buttons()[2]->setFocus();  // "repaint"
  ProcessEvents();
  ASSERT_EQ(QApplication::focusWidget(), Window().Buttons()[2]);
  // Repaints still queued by the focus change are handled before the snapshot, or they could pass
  // for a change made by the keys.
  ProcessEvents();
  const std::vector<gfx::TColor> before = Pixels();

  Key(Qt::Key_Tab);
  // The graphic controls are no widgets of their own: Qt's focus rests on the window while the
  // form keeps track of which control has it.
  EXPECT_EQ(QApplication::focusWidget(), &Window());
  EXPECT_EQ(form.FocusedControl(), form.QelArrayBtn1);
  // Tab enters the group at the width that is picked, not at the first one.
  EXPECT_TRUE(Child("pen width 2")->state().focused);
  EXPECT_EQ(WindowInterface()->focusChild(), Child("pen width 2"));
  Key(Qt::Key_Right);
  EXPECT_FALSE(Child("pen width 2")->state().focused);
  EXPECT_TRUE(Child("pen width 3")->state().focused);
  Key(Qt::Key_Tab);
  EXPECT_EQ(form.FocusedControl(), form.qel7ColorPicker1);
  EXPECT_TRUE(Child("black")->state().focused);
  Key(Qt::Key_Down);
  EXPECT_TRUE(Child("navy")->state().focused);
  // Lets pending repaints reach the surface first; the comparison has to come before Space, which
  // does change pixels.
  ProcessEvents();
  EXPECT_TRUE(Pixels() == before) << "focus moves changed the form's pixels";

  Key(Qt::Key_Space);  // picks navy: the width samples turn navy
  EXPECT_EQ(form.Board().PenColor(), 0x700000u);
  Key(Qt::Key_Backtab);
  Key(Qt::Key_Return);  // pen width 3, where the focus was left
  EXPECT_EQ(form.Board().PenWidth(), 3);
  Key(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Window().Buttons()[2]);
  // Leaving the graphic controls for a real button must also clear the form's own focus, or two
  // controls would be reported as focused.
  EXPECT_EQ(form.FocusedControl(), nullptr);
  EXPECT_FALSE(Child("pen width 3")->state().focused);
  Key(Qt::Key_Tab, Qt::ShiftModifier);  // Shift+Tab as some keyboards send it
  EXPECT_EQ(QApplication::focusWidget(), Window().Buttons()[1]);
}

TEST_F(Accessibility, DrawingOnTheBoardLeavesTheFocusWhereItIs) {
  Window().activateWindow();
  Window().Buttons()[0]->setFocus();
  ProcessEvents();
  // The board's corner is at (16, 104), so the stroke starts 40 pixels inside it and runs 20 to
  // the right.
  Press({16 + 40, 104 + 40});
  Move({16 + 60, 104 + 40});
  Release({16 + 60, 104 + 40});
  ProcessEvents();
  EXPECT_EQ(QApplication::focusWidget(), Window().Buttons()[0]);
  EXPECT_EQ(Child("drawing board")->text(QAccessible::Description), "1 stroke");
}

}  // namespace
}  // namespace shell_test
