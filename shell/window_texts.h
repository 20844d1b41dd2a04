#pragma once
#include <QString>

#include <string>

#include "shell/translated_text.h"  // KeyText

namespace shell {

// The texts the Qt-free layers hand up, translated at this boundary. Every
// one of them is listed in window_texts.cpp for lupdate; with no translation
// installed (C and English) both return the text exactly as given.

// A caption from the layers below (a menu item, a label, a title, an
// accessible name) in the user's language; the text itself when it has none.
// A leading '&' mnemonic on an untranslated caption (colour names) goes on
// the translation's first letter.
QString WindowCaption(const std::string& english);

// A message from the layers below (a box, an accessible description, the
// window's title with its file name), in the
// user's language: each line whole, or by the first pattern that it fits
// ("not saved: %1: %2"), its parts translated in turn; the text itself when
// nothing fits.
QString WindowMessage(const std::string& english);

}  // namespace shell
