#include "shell/settings.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QVariant>
#include <cstdio>
#include <memory>
#include <utility>

#include "shell/translated_text.h"

namespace shell {

namespace {

// QSettings reads its file as it is made: only ever made when a value is needed.
// The native format here is INI, in freehand/freehand.conf.
std::unique_ptr<QSettings> Open(const std::string& file) {
  if (file.empty()) return std::make_unique<QSettings>(QStringLiteral("freehand"), QStringLiteral("freehand"));
  return std::make_unique<QSettings>(QFile::decodeName(file.c_str()), QSettings::IniFormat);
}

text::Message Problem(const QSettings& settings) {
  const std::string name = QFile::encodeName(settings.fileName()).toStdString();
  switch (settings.status()) {
    case QSettings::NoError: return {};
    case QSettings::AccessError:
      return text::Message(FH_TR("window", "settings file %1 cannot be read or written")).Arg(name);
    case QSettings::FormatError:
      return text::Message(FH_TR("window", "settings file %1 is damaged")).Arg(name);
  }
  return text::Message(FH_TR("window", "settings file %1 failed")).Arg(name);
}

}  // namespace

Settings::Settings() = default;

Settings::Settings(std::string file) : file_(std::move(file)) {}

void Settings::Tell(const text::Message& what) {
  if (told_) return;
  told_ = true;
  const text::Message line = text::Message(FH_TR("window", "%1; going on without it")).Arg(what);
  std::fprintf(stderr, "freehand: %s\n", TranslatedError(line).c_str());
}

std::vector<std::string> Settings::Recall(const std::string& key) {
  const std::unique_ptr<QSettings> settings = Open(file_);
  // A list of one is stored as a single value; a value edited by hand may be text.
  const QVariant value = settings->value(QString::fromStdString(key));
  // Damage may show only as the key's group is parsed. A file that cannot be
  // read gives no value, but one that cannot be written still gives what a
  // failed write left with QSettings for this run.
  if (const text::Message problem = Problem(*settings); !problem.Empty()) {
    Tell(problem);
    if (settings->status() == QSettings::FormatError) return {};
  }
  QVariantList items;
  if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
    items = value.toList();
  else if (value.isValid())
    items.append(value);
  std::vector<std::string> values;
  for (const QVariant& item : items) {
    const QByteArray bytes = item.toByteArray();
    values.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  return values;
}

text::Message Settings::Remember(const std::string& key, const std::vector<std::string>& values) {
  std::unique_ptr<QSettings> settings = Open(file_);
  // QSettings would write what it made of a damaged file, and its status
  // would stay "damaged" whether the write worked or not: start afresh instead.
  // Damage shows once every group is parsed.
  settings->allKeys();
  if (settings->status() == QSettings::FormatError) {
    const QString name = settings->fileName();
    settings.reset();
    if (!QFile::remove(name)) {
      const text::Message problem =
          text::Message(FH_TR("window", "settings file %1 is damaged and cannot be replaced"))
              .Arg(QFile::encodeName(name).toStdString());
      Tell(problem);
      return problem;
    }
    settings = Open(file_);
  }
  if (settings->status() == QSettings::NoError) {
    const QString name = QString::fromStdString(key);
    const QVariant old = settings->value(name);
    if (values.empty()) {
      settings->remove(name);
    } else if (values.size() == 1) {
      settings->setValue(name, QByteArray(values[0].data(), static_cast<qsizetype>(values[0].size())));
    } else {
      QVariantList list;
      for (const std::string& v : values) list.append(QByteArray(v.data(), static_cast<qsizetype>(v.size())));
      settings->setValue(name, list);
    }
    settings->sync();
    // The file is as it was, but QSettings keeps a change it could not write
    // for the later calls of this run: they get the old value back instead.
    if (settings->status() != QSettings::NoError) {
      if (old.isValid())
        settings->setValue(name, old);
      else
        settings->remove(name);
    }
  }
  text::Message problem = Problem(*settings);
  if (!problem.Empty()) Tell(problem);
  return problem;
}

}  // namespace shell
