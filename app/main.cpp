// The freehand program: the main window on the Qt host, or a command-line export.
#include <cstdio>
#include <vector>

#include "app/unsaved_work.h"
#include "fs/display_name.h"
#include "shell/command_line.h"
#include "shell/display_check.h"
#include "shell/file_dialogs.h"
#include "shell/event_loop.h"
#include "shell/export_command.h"
#include "shell/frame_window.h"
#include "shell/qt_desktop_services.h"
#include "shell/qt_host.h"
#include "shell/window_texts.h"
#include "toolkit/application.h"
#include "window/unit1.h"

int main(int argc, char** argv) {
  const shell::CommandLine command = shell::ParseCommandLine(argc, argv);
  switch (command.mode) {
    case shell::CommandLine::kPrint:
      if (const std::string error = shell::WriteStandardOutput(command.text); !error.empty()) {
        std::fprintf(stderr, "freehand: %s\n", error.c_str());
        return 1;
      }
      return 0;
    case shell::CommandLine::kError: std::fprintf(stderr, "%s\n", command.text.c_str()); return 2;
    case shell::CommandLine::kExport: return shell::ExportCommand(command.file, command.exportTo, command.animate, command.smooth);
    case shell::CommandLine::kWindow: break;
  }
  // The file first: a bad one is reported before anything starts.
  std::vector<stroke::StoredStroke> strokes;
  window::DiskCopy disk;
  if (!command.file.empty()) {
    if (const std::string error = window::DrawingFiles::Read(command.file, strokes, &disk); !error.empty()) {
      std::fprintf(stderr, "freehand: %s: %s\n", fs::DisplayName(command.file).c_str(),
                   shell::ErrorText(error).c_str());
      return 1;
    }
  }
  // Qt aborts when its platform fails; say so plainly instead.
  shell::DisplayCheck display(command.qtArgs);
  if (!display.Problem().empty()) {
    std::fprintf(stderr, "freehand: %s\n", shell::ErrorText(display.Problem()).c_str());
    return 1;
  }
  shell::QtHost host(command.qtArgs, std::move(display));
  tk::TApplication Application(host);
  Application.Initialize();
  window::TForm1& form = Application.CreateForm<window::TForm1>();
  UnsavedWork work(disk::JournalFolder::DefaultDir(), form);
  window::DesktopServices services = shell::QtDesktopServices([&host, &form] { return host.FrameOf(form); });
  work.Serve(services);
  form.Files().SetServices(std::move(services));
  form.RecallView();
  if (!command.file.empty()) {
    // Taken with its absolute name: the journal and later saves must not depend on the working folder.
    if (const std::string error = form.Files().Take(command.file, strokes, std::move(disk)); !error.empty()) {
      std::fprintf(stderr, "freehand: %s: %s\n", fs::DisplayName(command.file).c_str(),
                   shell::ErrorText(error).c_str());
      return 1;
    }
  }
  // A signal or the end of the desktop session ends the program without a
  // question; the journal keeps the drawing as it is for the next start.
  shell::OnQuitSignals([&form] {
    form.Files().KeepJournalNow();
    shell::QuitEventLoop();
  });
  shell::OnSessionEnd([&form, &work] {
    form.Files().KeepJournalNow();
    work.Flush();
  });
  // Once the window is up: unsaved work of earlier runs, unless a file was asked for.
  shell::CallLater(0, [&] {
    work.Started();
    if (command.file.empty()) work.OfferOrphans(form.Files(), [&host, &form](const std::string& file) {
      return shell::AskRecover(host.FrameOf(form), file);
    });
  });
  return Application.Run();
}
