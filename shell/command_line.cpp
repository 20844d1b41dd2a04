#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <freehand_identity.h>

namespace shell {

namespace {

CommandLine Error(const QString& text) {
  CommandLine c;
  c.mode = CommandLine::kError;
  c.text = "freehand: " + text.toStdString();
  return c;
}

bool EndsWith(const QString& name, const char* ext) { return name.endsWith(ext, Qt::CaseInsensitive); }

}  // namespace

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
  for (int i = 0; i < argc; ++i) args << QFile::decodeName(argv[i]);
  if (!parser.parse(args)) {
    QString why = parser.errorText();  // "Unknown option 'x'."
    if (why.endsWith('.')) why.chop(1);
    return Error(why.left(1).toLower() + why.mid(1) + " (try --help)");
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
  if (!files.isEmpty()) c.file = QFile::encodeName(files.front()).toStdString();
  if (parser.isSet(exportTo)) {
    const QString out = parser.value(exportTo);
    if (!EndsWith(out, ".png") && !EndsWith(out, ".svg")) return Error("--export needs a name ending in .png or .svg");
    if (files.isEmpty()) return Error("--export needs a drawing to export (try --help)");
    c.mode = CommandLine::kExport;
    c.exportTo = QFile::encodeName(out).toStdString();
  }
  return c;
}

}  // namespace shell
