#pragma once
#include <optional>
#include <string>

#include "stroke/stroke_store.h"
#include "window/desktop_services.h"

namespace window {

// The one place that knows the export formats: each format's extension, and
// which of the desktop's writers writes it. The window's Export and the
// command line's --export both write through here.

// The extension, with its dot, that names a file of `format`: ".png", ".svg" or ".pdf".
const char* ExtensionOf(ImageFormat format);
// The format the extension of `path` names, in any case ("a.SVG": SVG); none for another or no extension.
std::optional<ImageFormat> FormatOfName(const std::string& path);

// Writes the board as `store` replays it to `choice.path`, in `choice`'s
// format, background and style: an SVG through `writers.writeFile`, a PDF
// titled `title` through `writePdf`, a PNG through `writePng` or, without the
// background, `writeTransparentPng`. "" or why not; none, with nothing
// written, when that writer is not set. May throw std::bad_alloc.
std::optional<std::string> WriteBoard(const DesktopServices& writers, const stroke::StrokeStore& store,
                                      const ExportChoice& choice, const std::string& title);
// The replay as an animated SVG (format kSvg, in `choice`'s style) or else an
// animated PNG, with or without the background, through `writers.writeFile`;
// the same results. May throw std::bad_alloc.
std::optional<std::string> WriteAnimation(const DesktopServices& writers, const stroke::StrokeStore& store,
                                          const ExportChoice& choice);

}  // namespace window
