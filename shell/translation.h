#pragma once
#include <QString>
#include <QStringList>

namespace shell {

// The variables that choose the language, as the process has them ("" when unset).
struct LocaleVariables {
  QString language;    // LANGUAGE: "de:fr", a list in the user's order
  QString lcAll;       // LC_ALL
  QString lcMessages;  // LC_MESSAGES
  QString lang;        // LANG
};
LocaleVariables CurrentLocaleVariables();

// Which of the translations `have` ("de", "pt_BR", "zh_CN") speaks to the
// user, by gettext's rule; "" for English, the language the texts are
// written in. The locale is the first set of LC_ALL, LC_MESSAGES and LANG; in
// the C locale (C, POSIX, C.UTF-8, or none set) it is English whatever
// LANGUAGE says. Otherwise LANGUAGE's list when it is set, else the locale,
// is searched in order: an entry is taken as ll_CC, then as ll; a language we lack is skipped;
// English or C ends the search. zh_SG is written as zh_CN; Traditional
// Chinese (zh_TW, zh_HK, zh_MO), bare "zh" and pt_PT are skipped rather than
// read in the other writing.
QString ChooseLanguage(const LocaleVariables& variables, const QStringList& have);

// Installs on the running application the program's translation and Qt's own
// (qtbase, for standard buttons, dialogs and key names) chosen for the
// process's variables by ChooseLanguage; nothing for English. Returns the
// language loaded ("de", "pt_BR"), or "" for English.
QString InstallTranslations();
// The same for `languages`, LANGUAGE's entries in the user's order; nothing
// when one is installed already.
QString InstallTranslations(const QStringList& languages);

// Where the program's .qm files are: share/freehand/translations under the
// executable's parent folder (installed: /usr/share/freehand/translations for
// /usr/bin/freehand; in the build tree: <build>/share/freehand/translations).
QString TranslationsDir();

// Whether InstallTranslations loaded a translation of the program.
bool Translating();

}  // namespace shell
