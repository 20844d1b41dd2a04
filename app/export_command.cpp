#include "app/export_command.h"

#include <cstdio>
#include <new>
#include <vector>

#include "picture/animated_png.h"
#include "picture/animated_svg.h"
#include "picture/board_image.h"
#include "picture/board_paths.h"
#include "picture/drawing_svg.h"
#include "shell/board_vectors.h"
#include "shell/command_line.h"
#include "shell/save_file.h"
#include "window/display_name.h"
#include "window/drawing_files.h"
#include "window/same_file.h"

namespace {

int Fail(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "freehand: %s: %s\n", window::DisplayName(name).c_str(), why.c_str());
  return 1;
}

}  // namespace

int ExportCommand(const std::string& drawing, const std::string& out, bool animate, bool smooth) {
  // Replacing the drawing with its picture would lose the drawing.
  if (window::SameFile(drawing, out)) return Fail(out, "that is the drawing being exported");
  try {
    std::vector<stroke::StoredStroke> strokes;
    if (const std::string e = window::DrawingFiles::Read(drawing, strokes); !e.empty()) return Fail(drawing, e);
    stroke::StrokeStore store;
    if (!store.ReplaceAll(strokes)) return Fail(drawing, "out of memory");
    const picture::PathStyle style = smooth ? picture::PathStyle::kSmooth : picture::PathStyle::kExact;
    std::string error;
    if (shell::HasExtension(out, ".svg")) {
      const std::string text =
          animate ? picture::AnimatedSvg(store, true, style) : picture::DrawingSvg(store, true, style);
      error = shell::SaveFile(out, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } else if (shell::HasExtension(out, ".pdf")) {
      error = shell::SavePdf(out, {picture::BoardPaths(store, style), true}, window::DisplayName(drawing));
    } else if (animate) {
      error = shell::SaveFile(out, picture::AnimatedPng(store));
    } else {
      error = shell::SavePng(out, picture::BoardImage(store));
    }
    if (!error.empty()) return Fail(out, error);
    if (animate && store.StrokeCount() == 0)  // nothing to replay
      std::fprintf(stderr, "freehand: %s: the drawing has no strokes; the animation is one frame\n",
                   window::DisplayName(drawing).c_str());
    return 0;
  } catch (const std::bad_alloc&) {
    return Fail(drawing, "out of memory");
  }
}
