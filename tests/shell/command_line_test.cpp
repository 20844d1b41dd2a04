// The command line, read without an application object; the display check
// that runs before Qt starts; and the program's answers before any window, as
// a user meets them.
#include "shell/command_line.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shell/display_check.h"
#include "tests/shell/file_helpers.h"

namespace {

using shell::CommandLine;

// Builds an argv as main would get it: the program name first, then `args`. The parameter is taken
// by value, so the strings are writable for the char* that argv needs. They live only for this
// call, so a CommandLine can be read afterwards only if it holds text of its own.
CommandLine Parse(std::vector<std::string> args) {
  // The name goes in before any pointer is taken: inserting at the front moves the strings, and
  // data() pointers taken earlier would be stale.
  args.insert(args.begin(), "freehand");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  // The closing null is not counted: for {"a", "b"} the parser gets a count of 3 and an array of 4
  // pointers.
  argv.push_back(nullptr);
  return shell::ParseCommandLine(static_cast<int>(args.size()), argv.data());
}

// Text for the failure traces only. A space goes in once `s` holds something, so {"a", "b"} gives
// "a b", no arguments give "(none)", and an empty first argument leaves no mark.
std::string Joined(const std::vector<std::string>& args) {
  std::string s;
  for (const auto& a : args) s += (s.empty() ? "" : " ") + a;
  return s.empty() ? "(none)" : s;
}

// Each row is one command line with all that is expected of the result. The strings are compared
// byte for byte, so a name that is not UTF-8 must come through unchanged.
TEST(CommandLine, ModesFilesAndErrors) {
  const struct {
    std::vector<std::string> args;
    CommandLine::Mode mode;
    // `text` is the whole output for kPrint, newline included, but the bare message for kError.
    // The newline after an error is expected only where the program itself is run, in
    // ProgramAnswersBeforeAnyWindow.
    std::string file, exportTo, text;
    std::vector<std::string> qt = {};  // what goes to Qt after argv[0]
  } cases[] = {
      {{}, CommandLine::kWindow, "", "", ""},
      {{"a.freehand"}, CommandLine::kWindow, "a.freehand", "", ""},
      {{"--export", "o.png", "a.freehand"}, CommandLine::kExport, "a.freehand", "o.png", ""},
      {{"a.freehand", "--export=o.SVG"}, CommandLine::kExport, "a.freehand", "o.SVG", ""},
      {{"-export", "o.png", "a"}, CommandLine::kExport, "a", "o.png", ""},
      {{"--version"}, CommandLine::kPrint, "", "", "freehand 1.0\n"},
      {{"-v"}, CommandLine::kPrint, "", "", "freehand 1.0\n"},
      {{"--bogus"}, CommandLine::kError, "", "", "freehand: unknown option 'bogus' (try --help)"},
      {{"-bogus"}, CommandLine::kError, "", "", "freehand: unknown option 'bogus' (try --help)"},
      {{"a", "b"}, CommandLine::kError, "", "", "freehand: one drawing at a time (try --help)"},
      {{"--export", "o.jpg", "a"}, CommandLine::kError, "", "", "freehand: --export needs a name ending in .png, .svg or .pdf"},
      {{"--export", "o.png"}, CommandLine::kError, "", "", "freehand: --export needs a drawing to export (try --help)"},
      {{"--export"}, CommandLine::kError, "", "", "freehand: missing value after '--export' (try --help)"},
      // Names are argv's bytes, UTF-8 or not; extensions are matched in ASCII only.
      {{"d\xff\n.freehand"}, CommandLine::kWindow, "d\xff\n.freehand", "", ""},
      {{"--export", "o\xff.PnG", "\xe9t\xe9"}, CommandLine::kExport, "\xe9t\xe9", "o\xff.PnG", ""},
      {{"--export=\xc3\xa9.svg", "a"}, CommandLine::kExport, "a", "\xc3\xa9.svg", ""},
      {{"--export", "o.\xc5\xbfvg", "a"}, CommandLine::kError, "", "", "freehand: --export needs a name ending in .png, .svg or .pdf"},
      {{"--export", "o.svg\n", "a"}, CommandLine::kError, "", "", "freehand: --export needs a name ending in .png, .svg or .pdf"},
      {{"--export=a.png", "--export", "b.png", "a"}, CommandLine::kError, "", "", "freehand: one --export at a time (try --help)"},
      {{"--\xff"}, CommandLine::kError, "", "", "freehand: unknown option '\\xff' (try --help)"},
      // Qt's own options go to Qt with their values, one dash or two, anywhere on the line.
      {{"-style", "Fusion"}, CommandLine::kWindow, "", "", "", {"-style", "Fusion"}},
      {{"-style=Fusion", "a"}, CommandLine::kWindow, "a", "", "", {"-style=Fusion"}},
      {{"a", "--reverse"}, CommandLine::kWindow, "a", "", "", {"--reverse"}},
      {{"-platform", "xcb", "-display", ":3", "-qwindowgeometry", "90x60+1+2", "-widgetcount"},
       CommandLine::kWindow, "", "", "", {"-platform", "xcb", "-display", ":3", "-qwindowgeometry", "90x60+1+2", "-widgetcount"}},
      {{"-stylesheet", "s.qss", "-session", "id", "-name", "n", "-title", "t"},
       CommandLine::kWindow, "", "", "", {"-stylesheet", "s.qss", "-session", "id", "-name", "n", "-title", "t"}},
      {{"-qwindowtitle", "t\xff\n", "a\xff"}, CommandLine::kWindow, "a\xff", "", "", {"-qwindowtitle", "t\xff\n"}},
      {{"-reverse", "--export", "o.png", "a"}, CommandLine::kExport, "a", "o.png", "", {"-reverse"}},
      // What follows --export, or comes after "--", is ours.
      {{"--export", "-style.png", "a"}, CommandLine::kExport, "a", "-style.png", ""},
      {{"--", "-style"}, CommandLine::kWindow, "-style", "", ""},
      {{"-style"}, CommandLine::kError, "", "", "freehand: missing value after '-style' (try --help)"},
      {{"a", "--platform"}, CommandLine::kError, "", "", "freehand: missing value after '--platform' (try --help)"},
      {{"-platform=xcb"}, CommandLine::kError, "", "", "freehand: unknown option 'platform' (try --help)"},
      {{"-s"}, CommandLine::kError, "", "", "freehand: unknown option 's' (try --help)"},
  };
  for (const auto& c : cases) {
    const CommandLine got = Parse(c.args);
    SCOPED_TRACE(Joined(c.args));
    EXPECT_EQ(got.mode, c.mode);
    EXPECT_EQ(got.file, c.file);
    EXPECT_EQ(got.exportTo, c.exportTo);
    EXPECT_EQ(got.text, c.text);
    // The error rows say nothing about Qt's arguments, so the comparison below would hold them to
    // a list they never state.
    if (c.mode == CommandLine::kError) continue;
    // The parser keeps argv[0] at the head of Qt's list. {"a", "--reverse"} must therefore give
    // {"freehand", "--reverse"}, with the drawing's name taken out, and a row without `qt` expects
    // the program name alone.
    std::vector<std::string> qt{"freehand"};
    qt.insert(qt.end(), c.qt.begin(), c.qt.end());
    EXPECT_EQ(got.qtArgs, qt);
  }
}

// --animate turns an export into an animation, --smooth asks for the curves
// only the vector pictures have; alone either is a mistake.
TEST(CommandLine, AnimateAndSmoothGoWithExport) {
  const struct {
    std::vector<std::string> args;
    CommandLine::Mode mode;
    // An error row expects both flags false even when the option was on the line, as with
    // {"--animate", "a"}. In {"--export", "--animate", "a"} the second word is taken as the output
    // name, so the complaint is about its ending.
    bool animate, smooth;
    std::string text;
  } cases[] = {
      {{"--export", "o.png", "a"}, CommandLine::kExport, false, false, ""},
      {{"--export", "o.png", "--animate", "a"}, CommandLine::kExport, true, false, ""},
      {{"--animate", "a", "--export=o.SVG"}, CommandLine::kExport, true, false, ""},
      {{"--export", "--animate", "a"}, CommandLine::kError, false, false,
       "freehand: --export needs a name ending in .png, .svg or .pdf"},
      {{"--animate", "a"}, CommandLine::kError, false, false, "freehand: --animate needs --export (try --help)"},
      {{"--animate"}, CommandLine::kError, false, false, "freehand: --animate needs --export (try --help)"},
      {{"--animate=yes", "a"}, CommandLine::kError, false, false,
       "freehand: unexpected value after '--animate' (try --help)"},
      {{"--export", "o.svg", "--smooth", "a"}, CommandLine::kExport, false, true, ""},
      {{"--smooth", "--export=o.PDF", "a"}, CommandLine::kExport, false, true, ""},
      {{"--export", "o.pdf", "a"}, CommandLine::kExport, false, false, ""},
      {{"--export", "o.svg", "--animate", "--smooth", "a"}, CommandLine::kExport, true, true, ""},
      {{"--export", "o.png", "--smooth", "a"}, CommandLine::kError, false, false,
       "freehand: --smooth needs an SVG or PDF export"},
      {{"--export", "o.png", "--animate", "--smooth", "a"}, CommandLine::kError, false, false,
       "freehand: --smooth needs an SVG or PDF export"},
      {{"--export", "o.pdf", "--animate", "a"}, CommandLine::kError, false, false,
       "freehand: --export needs a name ending in .png or .svg"},
      {{"--smooth", "a"}, CommandLine::kError, false, false, "freehand: --smooth needs --export (try --help)"},
  };
  // Only the mode, the flags and the text are compared here; the file names and Qt's arguments are
  // left to the table of ModesFilesAndErrors.
  for (const auto& c : cases) {
    const CommandLine got = Parse(c.args);
    SCOPED_TRACE(Joined(c.args));
    EXPECT_EQ(got.mode, c.mode);
    EXPECT_EQ(got.animate, c.animate);
    EXPECT_EQ(got.smooth, c.smooth);
    EXPECT_EQ(got.text, c.text);
  }
}

TEST(CommandLine, HelpListsOurOptionsAndNamesQtsOwn) {
  for (const char* option : {"--help", "-h"}) {
    const CommandLine help = Parse({option});
    EXPECT_EQ(help.mode, CommandLine::kPrint);
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the usage line.
    EXPECT_EQ(help.text.rfind("Usage: freehand [options] [FILE]\n", 0), 0u) << help.text;
    for (const char* listed : {"--export <OUT>", "--animate", "--smooth", "--help", "--version", "-style NAME"})
      EXPECT_NE(help.text.find(listed), std::string::npos) << listed;
  }
}

// Sets the variables for one case and puts them back after.
class Environment {
 public:
  // A null value unsets the variable. Each name may be given once: the destructor restores in the
  // order of saving, so a repeated name would end up with the value its first entry had set. The
  // names are kept as pointers and must outlive the object, as literals do.
  explicit Environment(std::vector<std::pair<const char*, const char*>> vars) {
    for (auto [name, value] : vars) {
      const char* old = std::getenv(name);
      // The old value is copied before the variable is changed, because setenv or unsetenv may
      // invalidate the pointer that getenv returned.
      saved_.push_back({name, old != nullptr, old ? old : ""});
      value ? setenv(name, value, 1) : unsetenv(name);
    }
  }
  ~Environment() {
    for (const auto& s : saved_) s.had ? setenv(s.name, s.value.c_str(), 1) : unsetenv(s.name);
  }

