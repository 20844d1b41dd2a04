// The recovery, overwrite and read-only questions: only a button's click (or its Alt
// letter) chooses; Escape and closing the box choose nothing, which never
// throws work away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>

#include "shell/file_dialogs.h"
#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

using shell::OverwriteAnswer;
using shell::RecoverAnswer;

// How the box is ended: a key with its modifiers, or the window's close.
struct End {
  const char* name;
  Qt::Key key;  // Qt::Key_unknown: closed as the window manager's close button does
  Qt::KeyboardModifiers modifiers;
  const char* text;
};

const End kAltR{"Alt+R", Qt::Key_R, Qt::AltModifier, "r"};
const End kAltD{"Alt+D", Qt::Key_D, Qt::AltModifier, "d"};
const End kAltO{"Alt+O", Qt::Key_O, Qt::AltModifier, "o"};
const End kAltA{"Alt+A", Qt::Key_A, Qt::AltModifier, "a"};
const End kAltC{"Alt+C", Qt::Key_C, Qt::AltModifier, "c"};
const End kEscape{"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b"};
const End kReturn{"Return", Qt::Key_Return, Qt::NoModifier, "\r"};
const End kClose{"close", Qt::Key_unknown, Qt::NoModifier, ""};

// Runs `ask` and ends the box it shows with `end`; `stuck` tells whether the
// box was still open a second later and had to be rejected by hand.
template <class Answer>
Answer AskAndEnd(const std::function<Answer()>& ask, const End& end, bool& stuck) {
  stuck = false;
  QTimer::singleShot(0, [&] {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    box->activateWindow();  // no window manager here to do it
    QCoreApplication::processEvents();
    if (end.key == Qt::Key_unknown) {
      box->close();
    } else {
      QKeyEvent press(QEvent::KeyPress, end.key, end.modifiers, QString::fromLatin1(end.text));
      QCoreApplication::sendEvent(box, &press);
      QKeyEvent release(QEvent::KeyRelease, end.key, end.modifiers, QString::fromLatin1(end.text));
      QCoreApplication::sendEvent(box, &release);
    }
    QTimer::singleShot(1000, [&stuck, box] {
      if (box == nullptr || !box->isVisible()) return;
      stuck = true;
      box->reject();
    });
  });
  return ask();
}

TEST(QuestionBoxes, OnlyDiscardDiscardsAnOfferedDrawing) {
  Host();
  const struct {
    End end;
    RecoverAnswer answer;
  } kCases[] = {{kAltR, RecoverAnswer::kRecover}, {kReturn, RecoverAnswer::kRecover},
                {kAltD, RecoverAnswer::kDiscard}, {kEscape, RecoverAnswer::kNone},
                {kClose, RecoverAnswer::kNone}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.end.name);
    bool stuck = false;
    const RecoverAnswer got =
        AskAndEnd<RecoverAnswer>([] { return shell::AskRecover(nullptr, "/home/a/house.freehand"); }, c.end, stuck);
    EXPECT_FALSE(stuck) << c.end.name << " left the box open";
    EXPECT_EQ(got, c.answer);
  }
}

TEST(QuestionBoxes, OnlyOverwriteWritesOverAnotherProgramsFile) {
  Host();
  const struct {
    End end;
    OverwriteAnswer answer;
  } kCases[] = {{kAltO, OverwriteAnswer::kOverwrite}, {kAltA, OverwriteAnswer::kSaveAs},
                {kAltC, OverwriteAnswer::kCancel},    {kReturn, OverwriteAnswer::kCancel},
                {kEscape, OverwriteAnswer::kCancel},  {kClose, OverwriteAnswer::kCancel}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.end.name);
    bool stuck = false;
    QString text;
    const OverwriteAnswer got = AskAndEnd<OverwriteAnswer>(
        [&] {
          QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) text = box->text();
          });
          return shell::AskOverwrite(nullptr, "house.freehand");
        },
        c.end, stuck);
    EXPECT_FALSE(stuck) << c.end.name << " left the box open";
    EXPECT_EQ(got, c.answer);
    EXPECT_EQ(text.toStdString(), "house.freehand was changed by another program since it was opened. Overwrite it?");
  }
}

// The box about a read-only file or folder: only Save As… (its default, or
// Alt+A) saves elsewhere; every other end saves nothing.
TEST(QuestionBoxes, OnlySaveAsLeadsAwayFromAProtectedFile) {
  Host();
  const struct {
    End end;
    bool saveAs;
  } kCases[] = {{kAltA, true}, {kReturn, true}, {kAltC, false}, {kEscape, false}, {kClose, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.end.name);
    bool stuck = false;
    const bool got = AskAndEnd<bool>(
        [] {
          return shell::AskSaveElsewhere(nullptr, text::Message(FH_TR("window", "not saved: %1: %2."))
                                                      .Arg("/a/b.freehand")
                                                      .Arg(FH_TR("window", "the file is read-only")));
        },
        c.end, stuck);
    EXPECT_FALSE(stuck) << c.end.name << " left the box open";
    EXPECT_EQ(got, c.saveAs);
  }
}

}  // namespace
}  // namespace shell_test
