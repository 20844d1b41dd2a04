// The one table of export formats: which format a name's extension asks for.
// The window's Export and the command line's --export both go by it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "window/export_formats.h"

namespace {

using window::ImageFormat;

TEST(ExportFormats, TheNamesExtensionInAnyCaseNamesTheFormat) {
  const struct {
    std::string path;
    std::optional<ImageFormat> format;
  } cases[] = {
      {"a.png", ImageFormat::kPng},
      {"/home/u/board.SVG", ImageFormat::kSvg},
      {"Drawing.Pdf", ImageFormat::kPdf},
      {"a.tar.svg", ImageFormat::kSvg},    // the last extension counts
      {".pdf", ImageFormat::kPdf},         // a hidden file is named by its extension too
      {"dir.png/drawing", std::nullopt},   // a dot in a folder is no extension
      {"dir.png/", std::nullopt},
      {"a.gif", std::nullopt},
      {"a.pngx", std::nullopt},
      {"a.svg.", std::nullopt},
      {"png", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(window::FormatOfName(c.path), c.format) << c.path;
  // Each format's own extension leads back to it.
  for (const ImageFormat f : {ImageFormat::kPng, ImageFormat::kSvg, ImageFormat::kPdf})
    EXPECT_EQ(window::FormatOfName(std::string("x") + window::ExtensionOf(f)), f);
}

}  // namespace
