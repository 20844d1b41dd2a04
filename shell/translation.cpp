#include "shell/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <optional>

namespace shell {

namespace {

constexpr char kProgramTranslator[] = "freehand";

// Territories written as another one we have a translation for.
constexpr const char* kSameWriting[][2] = {{"zh_SG", "zh_CN"}};

// `name` ("de_AT.UTF-8@euro") without its codeset and modifier ("de_AT").
QString WithoutCodeset(const QString& name) {
  qsizetype end = name.size();
  for (const QChar c : {QLatin1Char('.'), QLatin1Char('@')})
    if (const qsizetype at = name.indexOf(c); at >= 0 && at < end) end = at;
  return name.left(end);
}

bool IsCLocale(const QString& name) {
  const QString base = WithoutCodeset(name);
  return base == QLatin1String("C") || base == QLatin1String("POSIX");
}

// The translation among `have` for one entry ("de_AT", "pt_BR.UTF-8"): ""
// for English, none when we lack its language.
std::optional<QString> Match(const QString& entry, const QStringList& have) {
  QString name = WithoutCodeset(entry);
  if (IsCLocale(name)) return QString();
  const QString language = name.section(QLatin1Char('_'), 0, 0);
  if (language == QLatin1String("en")) return QString();
  for (const auto& [from, to] : kSameWriting)
    if (name == QLatin1String(from)) name = QLatin1String(to);
  if (have.contains(name)) return name;
  if (have.contains(language)) return language;
  return std::nullopt;
}

// The first entry of `entries` that Match serves; "" when none does.
QString FirstMatch(const QStringList& entries, const QStringList& have) {
  for (const QString& entry : entries)
    if (const std::optional<QString> match = Match(entry, have)) return *match;
  return {};
}

// The translations of the program that are installed ("de", "pt_BR").
QStringList InstalledLanguages() {
  const QString prefix = QStringLiteral("freehand_"), suffix = QStringLiteral(".qm");
  QStringList names;
  for (const QString& file : QDir(TranslationsDir()).entryList({prefix + "*" + suffix}, QDir::Files))
    names << file.mid(prefix.size()).chopped(suffix.size());
  return names;
}

// A translator owned by the application, loaded with `file` from `dir`, or null.
QTranslator* Load(const QString& file, const QString& dir, const char* name) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(file, dir) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  translator->setObjectName(QString::fromLatin1(name));
  return translator;
}

}  // namespace

LocaleVariables CurrentLocaleVariables() {
  return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
          qEnvironmentVariable("LANG")};
}

QString ChooseLanguage(const LocaleVariables& variables, const QStringList& have) {
  QString locale;
  for (const QString* v : {&variables.lcAll, &variables.lcMessages, &variables.lang})
    if (locale.isEmpty()) locale = *v;
  // The C locale's texts are exactly the sources: scripts may read them.
  if (locale.isEmpty() || IsCLocale(locale)) return {};
  if (!variables.language.isEmpty())
    return FirstMatch(variables.language.split(QLatin1Char(':'), Qt::SkipEmptyParts), have);
  return FirstMatch({locale}, have);
}

QString TranslationsDir() {
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/freehand/translations"));
}

QString InstallTranslations() {
  if (QCoreApplication::instance() == nullptr) return {};
  const QString language = ChooseLanguage(CurrentLocaleVariables(), InstalledLanguages());
  return language.isEmpty() ? QString() : InstallTranslations({language});
}

QString InstallTranslations(const QStringList& languages) {
  if (QCoreApplication::instance() == nullptr || Translating()) return {};
  const QString language = FirstMatch(languages, InstalledLanguages());
  if (language.isEmpty()) return {};
  if (Load(QStringLiteral("freehand_") + language, TranslationsDir(), kProgramTranslator) == nullptr) return {};
  Load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath), "qtbase");
  return language;
}

bool Translating() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr &&
         app->findChild<QTranslator*>(QString::fromLatin1(kProgramTranslator), Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace shell
