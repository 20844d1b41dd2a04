#pragma once

namespace text {

// A text the user reads, marked where it is written: the area it belongs to
// (its translation context) and its English source. A text with a count (%n)
// also carries its English form for a count of one, which translators see as
// the text's disambiguation.
struct Marked {
  const char* context = "";
  const char* source = "";
  const char* singular = nullptr;  // texts with a count only
};

}  // namespace text

// Marks `source` for translation in `context`; lupdate reads it as QT_TRANSLATE_NOOP.
#define FH_TR(context, source) (::text::Marked{context, source, nullptr})
// Marks a text with a count %n: `plural` for every count but one, `singular`
// for one (English); lupdate reads it as QT_TRANSLATE_N_NOOP3, so each
// language gets all its plural forms.
#define FH_TR_N(context, plural, singular) (::text::Marked{context, plural, singular})
