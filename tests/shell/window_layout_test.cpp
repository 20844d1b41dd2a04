/*
 * Pins down the geometry, captions, fonts and colours of the main window as the ShownForm fixture
 * sets it up. Window() gives the client widget with the buttons and labels, while the menu bar,
 * title and size limits are read from the separate top-level window around it. Expected colours
 * that depend on the desktop are taken from the palette at run time, and the last test compares
 * one with a pixel of the form's surface.
 */
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

using WindowLayout = ShownForm;

// The client keeps its size below the menu bar; the window grows by the bar's height.
TEST_F(WindowLayout, FixedClientSizeBelowTheMenuBarCaptionAndNoMaximiseButton) {
  shell::FormWindow& client = Window();
  EXPECT_EQ(client.size(), QSize(828, 617));
  QWidget& w = *client.window();
  ASSERT_NE(&w, &client);
  const QMenuBar* bar = w.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  const int barHeight = bar->height();
  EXPECT_GT(barHeight, 0);
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 828, barHeight));
  EXPECT_EQ(client.geometry(), QRect(0, barHeight, 828, 617));
  EXPECT_EQ(w.size(), QSize(828, 617 + barHeight));
  // Equal minimum and maximum sizes are what stop the user from resizing the window.
  EXPECT_EQ(w.minimumSize(), w.size());
  EXPECT_EQ(w.maximumSize(), w.size());
  QStringList titles;
  for (const QAction* a : bar->actions()) titles << a->text();
  EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Pen", "&Help"}));
  EXPECT_EQ(w.windowTitle(), "freehand drawing");
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(WindowLayout, NativeButtonsInTabOrderWithBoldColouredFonts) {
  const QColor windowText = QApplication::palette().color(QPalette::WindowText);
  const struct {
    const char* caption;
    QRect bounds;
    QColor text;
  } expected[] = {
      {"clear", {24, 8, 81, 25}, QColor(255, 0, 0)},
      {"backspace", {24, 40, 81, 25}, windowText},
      {"repaint", {24, 72, 81, 25}, QColor(0, 128, 0)},
  };
  const auto& buttons = Window().Buttons();
  // An assertion rather than an expectation, because the loop uses the button index on expected[],
  // which has three rows.
  ASSERT_EQ(buttons.size(), 3u);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(expected[i].caption);
    const QPushButton& b = *buttons[i];
    EXPECT_EQ(b.text(), expected[i].caption);
    EXPECT_EQ(b.geometry(), expected[i].bounds);
    EXPECT_TRUE(b.font().bold());
    EXPECT_EQ(b.font().pixelSize(), 13);
    EXPECT_EQ(b.palette().color(QPalette::ButtonText), expected[i].text);
    EXPECT_EQ(b.focusPolicy(), Qt::StrongFocus);
    if (i > 0) {
      // Tab order is checked between direct neighbours, so a focusable or plain widget slipped in
      // between two buttons fails here too.
      EXPECT_EQ(buttons[i - 1]->nextInFocusChain(), &b);
    }
  }
}

TEST_F(WindowLayout, NativeLabelsAtTheirPlaces) {
  const struct {
    const char* name;
    const char* caption;
    QPoint at;
  } expected[] = {{"Label1", "pencolor ", {400, 8}}, {"Label2", "pen width", {136, 16}}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    const auto* label = Window().findChild<QLabel*>(e.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), e.caption);
    EXPECT_EQ(label->pos(), e.at);
    EXPECT_EQ(label->font().pixelSize(), 11);
    EXPECT_FALSE(label->font().bold());
  }
}

TEST_F(WindowLayout, WindowColourComesFromTheDesktopPalette) {
  const QColor face = Window().palette().color(QPalette::Button);
  // A TColor keeps red in the lowest byte and blue in the third: red 0x11, green 0x22, blue 0x33
  // gives 0x332211.
  const gfx::TColor expected = face.red() | (face.green() << 8) | (face.blue() << 16);
  EXPECT_EQ(form.Surface().PixelAt(2, 200), expected);  // left of the frame
}

}  // namespace
}  // namespace shell_test
