#include "app/export_command.h"

#include <cstdio>
#include <new>
#include <vector>

#include "shell/command_line.h"
#include "shell/save_file.h"
#include "window/board_image.h"
#include "window/display_name.h"
#include "window/drawing_files.h"
#include "window/drawing_svg.h"
#include "window/same_file.h"

namespace {

int Fail(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "freehand: %s: %s\n", window::DisplayName(name).c_str(), why.c_str());
  return 1;
}

}  // namespace

int ExportCommand(const std::string& drawing, const std::string& out) {
  // Replacing the drawing with its picture would lose the drawing.
  if (window::SameFile(drawing, out)) return Fail(out, "that is the drawing being exported");
  try {
    std::vector<stroke::StoredStroke> strokes;
    if (const std::string e = window::DrawingFiles::Read(drawing, strokes); !e.empty()) return Fail(drawing, e);
    stroke::StrokeStore store;
    if (!store.ReplaceAll(strokes)) return Fail(drawing, "out of memory");
    std::string error;
    if (shell::HasExtension(out, ".svg")) {
      const std::string svg = window::DrawingSvg(store);
      error = shell::SaveFile(out, {reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()});
    } else {
      error = shell::SavePng(out, window::BoardImage(store));
    }
    return error.empty() ? 0 : Fail(out, error);
  } catch (const std::bad_alloc&) {
    return Fail(drawing, "out of memory");
  }
}
