#pragma once
#include <string>
#include <string_view>

namespace shell {

// What the command line asks for:
//   freehand [FILE]                    the window, with FILE open
//   freehand --export OUT.png|OUT.svg FILE   FILE's board written to OUT, no window
//   freehand --help | --version        printed on standard output
// Anything else is an error: one line for standard error.
struct CommandLine {
  enum Mode { kWindow, kExport, kPrint, kError };
  Mode mode = kWindow;
  std::string file;      // kWindow (may be ""), kExport: the drawing; argv's bytes
  std::string exportTo;  // kExport: a name ending in .png or .svg; argv's bytes
  std::string text;      // kPrint: what to print; kError: the line, without newline
};

// Reads argv[1..] without any application object, so it needs no display.
CommandLine ParseCommandLine(int argc, char** argv);

// Whether `name` ends in `ext` (lower case, with its dot); only the ASCII
// letters A-Z match their lower case, so no other character passes for one.
bool HasExtension(const std::string& name, std::string_view ext);

}  // namespace shell
