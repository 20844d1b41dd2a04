#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

namespace shell {

// The columns `text` takes on a terminal: two for each East Asian wide or
// fullwidth character (CJK ideographs, kana, hangul, fullwidth forms), none
// for a combining mark, one for every other character.
int Columns(QStringView text);

// `text` (one paragraph, no newline) broken into lines of at most `width`
// columns: at spaces, which the break takes away, and between two characters
// when either is wide, but never before closing punctuation ("。", "）") nor
// after opening punctuation ("（"). A word longer than the width is broken
// where it must be. A last line of one or two characters is avoided by
// breaking the lines up to a few columns shorter, where that does it.
QStringList WrapToColumns(const QString& text, int width);

}  // namespace shell
