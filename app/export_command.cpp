#include "app/export_command.h"

#include <cstdio>
#include <new>
#include <vector>

#include "shell/save_file.h"
#include "stroke/drawing_file.h"
#include "window/board_image.h"
#include "window/drawing_svg.h"

namespace {

int Fail(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "freehand: %s: %s\n", name.c_str(), why.c_str());
  return 1;
}

bool IsSvg(const std::string& out) {
  if (out.size() < 4) return false;
  std::string ext = out.substr(out.size() - 4);
  for (char& c : ext) c = static_cast<char>(c | 0x20);
  return ext == ".svg";
}

}  // namespace

int ExportCommand(const std::string& drawing, const std::string& out) {
  try {
    std::vector<std::uint8_t> bytes;
    std::vector<stroke::StoredStroke> strokes;
    stroke::DrawingError e = stroke::ReadDrawingFile(drawing, bytes);
    if (e == stroke::DrawingError::kNone) e = stroke::DecodeDrawing(bytes, strokes);
    stroke::StrokeStore store;
    if (e == stroke::DrawingError::kNone && !store.ReplaceAll(strokes)) e = stroke::DrawingError::kNoMemory;
    if (e != stroke::DrawingError::kNone) return Fail(drawing, stroke::DrawingErrorText(e));
    std::string error;
    if (IsSvg(out)) {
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
