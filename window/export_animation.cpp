// File -> Export Animation: the replay written as an animated PNG or SVG.
#include <new>

#include "stroke/drawing_file.h"
#include "window/drawing_files.h"
#include "window/export_formats.h"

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
    error = WriteAnimation(services_, board_.Store(), choice).value_or(text::Message());
  } catch (const std::bad_alloc&) {
    error = stroke::DrawingErrorText(stroke::DrawingError::kNoMemory);
  }
  if (!error.Empty())
    form_.ShowMessage(NotExported(choice.path, std::move(error)));
  else
    memory_.Exported(choice.path);
}

}  // namespace window
