#pragma once
#include <QString>
#include <QStringList>

namespace shell {

// Installs on the running application the program's translation and Qt's own
// (qtbase, for standard buttons and dialogs) for the first of the user's
// languages (LANGUAGE, then the locale) that has one; nothing when that
// language is English or the locale is C, whose texts are the sources.
// Returns the language loaded ("de", "pt_BR"), or "" for English.
QString InstallTranslations();
// The same for `languages` in the user's order ("de-DE", "fr"), as
// QLocale::uiLanguages names them; nothing when one is installed already.
QString InstallTranslations(const QStringList& languages);

// Where the program's .qm files are: share/freehand/translations under the
// executable's parent folder (installed: /usr/share/freehand/translations for
// /usr/bin/freehand; in the build tree: <build>/share/freehand/translations).
QString TranslationsDir();

// Whether InstallTranslations loaded a translation of the program.
bool Translating();

}  // namespace shell
