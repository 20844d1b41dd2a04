#include "shell/pdf_date.h"

#include <QDateTime>
#include <QTimeZone>
#include <charconv>
#include <cstring>

namespace shell {

namespace {

constexpr std::int64_t kLastSecondOf9999 = 253402300799;  // 9999-12-31 23:59:59 UTC

}  // namespace

std::optional<std::int64_t> SourceDateEpoch(const char* value) {
  if (value == nullptr || *value < '0' || *value > '9') return std::nullopt;  // no sign, no space
  const char* end = value + std::strlen(value);
  std::int64_t seconds = 0;
  const auto [at, error] = std::from_chars(value, end, seconds);
  if (error != std::errc() || at != end || seconds > kLastSecondOf9999) return std::nullopt;
  return seconds;
}

QByteArray WithCreationDate(QByteArray pdf, std::optional<std::int64_t> seconds) {
  // Qt escapes every bracket inside its strings, so a title cannot hold this
  // key followed by a bare "(": the first match is the document's date.
  static constexpr char kKey[] = "/CreationDate (D:";
  const qsizetype at = pdf.indexOf(kKey);
  if (at < 0) return pdf;
  const qsizetype close = pdf.indexOf(')', at + qsizetype(sizeof kKey - 1));
  if (close < 0) return pdf;
  for (qsizetype i = at + qsizetype(sizeof kKey - 1); i < close; ++i)
    if (!std::strchr("0123456789Z+-'", pdf[i])) return pdf;
  const qsizetype length = close + 1 - at;
  QByteArray entry;
  if (seconds) {
    const QDateTime when = QDateTime::fromSecsSinceEpoch(*seconds, QTimeZone::utc());
    entry = kKey + when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
  }
  if (entry.size() > length) entry.clear();  // no room for it: no date rather than a changing one
  // Spaces between a dictionary's entries are only white space to a reader.
  pdf.replace(at, length, entry.leftJustified(length, ' '));
  return pdf;
}

}  // namespace shell
