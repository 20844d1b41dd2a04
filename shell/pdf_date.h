#pragma once
#include <QByteArray>
#include <cstdint>
#include <optional>

namespace shell {

// The time a SOURCE_DATE_EPOCH `value` names, in seconds since 1970 UTC: a
// decimal count up to the last second of the year 9999. None when `value` is
// null, empty or anything else.
std::optional<std::int64_t> SourceDateEpoch(const char* value);

// `pdf` as Qt wrote it with its creation date (always the moment of writing)
// made `seconds` UTC, or blanked out when there are none, so that the same
// drawing makes the same bytes. The length, and so every offset the file's
// cross-reference table holds, stays. `pdf` as it was when it holds no date.
QByteArray WithCreationDate(QByteArray pdf, std::optional<std::int64_t> seconds);

}  // namespace shell
