#include "app/export_command.h"

#include <cstdio>
#include <new>
#include <vector>

#include "shell/command_line.h"
#include "shell/save_file.h"
#include "stroke/write_access.h"
#include "window/animated_png.h"
#include "window/animated_svg.h"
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

int ExportCommand(const std::string& drawing, const std::string& out, bool animate) {
  // Replacing the drawing with its picture would lose the drawing.
  if (window::SameFile(drawing, out)) return Fail(out, "that is the drawing being exported");
  // A protected file stays as it is; a folder that cannot be written is named as the cause.
  if (const stroke::WriteCheck check = stroke::CheckWrite(out); check.block != stroke::WriteBlock::kNone)
    return Fail(check.block == stroke::WriteBlock::kReadOnlyFolder ? check.folder : out,
                stroke::WriteBlockText(check.block));
  try {
    std::vector<stroke::StoredStroke> strokes;
    if (const std::string e = window::DrawingFiles::Read(drawing, strokes); !e.empty()) return Fail(drawing, e);
    stroke::StrokeStore store;
    if (!store.ReplaceAll(strokes)) return Fail(drawing, "out of memory");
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
      std::fprintf(stderr, "freehand: %s: the drawing has no strokes; the animation is one frame\n",
                   window::DisplayName(drawing).c_str());
    return 0;
  } catch (const std::bad_alloc&) {
    return Fail(drawing, "out of memory");
  }
}
