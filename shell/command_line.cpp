#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <freehand_identity.h>

#include "shell/translation.h"
#include "window/display_name.h"

namespace shell {

namespace {

// `text` of the command line in the user's language.
std::string Tr(const char* text) { return QCoreApplication::translate("CommandLine", text).toStdString(); }

// `pattern` with its %1 replaced by `part`'s bytes as they are.
std::string Fill(std::string pattern, std::string_view part) {
  if (const std::size_t at = pattern.find("%1"); at != std::string::npos) pattern.replace(at, 2, part);
  return pattern;
}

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

// The options QApplication, its X11 platform and QCoreApplication take out of
// argv, with one dash or two, and whether a value follows. Only those marked
// `joined` also take it as -name=VALUE.
struct QtOption {
  std::string_view name;
  bool value, joined;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true, false},    {"platformpluginpath", true, false}, {"platformtheme", true, false},
    {"plugin", true, false},      {"qwindowgeometry", true, false},    {"qwindowtitle", true, false},
    {"qwindowicon", true, false}, {"geometry", true, false},           {"title", true, false},
    {"icon", true, false},        {"reverse", false, false},           {"session", true, false},
    {"testability", false, false}, {"style", true, true},              {"stylesheet", true, true},
    {"widgetcount", false, false}, {"qdevel", false, false},           {"qdebug", false, false},
    {"qmljsdebugger", true, true}, {"display", true, false},           {"name", true, false},
    {"visual", true, false},      {"nograb", false, false},            {"dograb", false, false},
};

// The Qt option `arg` is, or null; `joinedValue` tells whether its value is part of `arg`.
const QtOption* FindQtOption(std::string_view arg, bool& joinedValue) {
  if (arg.size() < 2 || arg[0] != '-') return nullptr;
  arg.remove_prefix(arg[1] == '-' ? 2 : 1);
  for (const QtOption& o : kQtOptions) {
    if (arg == o.name) {
      joinedValue = false;
      return &o;
    }
    if (o.joined && arg.size() > o.name.size() && arg.substr(0, o.name.size()) == o.name && arg[o.name.size()] == '=') {
      joinedValue = true;
      return &o;
    }
  }
  return nullptr;
}

}  // namespace

std::string WriteStandardOutput(const std::string& text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) == 0 && written) return "";
  return std::string("cannot write to standard output: ") + std::strerror(errno != 0 ? errno : EIO);
}

bool HasExtension(const std::string& name, std::string_view ext) {
  if (name.size() < ext.size()) return false;
  for (std::size_t i = 0, at = name.size() - ext.size(); i < ext.size(); ++i) {
    char c = name[at + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != ext[i]) return false;
  }
  return true;
}

