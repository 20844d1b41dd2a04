#include "shell/text_columns.h"

#include <vector>

namespace shell {

namespace {

// The East Asian Wide and Fullwidth ranges of Unicode's EastAsianWidth.txt
// that text in our languages reaches, by code point.
constexpr char32_t kWide[][2] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

bool IsWide(char32_t c) {
  for (const auto& [first, last] : kWide)
    if (c >= first && c <= last) return true;
  return false;
}

int ColumnsOf(char32_t c) {
  const QChar::Category category = QChar::category(c);
  if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing) return 0;
  return IsWide(c) ? 2 : 1;
}

// Closing punctuation a line may not start with, opening punctuation it may not end with.
bool IsClosing(char32_t c) {
  return QStringView(u"、。，．：；？！」』】〕〉》’”・ー").contains(QChar(static_cast<char16_t>(c))) ||
         QChar::category(c) == QChar::Punctuation_Close;
}
bool IsOpening(char32_t c) {
  return QStringView(u"（「『【〔〈《‘“").contains(QChar(static_cast<char16_t>(c))) ||
         QChar::category(c) == QChar::Punctuation_Open;
}

// How many columns a line may give up so that the last one is not a lone tail.
constexpr int kTailRoom = 8;

// One character of a paragraph: its code point, where it starts and its columns.
struct Glyph {
  char32_t c;
  qsizetype at;
  int columns;
};

}  // namespace

int Columns(QStringView text) {
  int columns = 0;
  for (const char32_t c : text.toUcs4()) columns += ColumnsOf(c);
  return columns;
}

QStringList WrapToColumns(const QString& text, int width) {
  std::vector<Glyph> glyphs;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const char32_t c = length == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
    glyphs.push_back({c, i, ColumnsOf(c)});
    i += length;
  }
  // Whether a line may end before glyph k (k > 0): after a space, or between
  // two characters of which one is wide, outside the punctuation rules.
  const auto breakBefore = [&](std::size_t k) {
    const char32_t before = glyphs[k - 1].c, after = glyphs[k].c;
    if (after == U' ') return false;
    if (before == U' ') return true;
    return (IsWide(before) || IsWide(after)) && !IsClosing(after) && !IsOpening(before);
  };
  const auto slice = [&](std::size_t from, std::size_t to) {
    const qsizetype start = from < glyphs.size() ? glyphs[from].at : text.size();
    const qsizetype end = to < glyphs.size() ? glyphs[to].at : text.size();
    QString line = text.mid(start, end - start);
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    return line;
  };

  // Each line as long as it may be.
  const auto wrap = [&](int columnsPerLine) {
    QStringList lines;
    std::size_t start = 0;
    while (start < glyphs.size()) {
      int columns = 0;
      std::size_t end = start, lastBreak = start;
      while (end < glyphs.size() && columns + glyphs[end].columns <= columnsPerLine) {
        if (end > start && breakBefore(end)) lastBreak = end;
        columns += glyphs[end].columns;
        ++end;
      }
      if (end < glyphs.size() && !breakBefore(end) && lastBreak > start) end = lastBreak;
      if (end == start) end = start + 1;  // a character wider than the line
      lines << slice(start, end);
      start = end;
      while (start < glyphs.size() && glyphs[start].c == U' ') ++start;
    }
    return lines;
  };
  // A last line of a character or two reads as a leftover: shorter lines,
  // as many of them, may take a few more characters down to it.
  const auto loneTail = [](const QStringList& lines) { return lines.size() > 1 && lines.back().size() <= 2; };
  const QStringList lines = wrap(width);
  for (int narrower = width - 1; loneTail(lines) && narrower >= width - kTailRoom && narrower > 0; --narrower)
    if (const QStringList tried = wrap(narrower); tried.size() == lines.size() && !loneTail(tried)) return tried;
  return lines;
}

}  // namespace shell
