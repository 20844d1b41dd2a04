#pragma once
#include <QString>

#include <string>

#include "shell/translated_text.h"  // KeyText

namespace shell {

// The texts the Qt-free layers hand up, translated at this boundary. Every
// one of them is listed in window_texts.cpp for lupdate; with no translation
// installed (C and English) they return the text exactly as given.

// A message from the layers below (a box), in the user's language: each
// line whole, or by the first pattern that it fits ("not saved: %1: %2"), its
// parts translated in turn; the text itself when nothing fits.
QString WindowMessage(const std::string& english);

// `why` (a reason from the layers below) for a line on standard error, in
// the user's language: translated by a short-lived application object when
// none runs yet; exactly `why`, byte for byte, when nothing is translated.
std::string ErrorText(const std::string& why);

}  // namespace shell
