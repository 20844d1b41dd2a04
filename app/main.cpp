// The freehand program: the main window on the Qt host, or a command-line export.
#include <cstdio>
#include <vector>

#include "app/desktop_services.h"
#include "app/export_command.h"
#include "shell/command_line.h"
#include "shell/display_check.h"
#include "shell/qt_host.h"
#include "toolkit/application.h"
#include "window/unit1.h"

int main(int argc, char** argv) {
  const shell::CommandLine command = shell::ParseCommandLine(argc, argv);
  switch (command.mode) {
    case shell::CommandLine::kPrint: std::fputs(command.text.c_str(), stdout); return 0;
    case shell::CommandLine::kError: std::fprintf(stderr, "%s\n", command.text.c_str()); return 2;
    case shell::CommandLine::kExport: return ExportCommand(command.file, command.exportTo);
    case shell::CommandLine::kWindow: break;
  }
  // The file first: a bad one is reported before anything starts.
  std::vector<stroke::StoredStroke> strokes;
  if (!command.file.empty()) {
    if (const std::string error = window::DrawingFiles::Read(command.file, strokes); !error.empty()) {
      std::fprintf(stderr, "freehand: %s: %s\n", command.file.c_str(), error.c_str());
      return 1;
    }
  }
  // Qt aborts when its platform fails; say so plainly instead.
  if (const std::string problem = shell::DisplayProblem(); !problem.empty()) {
    std::fprintf(stderr, "freehand: %s\n", problem.c_str());
    return 1;
  }
  shell::QtHost host(argc, argv);
  tk::TApplication Application(host);
  Application.Initialize();
  window::TForm1& form = Application.CreateForm<window::TForm1>();
  form.Files().SetServices(QtDesktopServices());
  if (!command.file.empty()) {
    if (const std::string error = form.Files().Take(command.file, strokes); !error.empty()) {
      std::fprintf(stderr, "freehand: %s: %s\n", command.file.c_str(), error.c_str());
      return 1;
    }
  }
  return Application.Run();
}
