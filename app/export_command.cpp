/*
 * Exports one drawing to a picture file and turns the outcome into an exit status. The output path
 * is checked before the drawing is read; the strokes then go into a store, from which the picture
 * is made and saved. Errors travel as strings, empty meaning success, and each failure ends in one
 * message and status 1.
 */
#include "app/export_command.h"

#include <QtGlobal>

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
#include "shell/window_texts.h"
#include "stroke/write_access.h"
#include "window/display_name.h"
#include "window/drawing_files.h"
#include "window/same_file.h"

namespace {

// One line on standard error: the file, then why, in the user's language.
void Say(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "freehand: %s: %s\n", window::DisplayName(name).c_str(), shell::ErrorText(why).c_str());
}

// Returns the exit status so that a caller can report and leave in one statement.
int Fail(const std::string& name, const std::string& why) {
  Say(name, why);
  return 1;
}

}  // namespace

int ExportCommand(const std::string& drawing, const std::string& out, bool animate, bool smooth) {
  // Replacing the drawing with its picture would lose the drawing.
  if (window::SameFile(drawing, out)) return Fail(out, QT_TRANSLATE_NOOP("window", "that is the drawing being exported"));
  // A protected file stays as it is; a folder that cannot be written is named as the cause.
  if (const stroke::WriteCheck check = stroke::CheckWrite(out); check.block != stroke::WriteBlock::kNone)
    return Fail(check.block == stroke::WriteBlock::kReadOnlyFolder ? check.folder : out,
                stroke::WriteBlockText(check.block));
  // Reading, rendering and saving all allocate; running out of memory in any of them becomes a
  // message and status 1.
  try {
    std::vector<stroke::StoredStroke> strokes;
    if (const std::string e = window::DrawingFiles::Read(drawing, strokes); !e.empty()) return Fail(drawing, e);
    stroke::StrokeStore store;
    if (!store.ReplaceAll(strokes)) return Fail(drawing, QT_TRANSLATE_NOOP("window", "out of memory"));
    const picture::PathStyle style = smooth ? picture::PathStyle::kSmooth : picture::PathStyle::kExact;
    std::string error;
    // The extension picks the format, and a name with neither .svg nor .pdf gets PNG data. The
    // path style matters only for SVG and PDF.
    if (shell::HasExtension(out, ".svg")) {
      const std::string text =
          animate ? picture::AnimatedSvg(store, true, style) : picture::DrawingSvg(store, true, style);
      // Passed as pointer and length, so no terminating null reaches the file.
      error = shell::SaveFile(out, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } else if (shell::HasExtension(out, ".pdf")) {
      error = shell::SavePdf(out, {picture::BoardPaths(store, style), true}, window::DisplayName(drawing));
    } else if (animate) {
      error = shell::SaveFile(out, picture::AnimatedPng(store));
    } else {
      error = shell::SavePng(out, picture::BoardImage(store));
    }
    if (!error.empty()) return Fail(out, error);
    // A notice, not a failure: the file has been written, so the status stays 0.
    if (animate && store.StrokeCount() == 0)  // nothing to replay
      Say(drawing, QT_TRANSLATE_NOOP("window", "the drawing has no strokes; the animation is one frame"));
    return 0;
  } catch (const std::bad_alloc&) {
    return Fail(drawing, QT_TRANSLATE_NOOP("window", "out of memory"));
  }
}
