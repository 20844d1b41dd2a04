// File -> Export Animation: the replay written as an animated PNG or SVG.
#include <new>

#include "fs/display_name.h"
#include "stroke/drawing_file.h"
#include "window/drawing_files.h"
#include "window/export_formats.h"

namespace window {

using fs::DisplayName;

// Reads the record only: the drawing, its unsaved mark and the journal stay as they are.
void DrawingFiles::ExportAnimation() {
  form_.EndDrag();
  if (!services_.askAnimationName || !services_.writeFile) return;
  const ExportChoice choice = AskExportTarget(
      [this](const std::string& suggested, const ExportChoice&) { return services_.askAnimationName(suggested); },
      ExportSuggestion(), {});
  if (!MayExportTo(choice)) return;
  std::string error;
  try {
    error = WriteAnimation(services_, board_.Store(), choice).value_or("");
  } catch (const std::bad_alloc&) {
    error = stroke::DrawingErrorText(stroke::DrawingError::kNoMemory);
  }
  if (!error.empty())
    form_.ShowMessage("not exported: " + DisplayName(choice.path) + ": " + error);
  else
    memory_.Exported(choice.path);
}

}  // namespace window
