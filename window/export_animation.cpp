// File -> Export Animation: the replay written as an animated PNG or SVG.
#include <new>

#include "stroke/drawing_file.h"
#include "picture/animated_png.h"
#include "picture/animated_svg.h"
#include "window/drawing_files.h"

namespace window {

// Reads the record only: the drawing, its unsaved mark and the journal stay as they are.
void DrawingFiles::ExportAnimation() {
  form_.EndDrag();
  if (!services_.askAnimationName || !services_.writeFile) return;
  const ExportChoice choice = AskExportTarget(
      [this](const std::string& suggested, const ExportChoice&) { return services_.askAnimationName(suggested); },
      ExportSuggestion(), {});
  if (!MayExportTo(choice)) return;
  text::Message error;
  try {
    if (choice.format == ImageFormat::kSvg) {
      const std::string text = picture::AnimatedSvg(board_.Store(), choice.background);
      error = services_.writeFile(choice.path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } else {
      error = services_.writeFile(choice.path, picture::AnimatedPng(board_.Store(), choice.background));
    }
  } catch (const std::bad_alloc&) {
    error = text::Message::Verbatim(stroke::DrawingErrorText(stroke::DrawingError::kNoMemory));
  }
  if (!error.Empty())
    form_.ShowMessage(NotExported(choice.path, std::move(error)));
  else
    memory_.Exported(choice.path);
}

}  // namespace window
