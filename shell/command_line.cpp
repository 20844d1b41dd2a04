#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <freehand_identity.h>

#include "window/display_name.h"

namespace shell {

namespace {

CommandLine Error(const std::string& text) {
  CommandLine c;
  c.mode = CommandLine::kError;
  c.text = "freehand: " + text;
  return c;
}

// Qt sees each argument byte as one Latin-1 character, so that every value
// maps back to exactly the bytes it came from: a file name need not be UTF-8.
QString FromBytes(const char* arg) { return QString::fromLatin1(arg); }
std::string ToBytes(const QString& s) { return s.toLatin1().toStdString(); }

}  // namespace

bool HasExtension(const std::string& name, std::string_view ext) {
  if (name.size() < ext.size()) return false;
  for (std::size_t i = 0, at = name.size() - ext.size(); i < ext.size(); ++i) {
    char c = name[at + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != ext[i]) return false;
  }
  return true;
}

CommandLine ParseCommandLine(int argc, char** argv) {
  QCoreApplication::setApplicationName("freehand");
  QCoreApplication::setApplicationVersion(identity::kVersion);
  QCommandLineParser parser;
  parser.setApplicationDescription("Freehand drawing with the mouse; drawings are kept as .freehand files.");
  const QCommandLineOption help(QStringList{"h", "help"}, "Show this help and exit.");
  const QCommandLineOption version(QStringList{"v", "version"}, "Show the version and exit.");
  const QCommandLineOption exportTo("export", "Write FILE's board to OUT (.png or .svg) and exit; needs no display.",
                                    "OUT");
  parser.addOptions({help, version, exportTo});
  parser.addPositionalArgument("FILE", "A drawing to open.", "[FILE]");

  QStringList args;
  for (int i = 0; i < argc; ++i) args << FromBytes(argv[i]);
  if (!parser.parse(args)) {
    std::string why = window::DisplayName(ToBytes(parser.errorText()));  // "Unknown option 'x'."
    if (!why.empty() && why.back() == '.') why.pop_back();
    if (!why.empty() && why[0] >= 'A' && why[0] <= 'Z') why[0] = static_cast<char>(why[0] - 'A' + 'a');
    return Error(why + " (try --help)");
  }

  CommandLine c;
  if (parser.isSet(help)) {
    c.mode = CommandLine::kPrint;
    // The usage line names the program, not the binary (Qt puts argv[0] there).
    const QString text = parser.helpText();
    c.text = "Usage: freehand [options] [FILE]" + text.mid(text.indexOf('\n')).toStdString();
    return c;
  }
  if (parser.isSet(version)) {
    c.mode = CommandLine::kPrint;
    c.text = std::string("freehand ") + identity::kVersion + "\n";
    return c;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return Error("one drawing at a time (try --help)");
  if (!files.isEmpty()) c.file = ToBytes(files.front());
  if (parser.isSet(exportTo)) {
    if (parser.values(exportTo).size() > 1) return Error("one --export at a time (try --help)");
    const std::string out = ToBytes(parser.value(exportTo));
    if (!HasExtension(out, ".png") && !HasExtension(out, ".svg"))
      return Error("--export needs a name ending in .png or .svg");
    if (files.isEmpty()) return Error("--export needs a drawing to export (try --help)");
    c.mode = CommandLine::kExport;
    c.exportTo = out;
  }
  return c;
}

}  // namespace shell
