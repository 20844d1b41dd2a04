// The command line, read without an application object, and the display
// check that runs before Qt starts.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/display_check.h"

namespace {

using shell::CommandLine;

CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "freehand");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return shell::ParseCommandLine(static_cast<int>(args.size()), argv.data());
}

TEST(CommandLine, ModesFilesAndErrors) {
  const struct {
    std::vector<std::string> args;
    CommandLine::Mode mode;
    std::string file, exportTo, text;
  } cases[] = {
      {{}, CommandLine::kWindow, "", "", ""},
      {{"a.freehand"}, CommandLine::kWindow, "a.freehand", "", ""},
      {{"--export", "o.png", "a.freehand"}, CommandLine::kExport, "a.freehand", "o.png", ""},
      {{"a.freehand", "--export=o.SVG"}, CommandLine::kExport, "a.freehand", "o.SVG", ""},
      {{"--version"}, CommandLine::kPrint, "", "", "freehand 1.0\n"},
      {{"--bogus"}, CommandLine::kError, "", "", "freehand: unknown option 'bogus' (try --help)"},
      {{"a", "b"}, CommandLine::kError, "", "", "freehand: one drawing at a time (try --help)"},
      {{"--export", "o.jpg", "a"}, CommandLine::kError, "", "", "freehand: --export needs a name ending in .png or .svg"},
      {{"--export", "o.png"}, CommandLine::kError, "", "", "freehand: --export needs a drawing to export (try --help)"},
      {{"--export"}, CommandLine::kError, "", "", "freehand: missing value after '--export' (try --help)"},
      // Names are argv's bytes, UTF-8 or not; extensions are matched in ASCII only.
      {{"d\xff\n.freehand"}, CommandLine::kWindow, "d\xff\n.freehand", "", ""},
      {{"--export", "o\xff.PnG", "\xe9t\xe9"}, CommandLine::kExport, "\xe9t\xe9", "o\xff.PnG", ""},
      {{"--export=\xc3\xa9.svg", "a"}, CommandLine::kExport, "a", "\xc3\xa9.svg", ""},
      {{"--export", "o.\xc5\xbfvg", "a"}, CommandLine::kError, "", "", "freehand: --export needs a name ending in .png or .svg"},
      {{"--export", "o.svg\n", "a"}, CommandLine::kError, "", "", "freehand: --export needs a name ending in .png or .svg"},
      {{"--export=a.png", "--export", "b.png", "a"}, CommandLine::kError, "", "", "freehand: one --export at a time (try --help)"},
      {{"--\xff"}, CommandLine::kError, "", "", "freehand: unknown option '\\xff' (try --help)"},
  };
  for (const auto& c : cases) {
    const CommandLine got = Parse(c.args);
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
    EXPECT_EQ(got.mode, c.mode);
    EXPECT_EQ(got.file, c.file);
    EXPECT_EQ(got.exportTo, c.exportTo);
    EXPECT_EQ(got.text, c.text);
  }
  const CommandLine help = Parse({"--help"});
  EXPECT_EQ(help.mode, CommandLine::kPrint);
  EXPECT_EQ(help.text.rfind("Usage: freehand [options] [FILE]\n", 0), 0u) << help.text;
  EXPECT_NE(help.text.find("--export <OUT>"), std::string::npos);
}

// Sets the variables for one case and puts them back after.
class Environment {
 public:
  explicit Environment(std::vector<std::pair<const char*, const char*>> vars) {
    for (auto [name, value] : vars) {
      const char* old = std::getenv(name);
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
    bool had;
    std::string value;
  };
  std::vector<Saved> saved_;
};

TEST(DisplayCheck, AnUnreachableOrMissingDisplayIsNamed) {
  const struct {
    const char *platform, *display, *wayland;
    std::string problem;
  } cases[] = {
      {nullptr, ":4711", nullptr, "cannot open display :4711"},
      {"xcb", ":4711", "wayland-0", "cannot open display :4711"},
      {nullptr, nullptr, nullptr, "no display found (DISPLAY is not set)"},
      {"offscreen", nullptr, nullptr, ""},  // Qt's own affair
      {nullptr, nullptr, "wayland-0", ""},
  };
  for (const auto& c : cases) {
    Environment env({{"QT_QPA_PLATFORM", c.platform}, {"DISPLAY", c.display}, {"WAYLAND_DISPLAY", c.wayland}});
    EXPECT_EQ(shell::DisplayProblem(), c.problem) << (c.display ? c.display : "-");
  }
}

}  // namespace
