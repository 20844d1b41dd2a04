#include "shell/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell {

namespace {

constexpr char kProgramTranslator[] = "freehand";

// English is the language the texts are written in: nothing to load.
bool IsEnglish(const QLocale& locale) {
  return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// A translator owned by the application, loaded with `file`_<language>.qm
// from `dir`, or null.
QTranslator* Load(const QLocale& language, const QString& file, const QString& dir, const char* name) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(language, file, QStringLiteral("_"), dir) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  translator->setObjectName(QString::fromLatin1(name));
  return translator;
}

}  // namespace

QString TranslationsDir() {
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/freehand/translations"));
}

QString InstallTranslations() {
  // As gettext does: the C locale speaks the sources' English, whatever LANGUAGE says.
  const QLocale system = QLocale::system();
  if (system.language() == QLocale::C) return {};
  return InstallTranslations(system.uiLanguages());
}

QString InstallTranslations(const QStringList& languages) {
  if (QCoreApplication::instance() == nullptr || Translating()) return {};
  for (const QString& name : languages) {
    const QLocale language(name);
    if (IsEnglish(language)) return {};  // the user prefers English to what follows
    const QTranslator* program = Load(language, QStringLiteral("freehand"), TranslationsDir(), kProgramTranslator);
    if (program == nullptr) continue;
    Load(language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath), "qtbase");
    return program->language();
  }
  return {};
}

bool Translating() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr &&
         app->findChild<QTranslator*>(QString::fromLatin1(kProgramTranslator), Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace shell
