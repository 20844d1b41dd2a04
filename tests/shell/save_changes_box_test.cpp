// The "save changes?" box answers from the keyboard: Alt and the underlined
// letter of a button work it, and no two buttons share a letter.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <set>

#include "shell/file_dialogs.h"
#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

using shell::SaveChangesAnswer;

// Runs `inspect` on the box once it is up; closes it if it is still open a
// second later (a mnemonic clicks its button after a short animation), so that
// a failing case cannot hang. `closedByHand` tells whether it had to.
SaveChangesAnswer AskWhile(const std::function<void(QMessageBox&)>& inspect, bool& closedByHand) {
  closedByHand = false;
  QTimer::singleShot(0, [&] {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    box->activateWindow();  // no window manager here to do it
    QCoreApplication::processEvents();
    inspect(*box);
    QTimer::singleShot(1000, [&closedByHand, box] {
      if (box == nullptr || !box->isVisible()) return;
      closedByHand = true;
      box->reject();
    });
  });
  return shell::AskSaveChanges(nullptr, "house.freehand");
}

TEST(SaveChangesBox, EveryButtonHasALetterOfItsOwn) {
  Host();
  std::vector<QString> texts;
  bool closedByHand = false;
  AskWhile([&](QMessageBox& box) {
    for (QAbstractButton* b : box.buttons()) texts.push_back(b->text());
  }, closedByHand);
  ASSERT_EQ(texts.size(), 3u);
  std::set<int> letters;
  for (const QString& t : texts) {
    const QKeySequence m = QKeySequence::mnemonic(t);
    ASSERT_FALSE(m.isEmpty()) << t.toStdString() << " has no mnemonic";
    EXPECT_TRUE(letters.insert(m[0].toCombined()).second) << t.toStdString() << " shares its letter";
  }
}

TEST(SaveChangesBox, AltAndTheLetterAnswers) {
  Host();
  const struct {
    Qt::Key key;
    const char* text;
    SaveChangesAnswer answer;
  } kCases[] = {
      {Qt::Key_S, "s", SaveChangesAnswer::kSave},
      {Qt::Key_D, "d", SaveChangesAnswer::kDiscard},
      {Qt::Key_C, "c", SaveChangesAnswer::kCancel},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    bool closedByHand = false;
    const SaveChangesAnswer got = AskWhile([&](QMessageBox& box) {
      QKeyEvent press(QEvent::KeyPress, c.key, Qt::AltModifier, QString::fromLatin1(c.text));
      QCoreApplication::sendEvent(&box, &press);
      QKeyEvent release(QEvent::KeyRelease, c.key, Qt::AltModifier, QString::fromLatin1(c.text));
      QCoreApplication::sendEvent(&box, &release);
    }, closedByHand);
    EXPECT_FALSE(closedByHand) << "Alt+" << c.text << " left the box open";
    EXPECT_EQ(got, c.answer);
  }
}

}  // namespace
}  // namespace shell_test