namespace {

CommandLine Parse(int argc, char** argv) {
  QCoreApplication::setApplicationName("freehand");
  QCoreApplication::setApplicationVersion(identity::kVersion);
  QCommandLineParser parser;
  // -style is the option "style", not -s -t -y -l -e; -h and -v stay ours.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QString::fromStdString(
      Tr(QT_TRANSLATE_NOOP("CommandLine", "Freehand drawing with the mouse; drawings are kept as .freehand files."))));
  const auto translated = [](const char* english) { return QString::fromStdString(Tr(english)); };
  const QCommandLineOption help(QStringList{"h", "help"}, translated(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")));
  const QCommandLineOption version(QStringList{"v", "version"},
                                   translated(QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit.")));
  const QCommandLineOption exportTo(
      "export",
      translated(QT_TRANSLATE_NOOP("CommandLine", "Write FILE's board to OUT (.png, .svg or .pdf) and exit; needs no display.")),
      "OUT");
  const QCommandLineOption animate(
      "animate", translated(QT_TRANSLATE_NOOP("CommandLine",
                                      "With --export, write FILE's strokes drawn step by step, as an animated PNG or SVG.")));
  const QCommandLineOption smooth(
      "smooth", translated(QT_TRANSLATE_NOOP(
                    "CommandLine", "With --export to an SVG or PDF, draw the strokes as smooth curves rather than exact pixel steps.")));
  parser.addOptions({help, version, exportTo, animate, smooth});
  parser.addPositionalArgument("FILE", translated(QT_TRANSLATE_NOOP("CommandLine", "A drawing to open.")), "[FILE]");

  // Qt's options, each with its value, go to Qt; the rest is ours. A value of
  // --export is ours even when it looks like a Qt option.
  CommandLine c;
  const char* program = argc > 0 ? argv[0] : "freehand";
  c.qtArgs.emplace_back(program);
  QStringList args{FromBytes(program)};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    bool joinedValue = false;
    if (arg == "--") {
      for (; i < argc; ++i) args << FromBytes(argv[i]);
    } else if (const QtOption* qt = FindQtOption(arg, joinedValue)) {
      c.qtArgs.emplace_back(arg);
      if (!qt->value || joinedValue) continue;
      if (i + 1 == argc) return Error(Fill(Tr(QT_TRANSLATE_NOOP("CommandLine", "missing value after '%1' (try --help)")), arg));
      c.qtArgs.emplace_back(argv[++i]);
    } else {
      args << FromBytes(argv[i]);
      if ((arg == "--export" || arg == "-export") && i + 1 < argc) args << FromBytes(argv[++i]);
    }
  }
  if (!parser.parse(args)) {
    std::string why = window::DisplayName(ToBytes(parser.errorText()));  // "Unknown option 'x'."
    if (!why.empty() && why.back() == '.') why.pop_back();
    if (!why.empty() && why[0] >= 'A' && why[0] <= 'Z') why[0] = static_cast<char>(why[0] - 'A' + 'a');
    return Error(Fill(Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 (try --help)")), why));
  }

  if (parser.isSet(help)) {
    c.mode = CommandLine::kPrint;
    // The usage line names the program, not the binary (Qt puts argv[0] there).
    const QString text = parser.helpText();
    c.text = Tr(QT_TRANSLATE_NOOP("CommandLine", "Usage: freehand [options] [FILE]")) +
             text.mid(text.indexOf('\n')).toStdString() + "\n" +
             Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "Qt's standard options, such as -style NAME, -platform NAME and -reverse, are\n"
                                  "passed on to Qt.\n"));
    return c;
  }
  if (parser.isSet(version)) {
    c.mode = CommandLine::kPrint;
    c.text = std::string("freehand ") + identity::kVersion + "\n";
    return c;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return Error(Tr(QT_TRANSLATE_NOOP("CommandLine", "one drawing at a time (try --help)")));
  if (!files.isEmpty()) c.file = ToBytes(files.front());
  if (parser.isSet(exportTo)) {
    if (parser.values(exportTo).size() > 1) return Error(Tr(QT_TRANSLATE_NOOP("CommandLine", "one --export at a time (try --help)")));
    const std::string out = ToBytes(parser.value(exportTo));
    const bool png = HasExtension(out, ".png"), svg = HasExtension(out, ".svg"), pdf = HasExtension(out, ".pdf");
    if (parser.isSet(animate) && !png && !svg)
      return Error(Tr(QT_TRANSLATE_NOOP("CommandLine", "--export needs a name ending in .png or .svg")));
    if (!png && !svg && !pdf)
      return Error(Tr(QT_TRANSLATE_NOOP("CommandLine", "--export needs a name ending in .png, .svg or .pdf")));
    if (png && parser.isSet(smooth))
      return Error(Tr(QT_TRANSLATE_NOOP("CommandLine", "--smooth needs an SVG or PDF export")));
    if (files.isEmpty()) return Error(Tr(QT_TRANSLATE_NOOP("CommandLine", "--export needs a drawing to export (try --help)")));
    c.mode = CommandLine::kExport;
    c.exportTo = out;
    c.animate = parser.isSet(animate);
    c.smooth = parser.isSet(smooth);
  } else if (parser.isSet(animate)) {
    return Error(Tr(QT_TRANSLATE_NOOP("CommandLine", "--animate needs --export (try --help)")));
  } else if (parser.isSet(smooth)) {
    return Error(Tr(QT_TRANSLATE_NOOP("CommandLine", "--smooth needs --export (try --help)")));
  }
  return c;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine c = Parse(argc, argv);
  // What is printed is in the user's language: the translations need an
  // application object, made only for this and gone before any other.
  if ((c.mode == CommandLine::kPrint || c.mode == CommandLine::kError) && QCoreApplication::instance() == nullptr) {
    int n = 1;
    char* program[] = {argc > 0 ? argv[0] : const_cast<char*>("freehand"), nullptr};
    const QCoreApplication app(n, program);
    if (!InstallTranslations().isEmpty()) c = Parse(argc, argv);
  }
  return c;
}

}  // namespace shell
