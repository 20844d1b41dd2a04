#pragma once
#include <QString>
#include <vector>

namespace shell {

// A row of --help's table: an option's names ("-h, --help") or an argument's, and what it does.
struct HelpRow {
  QString names;
  QString description;
};

// The text of --help as Qt's command-line parser lays it out, with Qt's
// translated headings: `usage` and `description`, the `options` and
// `arguments` each in two columns, then `notes` (lines as given). Every line
// takes at most kHelpColumns columns of a terminal, wide characters counted
// twice: the descriptions and notes are broken to fit (WrapToColumns).
QString HelpText(const QString& usage, const QString& description, const std::vector<HelpRow>& options,
                 const std::vector<HelpRow>& arguments, const QString& notes);

inline constexpr int kHelpColumns = 79;

}  // namespace shell
