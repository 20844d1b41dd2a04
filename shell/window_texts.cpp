#include "shell/window_texts.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QRegularExpression>


#include "shell/translated_text.h"
#include "shell/translation.h"

namespace shell {

namespace {

constexpr char kContext[] = "window";
constexpr char kKeyLine[] = "%1: %2";  // a whole line; a part of that form is a file name's

// The captions window/ and controls/ hand up for the user to read. A part
// that varies is %1, %2, %3; patterns come before the ones they would also fit.
constexpr const char* kWindowTexts[] = {
    // The menus (window/form1_menu.cpp, form1_playback.cpp).
    QT_TRANSLATE_NOOP("window", "&File"), QT_TRANSLATE_NOOP("window", "&New"),
    QT_TRANSLATE_NOOP("window", "&Open…"), QT_TRANSLATE_NOOP("window", "Open &Recent"),
    QT_TRANSLATE_NOOP("window", "&Clear list"), QT_TRANSLATE_NOOP("window", "&Save"),
    QT_TRANSLATE_NOOP("window", "Save &As…"), QT_TRANSLATE_NOOP("window", "&Export…"),
    QT_TRANSLATE_NOOP("window", "Export Ani&mation…"), QT_TRANSLATE_NOOP("window", "&Print…"),
    QT_TRANSLATE_NOOP("window", "&Quit"), QT_TRANSLATE_NOOP("window", "&Edit"),
    QT_TRANSLATE_NOOP("window", "&Take Back"), QT_TRANSLATE_NOOP("window", "&Bring Back"),
    QT_TRANSLATE_NOOP("window", "&Copy Image"), QT_TRANSLATE_NOOP("window", "C&lear Board"),
    QT_TRANSLATE_NOOP("window", "&Repaint"), QT_TRANSLATE_NOOP("window", "&Play Back"),
    QT_TRANSLATE_NOOP("window", "Playback &Speed"), QT_TRANSLATE_NOOP("window", "&Slow (1/4x)"),
    QT_TRANSLATE_NOOP("window", "&Normal"), QT_TRANSLATE_NOOP("window", "&Fast (4x)"),
    QT_TRANSLATE_NOOP("window", "&View"), QT_TRANSLATE_NOOP("window", "&Smooth Ink"),
    QT_TRANSLATE_NOOP("window", "&Pen"), QT_TRANSLATE_NOOP("window", "Width &1"),
    QT_TRANSLATE_NOOP("window", "Width &2"), QT_TRANSLATE_NOOP("window", "Width &3"),
    QT_TRANSLATE_NOOP("window", "Width &4"), QT_TRANSLATE_NOOP("window", "Width &5"),
    QT_TRANSLATE_NOOP("window", "&Colour"), QT_TRANSLATE_NOOP("window", "&Help"),
    QT_TRANSLATE_NOOP("window", "&Keyboard Shortcuts"), QT_TRANSLATE_NOOP("window", "&About freehand"),
    // The form (window/form1_description.cpp) and its accessible texts.
    QT_TRANSLATE_NOOP("window", "freehand drawing"), QT_TRANSLATE_NOOP("window", "*freehand drawing"),
    QT_TRANSLATE_NOOP("window", "%1 - freehand drawing"),
    QT_TRANSLATE_NOOP("window", "pencolor "),
    QT_TRANSLATE_NOOP("window", "pencolor"),
    QT_TRANSLATE_NOOP("window", "pen width"), QT_TRANSLATE_NOOP("window", "clear"),
    QT_TRANSLATE_NOOP("window", "backspace"), QT_TRANSLATE_NOOP("window", "repaint"),
    QT_TRANSLATE_NOOP("window", "drawing board"), QT_TRANSLATE_NOOP("window", "no strokes"),
    QT_TRANSLATE_NOOP("window", "1 stroke"), QT_TRANSLATE_NOOP("window", "%1 strokes"),
    QT_TRANSLATE_NOOP("window", "%1, playing back"), QT_TRANSLATE_NOOP("window", "%1, played back"),
    QT_TRANSLATE_NOOP("window", "button %1"), QT_TRANSLATE_NOOP("window", "red %1, green %2, blue %3"),
    // The colours' names (controls/color_names.cpp): menu items and accessible names.
    QT_TRANSLATE_NOOP("window", "black"), QT_TRANSLATE_NOOP("window", "dark red"), QT_TRANSLATE_NOOP("window", "red"),
    QT_TRANSLATE_NOOP("window", "bright red"), QT_TRANSLATE_NOOP("window", "dark green"),
    QT_TRANSLATE_NOOP("window", "olive"), QT_TRANSLATE_NOOP("window", "dark orange"),
    QT_TRANSLATE_NOOP("window", "orange"), QT_TRANSLATE_NOOP("window", "green"),
    QT_TRANSLATE_NOOP("window", "yellow green"), QT_TRANSLATE_NOOP("window", "dark yellow"),
    QT_TRANSLATE_NOOP("window", "golden yellow"), QT_TRANSLATE_NOOP("window", "bright green"),
    QT_TRANSLATE_NOOP("window", "chartreuse"), QT_TRANSLATE_NOOP("window", "lemon lime"),
    QT_TRANSLATE_NOOP("window", "yellow"), QT_TRANSLATE_NOOP("window", "navy"), QT_TRANSLATE_NOOP("window", "purple"),
    QT_TRANSLATE_NOOP("window", "raspberry"), QT_TRANSLATE_NOOP("window", "rose red"),
    QT_TRANSLATE_NOOP("window", "teal"), QT_TRANSLATE_NOOP("window", "grey"), QT_TRANSLATE_NOOP("window", "dusty rose"),
    QT_TRANSLATE_NOOP("window", "salmon"), QT_TRANSLATE_NOOP("window", "emerald"),
    QT_TRANSLATE_NOOP("window", "leaf green"), QT_TRANSLATE_NOOP("window", "khaki"),
    QT_TRANSLATE_NOOP("window", "light gold"), QT_TRANSLATE_NOOP("window", "spring green"),
    QT_TRANSLATE_NOOP("window", "light green"), QT_TRANSLATE_NOOP("window", "pale lime"),
    QT_TRANSLATE_NOOP("window", "light yellow"), QT_TRANSLATE_NOOP("window", "blue"),
    QT_TRANSLATE_NOOP("window", "violet"), QT_TRANSLATE_NOOP("window", "dark magenta"),
    QT_TRANSLATE_NOOP("window", "fuchsia"), QT_TRANSLATE_NOOP("window", "ocean blue"),
    QT_TRANSLATE_NOOP("window", "slate blue"), QT_TRANSLATE_NOOP("window", "orchid"),
    QT_TRANSLATE_NOOP("window", "hot pink"), QT_TRANSLATE_NOOP("window", "dark turquoise"),
    QT_TRANSLATE_NOOP("window", "light teal"), QT_TRANSLATE_NOOP("window", "light grey"),
    QT_TRANSLATE_NOOP("window", "light pink"), QT_TRANSLATE_NOOP("window", "turquoise"),
    QT_TRANSLATE_NOOP("window", "aquamarine"), QT_TRANSLATE_NOOP("window", "mint"), QT_TRANSLATE_NOOP("window", "cream"),
    QT_TRANSLATE_NOOP("window", "bright blue"), QT_TRANSLATE_NOOP("window", "blue violet"),
    QT_TRANSLATE_NOOP("window", "bright violet"), QT_TRANSLATE_NOOP("window", "magenta"),
    QT_TRANSLATE_NOOP("window", "azure"), QT_TRANSLATE_NOOP("window", "light slate blue"),
    QT_TRANSLATE_NOOP("window", "light violet"), QT_TRANSLATE_NOOP("window", "light magenta"),
    QT_TRANSLATE_NOOP("window", "deep sky blue"), QT_TRANSLATE_NOOP("window", "light sky blue"),
    QT_TRANSLATE_NOOP("window", "lavender"), QT_TRANSLATE_NOOP("window", "pale magenta"),
    QT_TRANSLATE_NOOP("window", "cyan"), QT_TRANSLATE_NOOP("window", "light cyan"),
    QT_TRANSLATE_NOOP("window", "pale cyan"), QT_TRANSLATE_NOOP("window", "white"),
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

QString WindowCaption(const std::string& english) {
  const QString text = QString::fromStdString(english);
  if (!Translating() || text.isEmpty()) return text;
  if (const QString whole = Exact(text); whole != text) return whole;
  if (text.startsWith(QLatin1Char('&'))) {
    if (const QString name = Exact(text.mid(1)); name != text.mid(1)) return QLatin1Char('&') + name;
  }
  return text;
}

QString WindowMessage(const std::string& english) {
  const QString text = QString::fromStdString(english);
  if (!Translating()) return text;
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) line = Line(line, 0);
  return lines.join(QLatin1Char('\n'));
}


}  // namespace shell
