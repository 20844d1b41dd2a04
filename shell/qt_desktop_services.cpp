/*
 * Fills the callback table through which the window code reaches files, dialogs, clipboard,
 * printer and settings. QtDesktopServices starts from the writers of QtFileWriters and adds what
 * needs a window or an application. Its dialog callbacks each hold a copy of `mainWindow` and call
 * it at every use, so the parent is the window of that moment. Answers are converted between the
 * shell's types and the window's on the way through.
 */
#include "shell/qt_desktop_services.h"

#include <QCoreApplication>

#include <memory>

#include "shell/board_output.h"
#include "shell/event_loop.h"
#include "shell/file_dialogs.h"
#include "shell/save_file.h"
#include "shell/settings.h"

namespace shell {

namespace {

// A format that is neither SVG nor PDF becomes PNG. For example, kSvg with background true and
// smooth false gives kSvg, true and PathStyle::kExact.
window::ExportChoice Choice(const shell::ExportName& name) {
  const window::ImageFormat format = name.format == shell::ExportName::kSvg   ? window::ImageFormat::kSvg
                                     : name.format == shell::ExportName::kPdf ? window::ImageFormat::kPdf
                                                                              : window::ImageFormat::kPng;
  return {name.path, format, name.background, name.smooth ? picture::PathStyle::kSmooth : picture::PathStyle::kExact};
}

// The inverse of Choice, so that an earlier choice can go back into the export dialog. A style
// other than kSmooth gives smooth = false.
shell::ExportName Name(const window::ExportChoice& choice) {
  const shell::ExportName::Format format = choice.format == window::ImageFormat::kSvg   ? shell::ExportName::kSvg
                                           : choice.format == window::ImageFormat::kPdf ? shell::ExportName::kPdf
                                                                                        : shell::ExportName::kPng;
  return {choice.path, format, choice.background, choice.style == picture::PathStyle::kSmooth};
}

}  // namespace

window::DesktopServices QtFileWriters() {
  window::DesktopServices s;
  s.writeFile = shell::SaveFile;
  // SavePng is overloaded, so its bare name would be ambiguous here; the parameter lists of this
  // lambda and the next pick the overload.
  s.writePng = [](const std::string& path, const gfx::Surface& image) { return shell::SavePng(path, image); };
  s.writeTransparentPng = [](const std::string& path, const gfx::Surface& image, gfx::TColor clear) {
    return shell::SavePng(path, image, clear);
  };
  s.writePdf = [](const std::string& path, const std::vector<picture::StrokePath>& paths, bool background,
                  const std::string& title) { return shell::SavePdf(path, {paths, background}, title); };
  return s;
}

window::DesktopServices QtDesktopServices(std::function<QWidget*()> mainWindow) {
  window::DesktopServices s = QtFileWriters();
  s.askSaveChanges = [mainWindow](const std::string& name) {
    switch (shell::AskSaveChanges(mainWindow(), name)) {
      case shell::SaveChangesAnswer::kSave: return window::SaveAnswer::kSave;
      case shell::SaveChangesAnswer::kDiscard: return window::SaveAnswer::kDiscard;
      // Cancel leaves the switch for the return below it, as would a value outside the
      // enumerators: only an explicit answer can save or discard.
      case shell::SaveChangesAnswer::kCancel: break;
    }
    return window::SaveAnswer::kCancel;
  };
  s.askOverwrite = [mainWindow](const std::string& name) {
    switch (shell::AskOverwrite(mainWindow(), name)) {
      case shell::OverwriteAnswer::kOverwrite: return window::OverwriteAnswer::kOverwrite;
      case shell::OverwriteAnswer::kSaveAs: return window::OverwriteAnswer::kSaveAs;
      // Falls through to kCancel as above, so only an explicit answer overwrites.
      case shell::OverwriteAnswer::kCancel: break;
    }
    return window::OverwriteAnswer::kCancel;
  };
  s.askSaveElsewhere = [mainWindow](const std::string& why) { return shell::AskSaveElsewhere(mainWindow(), why); };
  // The file kind is ignored: each kind gets the same filter and extension, and only the title
  // depends on `forSaving`.
  s.askFileName = [mainWindow](window::FileKind, bool forSaving, const std::string& suggested) {
    // The macro only marks the text for the translation tools; translate() below looks it up at
    // each call, with the translations installed by then.
    const char* title = forSaving ? QT_TRANSLATE_NOOP("DesktopServices", "save drawing")
                                  : QT_TRANSLATE_NOOP("DesktopServices", "open drawing");
    return shell::AskFileName(mainWindow(), QCoreApplication::translate("DesktopServices", title).toStdString(),
                              QCoreApplication::translate("DesktopServices", "drawings (*.freehand)").toStdString(),
                              "freehand", forSaving, suggested);
  };
  s.askExportName = [mainWindow](const std::string& suggested, const window::ExportChoice& last) {
    return Choice(shell::AskExportName(mainWindow(), suggested, Name(last)));
  };
  s.askAnimationName = [mainWindow](const std::string& suggested) {
    return Choice(shell::AskAnimationName(mainWindow(), suggested));
  };
  s.copyImage = [](const gfx::Surface& image, const std::string& svg) { shell::CopyImage(image, svg); };
  s.printDrawing = [mainWindow](const std::vector<picture::StrokePath>& paths, const std::string& name,
                                const std::string& drawingFile) {
    return shell::PrintDrawing(mainWindow(), {paths, true}, name, drawingFile);
  };
  s.callLater = shell::CallLater;
  // The settings file is opened at each call, so nothing is read at start-up.
  const auto settings = std::make_shared<shell::Settings>();
  // Both callbacks, and copies of the returned table, share one Settings object, so its record of
  // having told a failure covers reads and writes together.
  s.recall = [settings](const std::string& key) { return settings->Recall(key); };
  // The message Remember returns is dropped here; a failure shows only through what Settings
  // itself prints.
  s.remember = [settings](const std::string& key, const std::vector<std::string>& values) {
    settings->Remember(key, values);
  };
  return s;
}

}  // namespace shell
