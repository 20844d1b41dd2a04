#include "shell/translated_text.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <optional>
#include <vector>

#include "shell/translation.h"

namespace shell {

QString KeyText(const std::string& keys) {
  const QString portable = QString::fromStdString(keys);
  if (!Translating()) return portable;
  // Only what Qt reads as one key is a key's name ("Escape" is its "Esc"); anything else is kept.
  const QKeySequence sequence(portable, QKeySequence::PortableText);
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return portable;
  return sequence.toString(QKeySequence::NativeText);
}

namespace {

// `message` with a translation installed: each part in turn.
QString TranslatedParts(const text::Message& message) {
  using text::MessageKind;
  switch (message.Kind()) {
    case MessageKind::kEmpty:
      return {};
    case MessageKind::kVerbatim:
      return QString::fromStdString(message.Text());
    case MessageKind::kKey:
      return KeyText(message.Text());
    case MessageKind::kLines: {
      QStringList lines;
      for (const text::Message& line : message.Parts()) lines << TranslatedParts(line);
      return lines.join(QLatin1Char('\n'));
    }
    case MessageKind::kMarked:
      break;
  }
  const text::Marked& marked = message.MarkedText();
  // A text with a count is translated with it, which picks the plural form and fills %n.
  const QString pattern =
      marked.singular == nullptr
          ? QCoreApplication::translate(marked.context, marked.source)
          : QCoreApplication::translate(marked.context, marked.source, marked.singular, static_cast<int>(message.Count()));
  std::vector<std::string> args;
  for (const text::Message& part : message.Parts()) args.push_back(TranslatedParts(part).toStdString());
  // One pass over the translation, so an argument holding "%2" is not filled in again.
  return QString::fromStdString(text::FillPlaceholders(pattern.toStdString(), args, message.Count()));
}

}  // namespace

QString Translated(const text::Message& message) {
  if (!Translating()) return QString::fromStdString(message.English());
  return TranslatedParts(message);
}

std::string TranslatedError(const text::Message& message) {
  int argc = 1;
  char name[] = "freehand";
  char* argv[] = {name, nullptr};
  std::optional<QCoreApplication> app;  // goes before what it was made with
  if (QCoreApplication::instance() == nullptr) {
    app.emplace(argc, argv);
    InstallTranslations();
  }
  if (!Translating()) return message.English();
  return TranslatedParts(message).toStdString();
}

}  // namespace shell