 private:
  struct Saved {
    const char* name;
    // Tells a variable that was unset from one set to the empty string; `value` is empty for both,
    // but only the second is set again.
    bool had;
    std::string value;
  };
  std::vector<Saved> saved_;
};

// A Unix socket at `path`: listening, as a compositor's, or only bound, as one left by a compositor that died.
class Socket {
 public:
  // The constructor reports failure through Ok() alone, so a test has to ask before relying on the
  // socket. Binding creates the file at `path`, and closing the descriptor does not remove it, so
  // a path can be bound only once.
  Socket(const std::string& path, bool listening) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The structure starts zeroed and the last byte is left alone, so the path is always
    // terminated; a longer one is cut off to fit.
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    // Each step runs only if the one before it succeeded. Without listen() the file exists but a
    // connection to it is refused, which is what sets the "dead" socket apart from a missing one.
    ok_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && (!listening || listen(fd_, 4) == 0);
  }
  ~Socket() { close(fd_); }
  bool Ok() const { return ok_; }

 private:
  int fd_;
  bool ok_ = false;
};

// Replaces each "{run}" in `s` with `run`.
std::string WithRun(std::string s, const std::string& run) {
  // Every pass searches from the start again, and 5 is the length of "{run}". `run` must not
  // contain that marker itself, or the loop would never end.
  for (std::size_t at; (at = s.find("{run}")) != std::string::npos;) s.replace(at, 5, run);
  return s;
}

