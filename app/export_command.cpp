#include "app/export_command.h"

#include <cstdio>
#include <new>
#include <vector>

#include "shell/save_file.h"
#include "window/drawing_files.h"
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
    std::vector<stroke::StoredStroke> strokes;
    if (const std::string e = window::DrawingFiles::Read(drawing, strokes); !e.empty()) return Fail(drawing, e);
    stroke::StrokeStore store;
    if (!store.ReplaceAll(strokes)) return Fail(drawing, "out of memory");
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
