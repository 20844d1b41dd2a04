/*
 * Turns a stroke store into picture data and hands it to the desktop callback that the chosen
 * format needs. Both write functions test that callback before rendering, so an unset one costs no
 * work and gives an empty optional; otherwise the callback's own result is passed back. No state
 * is kept between calls.
 */
#include "window/export_formats.h"

#include <cstdint>
#include <span>

#include "fs/path_parts.h"
#include "picture/animated_png.h"
#include "picture/animated_svg.h"
#include "picture/board_geometry.h"
#include "picture/board_image.h"
#include "picture/board_paths.h"
#include "picture/drawing_svg.h"

namespace window {

namespace {

// A view, not a copy: the string must outlive it. In the calls below the temporary string lives
// until writeFile has returned.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

const char* ExtensionOf(ImageFormat format) {
  return format == ImageFormat::kSvg ? ".svg" : format == ImageFormat::kPdf ? ".pdf" : ".png";
}

std::optional<ImageFormat> FormatOfName(const std::string& path) {
  const std::string name = fs::NameOf(path);
  // The last dot counts: "a.svg.PNG" gives ".PNG", compared below as ".png".
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string ext = name.substr(dot);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // Comparing through ExtensionOf keeps both directions in step; a new format must join this list
  // too.
  for (const ImageFormat format : {ImageFormat::kPng, ImageFormat::kSvg, ImageFormat::kPdf})
    if (ext == ExtensionOf(format)) return format;
  return std::nullopt;
}

std::optional<std::string> WriteBoard(const DesktopServices& writers, const stroke::StrokeStore& store,
                                      const ExportChoice& choice, const std::string& title) {
  const std::string& path = choice.path;
  if (choice.format == ImageFormat::kSvg) {
    if (!writers.writeFile) return std::nullopt;
    return writers.writeFile(path, Bytes(picture::DrawingSvg(store, choice.background, choice.style)));
  }
  if (choice.format == ImageFormat::kPdf) {
    if (!writers.writePdf) return std::nullopt;
    return writers.writePdf(path, picture::BoardPaths(store, choice.style), choice.background, title);
  }
  // BoardImage takes only the store, so a PNG ignores the choice's style.
  if (choice.background) {
    if (!writers.writePng) return std::nullopt;
    return writers.writePng(path, picture::BoardImage(store));
  }
  if (!writers.writeTransparentPng) return std::nullopt;
  return writers.writeTransparentPng(path, picture::BoardImage(store), picture::BoardColor);
}

std::optional<std::string> WriteAnimation(const DesktopServices& writers, const stroke::StrokeStore& store,
                                          const ExportChoice& choice) {
  if (!writers.writeFile) return std::nullopt;
  if (choice.format == ImageFormat::kSvg)
    return writers.writeFile(choice.path, Bytes(picture::AnimatedSvg(store, choice.background, choice.style)));
  // Each format other than SVG ends here, kPdf included.
  return writers.writeFile(choice.path, picture::AnimatedPng(store, choice.background));
}

}  // namespace window