// No X server is reachable here; the Wayland sockets are this test's own.
TEST(DisplayCheck, FollowsQtsPlatformListAndNamesWhatIsUnreachable) {
  files::TempFolder run("freehand-run");
  // Declared after the folder, so both sockets are closed before the folder object is destroyed.
  // The name wayland-0 is the one a client tries when WAYLAND_DISPLAY is unset, which the row with
  // only a Wayland session relies on.
  const Socket compositor(run / "wayland-0", true), dead(run / "dead", false);
  ASSERT_TRUE(compositor.Ok() && dead.Ok());
  // Kept in a variable of its own because the table stores its c_str() pointer, which must stay
  // valid throughout the loop.
  const std::string absolute = run / "wayland-0";
  const struct {
    std::vector<std::string> qt;  // options for Qt after argv[0]
    // Null means the variable is unset for that row.
    const char *platform, *display, *wayland, *session;
    bool runtime;  // XDG_RUNTIME_DIR is the folder with the sockets, else unset
    // One of the two is empty in each row: either there is a problem and no platform is chosen, or
    // the other way round. The folder's name differs from run to run, so `problem` writes it as
    // {run}.
    std::string problem, chosen;
  } cases[] = {
      {{}, nullptr, ":4711", nullptr, nullptr, true, "cannot open display :4711", ""},
      {{}, "xcb", ":4711", "wayland-0", nullptr, true, "cannot open display :4711", ""},
      {{}, nullptr, nullptr, nullptr, nullptr, true, "no display found (DISPLAY is not set)", ""},
      {{}, nullptr, nullptr, nullptr, "x11", true, "no display found (DISPLAY is not set)", ""},
      {{}, "offscreen", nullptr, nullptr, nullptr, true, "", "offscreen"},  // Qt's own affair
      // Qt tries Wayland first when WAYLAND_DISPLAY is set or the session is Wayland, then X.
      {{}, nullptr, nullptr, "nowhere", nullptr, true,
       "cannot connect to Wayland display nowhere at {run}/nowhere; no display found (DISPLAY is not set)", ""},
      {{}, nullptr, ":4711", "nowhere", nullptr, false,
       "cannot connect to Wayland display nowhere (XDG_RUNTIME_DIR is not set); cannot open display :4711", ""},
      {{}, nullptr, nullptr, "dead", "x11", true,
       "cannot connect to Wayland display dead at {run}/dead; no display found (DISPLAY is not set)", ""},
      {{}, nullptr, nullptr, "wayland-0", nullptr, true, "", "wayland;xcb"},
      {{}, nullptr, nullptr, absolute.c_str(), nullptr, false, "", "wayland;xcb"},
      {{}, nullptr, nullptr, nullptr, "wayland", true, "", "wayland;xcb"},  // the default socket
      {{}, "wayland-egl;offscreen", nullptr, "nowhere", nullptr, true, "", "offscreen"},
      {{}, "xcb", nullptr, "wayland-0", nullptr, true, "no display found (DISPLAY is not set)", ""},
      // -platform and -display on the command line win over the environment.
      {{"-platform", "offscreen"}, "xcb", ":4711", nullptr, nullptr, true, "", "offscreen"},
      {{"--platform", "xcb"}, nullptr, nullptr, "wayland-0", nullptr, true, "no display found (DISPLAY is not set)", ""},
      {{"-platform", "wayland"}, "xcb", ":4711", "wayland-0", nullptr, true, "", "wayland"},
      {{"-display", ":4712"}, nullptr, ":4711", nullptr, nullptr, true, "cannot open display :4712", ""},
  };
  for (const auto& c : cases) {
    // Must be in place before the DisplayCheck is built and lasts until the end of the pass, when
    // the previous values return. WAYLAND_SOCKET is cleared for every row, since a Wayland client
    // prefers an inherited connection named there to WAYLAND_DISPLAY.
    Environment env({{"QT_QPA_PLATFORM", c.platform},
                     {"DISPLAY", c.display},
                     {"WAYLAND_DISPLAY", c.wayland},
                     {"WAYLAND_SOCKET", nullptr},
                     {"XDG_SESSION_TYPE", c.session},
                     {"XDG_RUNTIME_DIR", c.runtime ? run.path().c_str() : nullptr}});
    std::vector<std::string> qt{"freehand"};
    qt.insert(qt.end(), c.qt.begin(), c.qt.end());
    const shell::DisplayCheck check(qt);
    SCOPED_TRACE(Joined(c.qt) + " QT_QPA_PLATFORM=" + (c.platform ? c.platform : "-") + " DISPLAY=" +
                 (c.display ? c.display : "-") + " WAYLAND_DISPLAY=" + (c.wayland ? c.wayland : "-"));
    EXPECT_EQ(check.Problem().English(), WithRun(c.problem, run.path()));
    EXPECT_EQ(check.Platform(), c.chosen);
  }
}

