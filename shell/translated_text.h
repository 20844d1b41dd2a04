#pragma once
#include <QString>

#include <string>

#include "text/message.h"

namespace shell {

// `message` in the user's language: each marked part translated in its
// context (a text with a count in the language's plural form for it), its
// arguments filled in one pass, verbatim parts (file names, numbers, the
// system's texts) exactly as given, keys as the menus name them. With no
// translation installed (C and English) it is message.English(), byte for byte.
QString Translated(const text::Message& message);

// Keys as the form names them ("Ctrl+Shift+S", "Backspace"), as the menus
// show them: in the user's language when translated ("Strg+Umschalt+S"), by
// Qt's names; exactly as given otherwise, and for what names no key.
QString KeyText(const std::string& keys);

// `message` for a line on standard error, in the user's language: translated
// by a short-lived application object when none runs yet; message.English()
// when nothing is translated.
std::string TranslatedError(const text::Message& message);

}  // namespace shell
