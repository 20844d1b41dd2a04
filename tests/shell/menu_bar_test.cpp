// The native menu bar over the main window: built from the form's menu as
// each menu opens, with keys shown, states and swatches, and commands that
// reach the form.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

class MenuBar : public ShownForm {
 protected:
  // Menu `title` of the bar, opened as a click would open it (Qt fills it then).
  QMenu& Open(const QString& title, QWidget* in = nullptr) {
    const QList<QAction*> actions = in ? in->actions() : Window().window()->findChild<QMenuBar*>()->actions();
    for (QAction* a : actions)
      if (a->text() == title && a->menu()) {
        emit a->menu()->aboutToShow();
        return *a->menu();
      }
    throw std::runtime_error("no menu " + title.toStdString());
  }
  static QAction& Action(QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions())
      if (a->text() == text) return *a;
    throw std::runtime_error("no item " + text.toStdString());
  }
};

// Keys appear after a tab, as Qt shows them in the key column, and are not
// Qt shortcuts: the form's key handling stays the only one.
TEST_F(MenuBar, ItemsShowTheirKeysWithoutTakingThem) {
  QMenu& file = Open("&File");
  QStringList texts;
  for (const QAction* a : file.actions()) {
    texts << (a->isSeparator() ? "-" : a->text());
    EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
  }
  EXPECT_EQ(texts, QStringList({"&New\tCtrl+N", "&Open…\tCtrl+O", "Open &Recent", "-", "&Save\tCtrl+S",
                                "Save &As…\tCtrl+Shift+S", "&Export…\tCtrl+E", "Export Ani&mation…",
                                "&Print…\tCtrl+P", "-", "&Quit\tCtrl+Q"}));
  EXPECT_FALSE(Action(file, "Open &Recent").isEnabled()) << "nothing recent yet";
}

// Each opening reads the items afresh: Take Back follows the record.
TEST_F(MenuBar, StatesFollowTheFormAtEachOpening) {
  EXPECT_FALSE(Action(Open("&Edit"), "&Take Back\tCtrl+Z").isEnabled());
  Press({16 + 10, 104 + 10});
  Move({16 + 40, 104 + 10});
  Release({16 + 40, 104 + 10});
  QMenu& edit = Open("&Edit");
  EXPECT_TRUE(Action(edit, "&Take Back\tCtrl+Z").isEnabled());
  EXPECT_FALSE(Action(edit, "&Bring Back\tCtrl+Shift+Z").isEnabled());
  Action(edit, "&Take Back\tCtrl+Z").trigger();
  EXPECT_EQ(form.Strokes().StrokeCount(), 0);
  EXPECT_TRUE(Action(Open("&Edit"), "&Bring Back\tCtrl+Shift+Z").isEnabled());
}

// The widths are one exclusive group with the pressed one checked; choosing
// one presses that button and shows it on the window.
TEST_F(MenuBar, WidthsAreRadioItemsThatPressTheirButton) {
  QMenu& pen = Open("&Pen");
  QAction& width2 = Action(pen, "Width &2\tCtrl+2");
  ASSERT_NE(width2.actionGroup(), nullptr);
  EXPECT_TRUE(width2.actionGroup()->isExclusive());
  EXPECT_TRUE(width2.isChecked());
  EXPECT_EQ(Action(pen, "Width &5\tCtrl+5").actionGroup(), width2.actionGroup());
  Action(pen, "Width &5\tCtrl+5").trigger();
  EXPECT_EQ(form.Board().PenWidth(), 5);
  EXPECT_TRUE(Action(Open("&Pen"), "Width &5\tCtrl+5").isChecked());
  EXPECT_FALSE(Action(Open("&Pen"), "Width &2\tCtrl+2").isChecked());
}

// Each colour shows a swatch of itself; choosing one is a click on its cell.
TEST_F(MenuBar, ColoursCarrySwatchesAndPickTheirCell) {
  QMenu& colour = Open("&Colour", &Open("&Pen"));
  ASSERT_EQ(colour.actions().size(), 64);
  const QImage swatch = Action(colour, "&bright red").icon().pixmap(16, 16).toImage();
  EXPECT_EQ(swatch.pixelColor(8, 8), QColor(255, 0, 0));
  EXPECT_EQ(swatch.pixelColor(0, 0), QColor(64, 64, 64)) << "an edge, so that white shows too";
  EXPECT_TRUE(Action(colour, "&black").isChecked());
  Action(colour, "&bright red").trigger();
  EXPECT_EQ(form.Board().PenColor(), 0x0000FFu);
  EXPECT_EQ(form.qel7ColorPicker1->SelColor(), 0x0000FF);
}

}  // namespace
}  // namespace shell_test
