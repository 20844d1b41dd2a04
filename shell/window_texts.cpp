#include "shell/window_texts.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QRegularExpression>

#include <optional>

#include "shell/translated_text.h"
#include "shell/translation.h"

namespace shell {

namespace {

constexpr char kContext[] = "window";
constexpr char kKeyLine[] = "%1: %2";  // a whole line; a part of that form is a file name's

// Every message window/, stroke/, disk/ and the shell's own plain error
// strings hand up for the user to read (captions and names are marked where
// they are written, and shown by Translated). A part that varies is %1, %2,
// %3; patterns come before the ones they would also fit ("%1: %2" last).
constexpr const char* kWindowTexts[] = {
    // The board's messages (window/drawing_board.cpp).
    QT_TRANSLATE_NOOP("window", "no buffer space"), QT_TRANSLATE_NOOP("window", "buffer full"),
    // The key list (window/key_actions.cpp).
    QT_TRANSLATE_NOOP("window", "save the drawing"), QT_TRANSLATE_NOOP("window", "save the drawing under a new name"),
    QT_TRANSLATE_NOOP("window", "open a drawing"), QT_TRANSLATE_NOOP("window", "new drawing"),
    QT_TRANSLATE_NOOP("window", "quit"), QT_TRANSLATE_NOOP("window", "take back the last stroke (\"backspace\")"),
    QT_TRANSLATE_NOOP("window", "bring back the stroke taken back last"),
    QT_TRANSLATE_NOOP("window", "repaint the board (\"repaint\")"),
    QT_TRANSLATE_NOOP("window", "play the drawing back stroke by stroke; again: stop"),
    QT_TRANSLATE_NOOP("window", "stop playing back"), QT_TRANSLATE_NOOP("window", "export as .png, .svg or .pdf"),
    QT_TRANSLATE_NOOP("window", "copy the board's image"), QT_TRANSLATE_NOOP("window", "print the board"),
    QT_TRANSLATE_NOOP("window", "pen width 1"), QT_TRANSLATE_NOOP("window", "pen width 2"),
    QT_TRANSLATE_NOOP("window", "pen width 3"), QT_TRANSLATE_NOOP("window", "pen width 4"),
    QT_TRANSLATE_NOOP("window", "pen width 5"), QT_TRANSLATE_NOOP("window", "this list"),
    // About (window/form1_menu.cpp).
    QT_TRANSLATE_NOOP("window", "A drawing board that keeps each stroke as a chain of steps."),
    QT_TRANSLATE_NOOP("window", "Free software under the MIT licence."),
    QT_TRANSLATE_NOOP("window", "Documentation: the manual page (man freehand) and the folder"),
    // Files (window/drawing_files.cpp, export_animation.cpp, app/unsaved_work.cpp).
    // A file that may not be replaced, and the question after it.
    QT_TRANSLATE_NOOP("window", "not saved: %1: %2."),
    QT_TRANSLATE_NOOP("window", "Save the drawing under another name?"),
    QT_TRANSLATE_NOOP("window", "not exported: %1: %2."),
    QT_TRANSLATE_NOOP("window", "Export the drawing under another name?"),
    QT_TRANSLATE_NOOP("window", "not saved: %1: %2"), QT_TRANSLATE_NOOP("window", "not exported: %1: %2"),
    QT_TRANSLATE_NOOP("window", "not exported: %1 is the drawing's own file"),
    QT_TRANSLATE_NOOP("window", "%1 is the drawing's own file"), QT_TRANSLATE_NOOP("window", "%1 is a drawing"),
    QT_TRANSLATE_NOOP("window", "export needs a name ending in %1"), QT_TRANSLATE_NOOP("window", "not printed: %1"),
    QT_TRANSLATE_NOOP("window", "not recovered: %1"),
    QT_TRANSLATE_NOOP("window", "unsaved work is not being protected: %1"),
    QT_TRANSLATE_NOOP("window", "unsaved work in %1 cannot be used: %2; it is kept as %3"),
    QT_TRANSLATE_NOOP("window", "unsaved work in %1 cannot be used: %2"),
    QT_TRANSLATE_NOOP("window", "the working folder cannot be found"),
    QT_TRANSLATE_NOOP("window", "the drawing's file name is too long"),
    QT_TRANSLATE_NOOP("window", "no state folder (neither XDG_STATE_HOME nor HOME is set)"),
    // Why a file could not be read or written, why there is no window (stroke/, disk/, shell/).
    QT_TRANSLATE_NOOP("window", "%1 (XDG_RUNTIME_DIR is not set)"), QT_TRANSLATE_NOOP("window", "%1 (the path is too long)"),
    QT_TRANSLATE_NOOP("window", "no display found (DISPLAY is not set)"),
    QT_TRANSLATE_NOOP("window", "cannot open display %1"),
    QT_TRANSLATE_NOOP("window", "cannot connect to Wayland display %1"),
    QT_TRANSLATE_NOOP("window", "not a freehand drawing"), QT_TRANSLATE_NOOP("window", "unsupported drawing file version"),
    QT_TRANSLATE_NOOP("window", "damaged drawing file"), QT_TRANSLATE_NOOP("window", "file too large for a drawing"),
    QT_TRANSLATE_NOOP("window", "not a regular file"), QT_TRANSLATE_NOOP("window", "file not found"),
    QT_TRANSLATE_NOOP("window", "cannot read file"), QT_TRANSLATE_NOOP("window", "not enough memory"),
    QT_TRANSLATE_NOOP("window", "not a freehand journal"), QT_TRANSLATE_NOOP("window", "journal made by a newer freehand"),
    QT_TRANSLATE_NOOP("window", "damaged journal"), QT_TRANSLATE_NOOP("window", "file too large for a journal"),
    QT_TRANSLATE_NOOP("window", "no folder for the journal"), QT_TRANSLATE_NOOP("window", "journal no longer held"),
    QT_TRANSLATE_NOOP("window", "the journal has no lock"), QT_TRANSLATE_NOOP("window", "no free journal name"),
    QT_TRANSLATE_NOOP("window", "that is a folder"), QT_TRANSLATE_NOOP("window", "that is not a regular file"),
    QT_TRANSLATE_NOOP("window", "cannot encode the image"), QT_TRANSLATE_NOOP("window", "cannot make the PDF"),
    QT_TRANSLATE_NOOP("window", "the printer could not be started"),
    QT_TRANSLATE_NOOP("window", "the file is read-only"), QT_TRANSLATE_NOOP("window", "the folder cannot be written"),
    // A line of the key list: the keys, then what they do (whole lines only).
    QT_TRANSLATE_NOOP("window", "%1: %2"),
    // Why no display answered, for each one tried.
    QT_TRANSLATE_NOOP("window", "%1; %2"),
};

QString Exact(const QString& text) {
  const QByteArray source = text.toUtf8();
  return QCoreApplication::translate(kContext, source.constData());
}

// `pattern` as a regular expression matching the whole of a text it made,
// each %n a group (the shortest that fits, but the last).
QRegularExpression PatternExpression(const QString& pattern) {
  QString expression = QRegularExpression::escape(pattern);
  for (int n = 1; n <= 3; ++n) expression.replace(QStringLiteral("\\%%1").arg(n), QStringLiteral("(.+?)"));
  return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

// The keys of a line of the key list ("Ctrl+Z, Backspace"), each as the menus show it.
QString KeyNames(const QString& keys) {
  QStringList names = keys.split(QStringLiteral(", "));
  for (QString& name : names) name = KeyText(name.toStdString());
  return names.join(QStringLiteral(", "));
}

QString Line(const QString& line, int depth) {
  if (line.isEmpty()) return line;
  if (const QString whole = Exact(line); whole != line) return whole;
  if (depth == 3) return line;  // parts of parts of parts: no pattern nests deeper
  for (const char* pattern : kWindowTexts) {
    const QString source = QString::fromUtf8(pattern);
    if (!source.contains(QLatin1Char('%')) || (depth > 0 && source == QLatin1String(kKeyLine))) continue;
    const QRegularExpressionMatch match = PatternExpression(source).match(line);
    if (!match.hasMatch()) continue;
    QString text = QCoreApplication::translate(kContext, pattern);
    QStringList parts;
    for (int n = 1; n <= match.lastCapturedIndex(); ++n) parts << Line(match.captured(n), depth + 1);
    if (source == QLatin1String(kKeyLine)) parts[0] = KeyNames(match.captured(1));
    // One pass over the translation, so a part holding "%2" is not filled in again.
    if (parts.size() == 1) return text.arg(parts[0]);
    if (parts.size() == 2) return text.arg(parts[0], parts[1]);
    return text.arg(parts[0], parts[1], parts[2]);
  }
  return line;
}

}  // namespace

QString WindowMessage(const std::string& english) {
  const QString text = QString::fromStdString(english);
  if (!Translating()) return text;
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) line = Line(line, 0);
  return lines.join(QLatin1Char('\n'));
}

std::string ErrorText(const std::string& why) {
  int argc = 1;
  char name[] = "freehand";
  char* argv[] = {name, nullptr};
  std::optional<QCoreApplication> app;  // goes before what it was made with
  if (QCoreApplication::instance() == nullptr) {
    app.emplace(argc, argv);
    InstallTranslations();
  }
  if (!Translating()) return why;
  const QString text = WindowMessage(why);
  return text == QString::fromStdString(why) ? why : text.toStdString();
}

}  // namespace shell
