#include "app/export_command.h"

#include <QtGlobal>

#include <cstdio>
#include <new>
#include <vector>

#include "shell/command_line.h"
#include "shell/save_file.h"
#include "shell/window_texts.h"
#include "window/animated_png.h"
#include "window/animated_svg.h"
#include "window/board_image.h"
#include "window/display_name.h"
#include "window/drawing_files.h"
#include "window/drawing_svg.h"
#include "window/same_file.h"

namespace {

// One line on standard error: the file, then why, in the user's language.
void Say(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "freehand: %s: %s\n", window::DisplayName(name).c_str(), shell::ErrorText(why).c_str());
}

int Fail(const std::string& name, const std::string& why) {
  Say(name, why);
  return 1;
}

}  // namespace

int ExportCommand(const std::string& drawing, const std::string& out, bool animate) {
  // Replacing the drawing with its picture would lose the drawing.
  if (window::SameFile(drawing, out)) return Fail(out, QT_TRANSLATE_NOOP("window", "that is the drawing being exported"));
  try {
    std::vector<stroke::StoredStroke> strokes;
    if (const std::string e = window::DrawingFiles::Read(drawing, strokes); !e.empty()) return Fail(drawing, e);
    stroke::StrokeStore store;
    if (!store.ReplaceAll(strokes)) return Fail(drawing, QT_TRANSLATE_NOOP("window", "out of memory"));
    std::string error;
    if (shell::HasExtension(out, ".svg")) {
      const std::string text = animate ? window::AnimatedSvg(store) : window::DrawingSvg(store);
      error = shell::SaveFile(out, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } else if (animate) {
      error = shell::SaveFile(out, window::AnimatedPng(store));
    } else {
      error = shell::SavePng(out, window::BoardImage(store));
    }
    if (!error.empty()) return Fail(out, error);
    if (animate && store.StrokeCount() == 0)  // nothing to replay
      Say(drawing, QT_TRANSLATE_NOOP("window", "the drawing has no strokes; the animation is one frame"));
    return 0;
  } catch (const std::bad_alloc&) {
    return Fail(drawing, QT_TRANSLATE_NOOP("window", "out of memory"));
  }
}
