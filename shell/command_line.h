#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// What the command line asks for:
//   freehand [FILE]                    the window, with FILE open
//   freehand --export OUT.png|OUT.svg|OUT.pdf [--smooth] FILE   FILE's board written to OUT, no window
//   freehand --export OUT.png|OUT.svg --animate [--smooth] FILE   FILE's replay animated in OUT
// --smooth (the strokes fitted with curves) goes with an SVG or PDF only.
//   freehand --help | --version        printed on standard output
// Qt's standard options (-style NAME, -platform NAME, -reverse, ...) go to Qt
// with their values; "--" ends all options. Anything else is an error: one
// line for standard error.
struct CommandLine {
  enum Mode { kWindow, kExport, kPrint, kError };
  Mode mode = kWindow;
  std::string file;      // kWindow (may be ""), kExport: the drawing; argv's bytes
  std::string exportTo;  // kExport: a name ending in .png, .svg or (not animated) .pdf; argv's bytes
  bool animate = false;  // kExport: the replay as an animation rather than the board
  bool smooth = false;   // kExport: an SVG's or PDF's strokes fitted with curves; else exact
  std::string text;      // kPrint: what to print; kError: the line, without newline
  std::vector<std::string> qtArgs;  // argv[0], then Qt's options and their values as given, for the QApplication
};

// Reads argv[1..] without any application object, so it needs no display.
CommandLine ParseCommandLine(int argc, char** argv);

// Writes `text` to standard output and flushes it: "" when all of it was
// written, else why not (for one line on standard error).
std::string WriteStandardOutput(const std::string& text);

}  // namespace shell
