#include "shell/help_text.h"

#include <QCoreApplication>

#include <algorithm>

#include "shell/text_columns.h"

namespace shell {

namespace {

// A heading of Qt's parser, in Qt's translation.
QString QtHeading(const char* english) { return QCoreApplication::translate("QCommandLineParser", english); }

// `text`'s lines, each broken to `width` columns, each ending in a newline.
QString Wrapped(const QString& text, int width) {
  QString out;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QStringList parts = WrapToColumns(line, width);
    out += parts.isEmpty() ? QStringLiteral("\n") : parts.join(QLatin1Char('\n')) + QLatin1Char('\n');
  }
  return out;
}

// The rows as two columns: two spaces, the names padded to `namesWidth`, a
// space, and the description broken to the rest of the line.
QString Table(const std::vector<HelpRow>& rows, int namesWidth) {
  const QString indent(2, QLatin1Char(' '));
  QString out;
  for (const HelpRow& row : rows) {
    QStringList lines = WrapToColumns(row.description, kHelpColumns - int(indent.size()) - namesWidth - 1);
    if (lines.isEmpty()) lines << QString();
    for (qsizetype i = 0; i < lines.size(); ++i)
      out += indent + (i == 0 ? row.names : QString()).leftJustified(namesWidth) + QLatin1Char(' ') + lines[i] + QLatin1Char('\n');
  }
  return out;
}

}  // namespace

QString HelpText(const QString& usage, const QString& description, const std::vector<HelpRow>& options,
                 const std::vector<HelpRow>& arguments, const QString& notes) {
  int namesWidth = 0;
  for (const auto* rows : {&options, &arguments})
    for (const HelpRow& row : *rows) namesWidth = std::max(namesWidth, int(row.names.size()) + 1);
  QString text = Wrapped(usage, kHelpColumns) + Wrapped(description, kHelpColumns) + QLatin1Char('\n');
  text += QtHeading("Options:") + QLatin1Char('\n') + Table(options, namesWidth);
  text += QLatin1Char('\n') + QtHeading("Arguments:") + QLatin1Char('\n') + Table(arguments, namesWidth);
  if (!notes.isEmpty()) text += QLatin1Char('\n') + Wrapped(notes.endsWith(QLatin1Char('\n')) ? notes.chopped(1) : notes, kHelpColumns);
  return text;
}

}  // namespace shell