struct Answer {
  // The exit code, 128 plus the signal number if a signal ended the program, or -1 if it could not
  // be started or waited for.
  int status;
  std::string out, err;
};

// The program run with `args` and only `env` as its environment, standard
// output going to `out` ("" for a file read back).
Answer Freehand(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& out) {
  files::TempFolder folder("freehand-cli");
  const std::string outFile = out.empty() ? folder / "out" : out;
  const pid_t pid = fork();
  if (pid == 0) {
    const int o = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open((folder / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // 126 for a failed redirection and 127 below for a failed start follow the shell's custom, and
    // reach the test as an unexpected status. _exit leaves without flushing stdio buffers copied
    // from the parent or running its exit handlers.
    if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) _exit(126);
    // execve takes pointers to non-const characters but does not write through them, hence the
    // casts.
    std::vector<char*> argv{const_cast<char*>(FREEHAND_EXE)}, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& v : env) envp.push_back(const_cast<char*>(v.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    // Returns only on failure. `envp` is the child's entire environment, so nothing from the
    // test's own session, such as DISPLAY or LANG, gets through.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return {-1, "", "cannot run " FREEHAND_EXE};
  // Only a file made here is read back. A device such as /dev/full would deliver zero bytes
  // without end.
  const files::Bytes o = out.empty() ? files::Read(outFile) : files::Bytes{}, e = files::Read(folder / "err");
  // A program ended by signal 11, for example, gives 128 + 11 = 139.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), {o.begin(), o.end()}, {e.begin(), e.end()}};
}

// Everything that ends before a window: a full output is an error, a bad
// option or an unreachable display one line and its status.
TEST(CommandLine, ProgramAnswersBeforeAnyWindow) {
  files::TempFolder run("freehand-run");
  // The environment handed over is complete in itself, so PATH has to be passed on explicitly,
  // with a plain default if the test has none.
  const std::string path = std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  const std::string runtime = "XDG_RUNTIME_DIR=" + run.path();
  const std::string full = "cannot write to standard output: No space left on device\n";
  const struct {
    std::vector<std::string> args, env;
    std::string out;  // where standard output goes; "" to read it back
    // 0 when the answer was printed, 1 when output or the display failed, 2 when the command line
    // was wrong.
    int status;
    std::string err;
    // Also false for the /dev/full rows, where Freehand returns an empty `out` without reading
    // anything.
    bool printed;  // whether standard output holds something
  } cases[] = {
      {{"--help"}, {path}, "", 0, "", true},
      {{"--version"}, {path}, "", 0, "", true},
      {{"--help"}, {path}, "/dev/full", 1, "freehand: " + full, false},
      {{"--version"}, {path}, "/dev/full", 1, "freehand: " + full, false},
      {{"-h", "-style", "Fusion"}, {path}, "/dev/full", 1, "freehand: " + full, false},
      {{"-bogus"}, {path}, "", 2, "freehand: unknown option 'bogus' (try --help)\n", false},
      // The C locale speaks English whatever LANGUAGE asks for.
      {{"-bogus"}, {path, "LANG=C.UTF-8", "LANGUAGE=de"}, "", 2, "freehand: unknown option 'bogus' (try --help)\n", false},
      {{"-bogus"}, {path, "LC_ALL=POSIX", "LANG=de_DE.UTF-8", "LANGUAGE=de"}, "", 2,
       "freehand: unknown option 'bogus' (try --help)\n", false},
      {{"-style"}, {path}, "", 2, "freehand: missing value after '-style' (try --help)\n", false},
      {{}, {path, "WAYLAND_DISPLAY=nowhere", runtime}, "", 1,
       "freehand: cannot connect to Wayland display nowhere at " + run.path() +
           "/nowhere; no display found (DISPLAY is not set)\n", false},
      {{"-style", "Fusion"}, {path, "DISPLAY=:4711"}, "", 1, "freehand: cannot open display :4711\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.args) + " > " + (c.out.empty() ? "file" : c.out));
    const Answer a = Freehand(c.args, c.env, c.out);
    EXPECT_EQ(a.status, c.status);
    EXPECT_EQ(a.err, c.err);
    EXPECT_EQ(!a.out.empty(), c.printed) << a.out;
  }
}

// The command line's errors, Qt's own among them, in every language: UTF-8
// text, with only the bytes of an argument that are not text escaped.
TEST(CommandLine, ErrorsAreTextInEveryLanguage) {
  const std::string path = std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  const struct {
    std::vector<std::string> args;
    // Empty for {"a", "b"}, whose message quotes no argument; searching for "" always succeeds, so
    // that check then demands nothing.
    const char* kept;  // what of the argument the line shows
  } errors[] = {
      {{"--bogus"}, "bogus"},
      {{"-b\xc3\xb6gus"}, "b\xc3\xb6gus"},           // valid UTF-8 stays as it is
      {{"--b\xffg\xc3\xbcs"}, "b\\xffg\xc3\xbcs"},  // a byte that is not text is escaped
      {{"--export"}, "--export"},
      {{"--animate=yes", "a"}, "animate"},
      {{"-style"}, "-style"},
      {{"a", "b"}, ""},
  };
  // The environments a user's desktop sets: the language is the first one we have.
  const std::vector<std::vector<std::string>> environments = {
      {"LANG=de_DE.UTF-8", "LANGUAGE=de"}, {"LANG=fr_FR.UTF-8", "LANGUAGE=fr"},
      {"LANG=es_ES.UTF-8", "LANGUAGE=es"}, {"LANG=it_IT.UTF-8", "LANGUAGE=it"},
      {"LANG=pt_BR.UTF-8", "LANGUAGE=pt_BR"}, {"LANG=ru_RU.UTF-8", "LANGUAGE=mhr:ru"},
      {"LANG=zh_SG.UTF-8"}, {"LANG=ja_JP.UTF-8", "LANGUAGE=ja"},
  };
  // Every error is tried in every environment, 8 times 7 runs of the program.
  for (const auto& env : environments) {
    for (const auto& e : errors) {
      std::vector<std::string> vars = env;
      vars.push_back(path);
      SCOPED_TRACE(Joined(vars) + " freehand " + Joined(e.args));
      const Answer a = Freehand(e.args, vars, "");
      EXPECT_EQ(a.status, 2);
      const QByteArray bytes = QByteArray::fromStdString(a.err);
      // Decoding puts U+FFFD in place of invalid bytes, so they do not survive the round trip: a
      // lone ff would come back as ef bf bd and differ.
      EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << "not UTF-8: " << a.err;
      EXPECT_EQ(a.err.rfind("freehand: ", 0), 0u) << a.err;
      EXPECT_NE(a.err.find(e.kept), std::string::npos) << a.err;
      // Conversion to a character set that lacks a letter commonly leaves '?' in its place. The
      // check also means that no translation of these messages may have a question mark of its
      // own.
      EXPECT_EQ(a.err.find('?'), std::string::npos) << a.err;
      // Both searches must stop at the same place or both find nothing, so the first escape in the
      // line, if there is one, has to be \xff. Were the letter in the second row escaped, its \xc3
      // would be found by the first search only.
      EXPECT_EQ(a.err.find("\\x"), a.err.find("\\xff")) << a.err;
      // The English hint serves as the sign of an untranslated line. A translation may still name
      // --help, but not right after the word "try".
      EXPECT_EQ(a.err.find("try --help"), std::string::npos) << "not translated: " << a.err;
    }
  }
}

}  // namespace
