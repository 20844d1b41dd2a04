#include "shell/export_command.h"

#include <QtGlobal>

#include <cstdio>
#include <new>
#include <vector>

#include "fs/display_name.h"
#include "fs/same_file.h"
#include "fs/write_access.h"
#include "shell/qt_desktop_services.h"
#include "shell/window_texts.h"
#include "window/drawing_files.h"
#include "window/export_formats.h"

namespace shell {

namespace {

// One line on standard error: the file, then why, in the user's language.
void Say(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "freehand: %s: %s\n", fs::DisplayName(name).c_str(), shell::ErrorText(why).c_str());
}

int Fail(const std::string& name, const std::string& why) {
  Say(name, why);
  return 1;
}

}  // namespace

int ExportCommand(const std::string& drawing, const std::string& out, bool animate, bool smooth) {
  // Replacing the drawing with its picture would lose the drawing.
  if (fs::SameFile(drawing, out)) return Fail(out, QT_TRANSLATE_NOOP("window", "that is the drawing being exported"));
  // A protected file stays as it is; a folder that cannot be written is named as the cause.
  if (const fs::WriteCheck check = fs::CheckWrite(out); check.block != fs::WriteBlock::kNone)
    return Fail(check.block == fs::WriteBlock::kReadOnlyFolder ? check.folder : out,
                fs::WriteBlockText(check.block));
  try {
    std::vector<stroke::StoredStroke> strokes;
    if (const std::string e = window::DrawingFiles::Read(drawing, strokes); !e.empty()) return Fail(drawing, e);
    stroke::StrokeStore store;
    if (!store.ReplaceAll(strokes)) return Fail(drawing, QT_TRANSLATE_NOOP("window", "out of memory"));
    // The command line lets through only names of the three formats; the
    // board's colour is always behind the strokes.
    const window::ExportChoice choice{out, window::FormatOfName(out).value_or(window::ImageFormat::kPng), true,
                                      smooth ? picture::PathStyle::kSmooth : picture::PathStyle::kExact};
    const window::DesktopServices writers = QtFileWriters();
    const std::string error = (animate ? window::WriteAnimation(writers, store, choice)
                                       : window::WriteBoard(writers, store, choice, fs::DisplayName(drawing)))
                                  .value_or("");
    if (!error.empty()) return Fail(out, error);
    if (animate && store.StrokeCount() == 0)  // nothing to replay
      Say(drawing, QT_TRANSLATE_NOOP("window", "the drawing has no strokes; the animation is one frame"));
    return 0;
  } catch (const std::bad_alloc&) {
    return Fail(drawing, QT_TRANSLATE_NOOP("window", "out of memory"));
  }
}

}  // namespace shell
