#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <freehand_identity.h>

#include "fs/display_name.h"
#include "shell/help_text.h"
#include "shell/translation.h"
#include "window/export_formats.h"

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

// Qt sees an argument as the text its bytes spell in UTF-8, each byte that is
// not part of valid UTF-8 as a lone low surrogate U+DC80..U+DCFF of its own,
// so that every value maps back to exactly the bytes it came from (a file name
// need not be UTF-8) and a message about it is text, translation and all.
QString FromBytes(std::string_view arg) {
  QString s;
  for (std::size_t i = 0; i < arg.size();) {
    const std::size_t length = fs::Utf8SequenceLength(arg, i);
    if (length == 0) {
      s += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(arg[i])));
      ++i;
    } else {
      s += QString::fromUtf8(arg.data() + i, static_cast<qsizetype>(length));
      i += length;
    }
  }
  return s;
}
std::string ToBytes(const QString& s) {
  std::string bytes;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    if (c >= 0xDC80 && c <= 0xDCFF) {  // a pair's low half is taken with its high half below
      bytes += static_cast<char>(c - 0xDC00);
    } else {
      const qsizetype length = s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate() ? 2 : 1;
      bytes += QStringView(s).mid(i, length).toUtf8().toStdString();
      i += length - 1;
    }
  }
  return bytes;
}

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

// An option's names as --help shows them: "-h, --help", "--export <OUT>".
QString NamesOf(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names()) names << (name.size() == 1 ? "-" : "--") + name;
  QString text = names.join(QStringLiteral(", "));
  if (!option.valueName().isEmpty()) text += " <" + option.valueName() + ">";
  return text;
}

}  // namespace

std::string WriteStandardOutput(const std::string& text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) == 0 && written) return "";
  return std::string("cannot write to standard output: ") + std::strerror(errno != 0 ? errno : EIO);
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
  const QString fileHelp = translated(QT_TRANSLATE_NOOP("CommandLine", "A drawing to open."));
  parser.addPositionalArgument("FILE", fileHelp, "[FILE]");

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
    // "Unknown option 'x'." in Qt's words, translated by Qt: a line's middle
    // here, so without its full stop and, in English, its capital.
    QString why = parser.errorText();
    if (why.endsWith(QLatin1Char('.')) || why.endsWith(QChar(0x3002))) why.chop(1);
    if (!Translating() && !why.isEmpty()) why[0] = why[0].toLower();
    return Error(Fill(Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 (try --help)")), fs::DisplayName(ToBytes(why))));
  }

  if (parser.isSet(help)) {
    c.mode = CommandLine::kPrint;
    // Laid out here rather than by Qt, which breaks lines only at spaces and
    // counts a wide character as one column; the usage line names the
    // program, not the binary.
    std::vector<HelpRow> options;
    for (const QCommandLineOption& o : {help, version, exportTo, animate, smooth}) options.push_back({NamesOf(o), o.description()});
    c.text = HelpText(translated(QT_TRANSLATE_NOOP("CommandLine", "Usage: freehand [options] [FILE]")),
                      parser.applicationDescription(), options, {{QStringLiteral("FILE"), fileHelp}},
                      translated(QT_TRANSLATE_NOOP("CommandLine",
                                                   "Qt's standard options, such as -style NAME, -platform NAME and -reverse, are\n"
                                                   "passed on to Qt.\n")))
                 .toStdString();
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
    const std::optional<window::ImageFormat> format = window::FormatOfName(out);
    const bool png = format == window::ImageFormat::kPng, svg = format == window::ImageFormat::kSvg,
               pdf = format == window::ImageFormat::kPdf;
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
