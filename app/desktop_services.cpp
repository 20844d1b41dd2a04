/*
 * Fills a table of callbacks through which the window code asks questions, writes files, copies,
 * prints and defers work. Shell functions are assigned directly or wrapped in lambdas that adapt
 * arguments and turn the shell's answer types into the window's. The two settings callbacks share
 * one Settings object.
 */
#include "app/desktop_services.h"

#include <memory>

#include "shell/board_output.h"
#include "shell/event_loop.h"
#include "shell/file_dialogs.h"
#include "shell/save_file.h"
#include "shell/settings.h"

namespace {

// The svg flag alone picks the format: true gives kSvg, false gives kPng, whatever the path ends
// in.
window::ExportChoice Choice(const shell::ExportName& name) {
  return {name.path, name.svg ? window::ImageFormat::kSvg : window::ImageFormat::kPng, name.background};
}

}  // namespace

window::DesktopServices QtDesktopServices() {
  window::DesktopServices s;
  s.askSaveChanges = [](const std::string& name) {
    switch (shell::AskSaveChanges(name)) {
      case shell::SaveChangesAnswer::kSave: return window::SaveAnswer::kSave;
      case shell::SaveChangesAnswer::kDiscard: return window::SaveAnswer::kDiscard;
      // Cancel leaves the switch for the final return, so an unlisted value also counts as cancel
      // and neither saves nor discards.
      case shell::SaveChangesAnswer::kCancel: break;
    }
    return window::SaveAnswer::kCancel;
  };
  s.askOverwrite = [](const std::string& name) {
    switch (shell::AskOverwrite(name)) {
      case shell::OverwriteAnswer::kOverwrite: return window::OverwriteAnswer::kOverwrite;
      case shell::OverwriteAnswer::kSaveAs: return window::OverwriteAnswer::kSaveAs;
      case shell::OverwriteAnswer::kCancel: break;
    }
    return window::OverwriteAnswer::kCancel;
  };
  s.askSaveElsewhere = shell::AskSaveElsewhere;
  // forSaving picks the title and is also passed on to the dialog; the filter and extension are
  // the same either way.
  s.askFileName = [](window::FileKind, bool forSaving, const std::string& suggested) {
    return shell::AskFileName(forSaving ? "save drawing" : "open drawing", "drawings (*.freehand)", "freehand",
                              forSaving, suggested);
  };
  s.askExportName = [](const std::string& suggested) { return Choice(shell::AskExportName(suggested)); };
  s.askAnimationName = [](const std::string& suggested) { return Choice(shell::AskAnimationName(suggested)); };
  s.writeFile = shell::SaveFile;
  s.writePng = [](const std::string& path, const gfx::Surface& image) { return shell::SavePng(path, image); };
  s.writeTransparentPng = [](const std::string& path, const gfx::Surface& image, gfx::TColor clear) {
    return shell::SavePng(path, image, clear);
  };
  s.copyImage = shell::CopyImage;
  s.printImage = shell::PrintImage;
  s.callLater = shell::CallLater;
  // The settings file is opened at each call, so nothing is read at start-up.
  const auto settings = std::make_shared<shell::Settings>();
  // Captured by value: the shared pointer keeps the Settings object alive after this function has
  // returned.
  s.recall = [settings](const std::string& key) { return settings->Recall(key); };
  s.remember = [settings](const std::string& key, const std::vector<std::string>& values) {
    settings->Remember(key, values);
  };
  return s;
}
