// The board as exported, copied and printed: a replay of the record off
// screen, and the record as SVG text.
#include <map>

#include "tests/support/english.h"
#include "picture/board_image.h"
#include "picture/drawing_svg.h"
#include "stroke/stored_stroke.h"
#include "tests/window/files_fixture.h"

namespace {

// The image is the board as a replay paints it, whatever the screen shows.
TEST_F(FilesTest, TheImageIsTheBoardsReplay) {
  form.Board().SetPenWidth(5);
  form.Board().SetPenColor(0x00FF00);
  Drag(0, 0, 799, 499);  // corner to corner: the pen runs off both ends
  form.Board().SetPenWidth(1);
  Drag(400, 10, 30, 480);
  form.RepaintBoard();
  const std::vector<gfx::TColor> board = BoardPixels();
  form.BitBtn1Click(nullptr);  // "clear" wipes the screen only
  const gfx::Surface image = picture::BoardImage(Store());
  ASSERT_EQ(image.Width(), 800);
  ASSERT_EQ(image.Height(), 500);
  std::vector<gfx::TColor> pixels;
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 800; ++x) pixels.push_back(image.PixelAt(x, y));
  EXPECT_TRUE(pixels == board);
  EXPECT_EQ(image.PixelAt(3, 3), 0x00FF00u);
  EXPECT_EQ(image.PixelAt(700, 20), 0xE0FFFFu);
}

// Worked by hand: width 2 paths run through pixel corners, odd widths through
// pixel centres; a run of equal steps, single or doubled, is one segment.
TEST_F(FilesTest, SvgOfSmallStrokes) {
  const stroke::StoredStroke strokes[] = {
      // black, width 2, from (10, 20): east twice, east
      {{0x000000, 2, 10, 20}, {2, 0, 0x08, 0x00}},
      // red, width 1, from (5, 5): south-east twice, south twice, east
      {{0x0000FF, 1, 5, 5}, {3, 0, 0xEF, 0x00}},
      // $00BBGGRR 808000, width 3, from (-3, -1): west, west twice, south
      {{0x808000, 3, -3, -1}, {3, 0, 0xC4, 0x06}},
  };
  for (const auto& s : strokes) ASSERT_TRUE(form.Board().Store().AppendStroke(s));
  const std::string round = "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
  EXPECT_EQ(picture::DrawingSvg(Store()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"500\" viewBox=\"0 0 800 500\">\n"
            "<rect width=\"800\" height=\"500\" fill=\"#ffffe0\"/>\n"
            "<path d=\"M10 20l3 0\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2" + round +
            "<path d=\"M5.5 5.5l2 2l0 2l1 0\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1" + round +
            "<path d=\"M-2.5 -0.5l-3 0l0 1\" fill=\"none\" stroke=\"#008080\" stroke-width=\"3" + round +
            "</svg>\n");
}

}  // namespace

namespace {

// Export and print with the desktop played by the test: each export dialog
// answers the next queued choice, and every image or file written is recorded.
class ExportTest : public FilesTest {
 protected:
  ExportTest() {
    window::DesktopServices s;
    s.askFileName = [this](window::FileKind, bool, const std::string&) { return Path("d.freehand"); };
    s.askExportName = [this](const std::string& suggested, const window::ExportChoice& last) {
      suggestions.push_back(suggested);
      lasts.push_back(last);
      EXPECT_FALSE(choices.empty()) << "an export the test did not expect";
      if (choices.empty()) return window::ExportChoice{};
      const window::ExportChoice c = choices.front();
      choices.erase(choices.begin());
      return c;
    };
    s.writeFile = [this](const std::string& path, std::span<const std::uint8_t> bytes) {
      const std::string text(bytes.begin(), bytes.end());
      if (path != Path("d.freehand")) written.push_back({"svg", path, text, {}, 0});
      std::ofstream(path, std::ios::binary) << text;
      return text::Message();
    };
    s.writePng = [this](const std::string& path, const gfx::Surface& image) {
      written.push_back({"png", path, "", Sample(image), 0});
      return text::Message();
    };
    s.writeTransparentPng = [this](const std::string& path, const gfx::Surface& image, gfx::TColor clear) {
      written.push_back({"transparent png", path, "", Sample(image), clear});
      return text::Message();
    };
    s.writePdf = [this](const std::string& path, const std::vector<picture::StrokePath>& paths, bool background,
                        const std::string& title) {
      written.push_back({"pdf", path, title, {}, 0, paths, background});
      return text::Message();
    };
    s.printDrawing = [this](const std::vector<picture::StrokePath>& paths, const std::string& name,
                            const std::string& file) {
      written.push_back({"print", name, file, {}, 0, paths});
      return text::Message();
    };
    s.copyImage = [this](const gfx::Surface& image, const std::string& svg) {
      written.push_back({"copy", "", svg, Sample(image), 0});
    };
    s.recall = [this](const std::string& key) { return settings[key]; };
    s.remember = [this](const std::string& key, const std::vector<std::string>& values) { settings[key] = values; };
    form.Files().SetServices(s);
    form.Board().SetPenColor(0x0000FF);
    form.Board().SetPenWidth(1);
    Drag(10, 10, 20, 10);
  }

  struct Written {
    std::string what, path, text;
    std::vector<gfx::TColor> sample;  // the image at (15, 10) and (700, 300)
    gfx::TColor clear;
    std::vector<picture::StrokePath> paths = {};  // a PDF's or a print's
    bool background = true;
  };
  static std::vector<gfx::TColor> Sample(const gfx::Surface& image) {
    return {image.PixelAt(15, 10), image.PixelAt(700, 300)};
  }

  std::vector<window::ExportChoice> choices;
  std::vector<std::string> suggestions;
  std::vector<window::ExportChoice> lasts;  // the kind each dialog was told was chosen last
  std::map<std::string, std::vector<std::string>> settings;
  std::vector<Written> written;
};

using window::ImageFormat;
const std::string kBoardRect = "<rect width=\"800\" height=\"500\" fill=\"#ffffe0\"/>\n";
const std::string kStrokePath = "<path d=\"M10.5 10.5l10 0\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1\"";

// Each of the dialog's kinds goes to its writer; the PDF gets the record's
// paths in the chosen style and is titled after the drawing.
TEST_F(ExportTest, EachKindGoesToItsWriter) {
  using picture::PathStyle;
  const struct {
    ImageFormat format;
    bool background;
    PathStyle style;
    const char* name;
    const char* writer;
  } kCases[] = {
      {ImageFormat::kPng, true, PathStyle::kExact, "a.png", "png"},
      {ImageFormat::kPng, false, PathStyle::kSmooth, "b.PNG", "transparent png"},
      {ImageFormat::kSvg, true, PathStyle::kExact, "c.svg", "svg"},
      {ImageFormat::kSvg, false, PathStyle::kExact, "d.Svg", "svg"},
      {ImageFormat::kSvg, true, PathStyle::kSmooth, "e.svg", "svg"},
      {ImageFormat::kPdf, true, PathStyle::kExact, "f.pdf", "pdf"},
      {ImageFormat::kPdf, false, PathStyle::kSmooth, "g.PDF", "pdf"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    written.clear();
    choices = {{Path(c.name), c.format, c.background, c.style}};
    form.Files().Export();
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(written.size(), 1u);
    const Written& w = written[0];
    EXPECT_EQ(w.what, c.writer);
    EXPECT_EQ(w.path, Path(c.name));
    if (c.format == ImageFormat::kSvg) {
      EXPECT_EQ(w.text.find(kBoardRect) != std::string::npos, c.background) << w.text;
      // A straight stroke is one line either way.
      EXPECT_NE(w.text.find(kStrokePath), std::string::npos) << w.text;
    } else if (c.format == ImageFormat::kPdf) {
      EXPECT_EQ(w.text, "freehand drawing");
      EXPECT_EQ(w.background, c.background);
      ASSERT_EQ(w.paths.size(), 1u);
      EXPECT_EQ(w.paths[0].color, 0x0000FFu);
      EXPECT_EQ(w.paths[0].width, 1);
      EXPECT_DOUBLE_EQ(w.paths[0].path.start.x, 10.5);
      ASSERT_FALSE(w.paths[0].path.pieces.empty());
      EXPECT_DOUBLE_EQ(w.paths[0].path.pieces.back().end.x, 20.5);
      EXPECT_DOUBLE_EQ(w.paths[0].path.pieces.back().end.y, 10.5);
    } else {
      EXPECT_EQ(w.sample, (std::vector<gfx::TColor>{0x0000FF, 0xE0FFFF}));  // the board's replay
      if (!c.background) {
        EXPECT_EQ(w.clear, 0xE0FFFFu);  // the board's colour goes
      }
    }
  }
}

// Without a background the SVG is the same text less its rectangle.
TEST_F(ExportTest, SvgWithoutTheBackgroundRectangle) {
  EXPECT_EQ(picture::DrawingSvg(Store(), false),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"500\" viewBox=\"0 0 800 500\">\n" +
                kStrokePath + " stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n</svg>\n");
}

TEST_F(ExportTest, RefusedWithoutWriting) {
  form.Files().Save();  // the drawing is d.freehand
  const struct {
    window::ExportChoice choice;
    std::string message;
  } kCases[] = {
      {{Path("x.png"), ImageFormat::kSvg, true}, "export needs a name ending in .svg"},
      {{Path("x.svg"), ImageFormat::kPng, false}, "export needs a name ending in .png"},
      {{Path("x.svg"), ImageFormat::kPdf, true}, "export needs a name ending in .pdf"},
      {{Path("x.pdf"), ImageFormat::kSvg, true}, "export needs a name ending in .svg"},
      {{Path("x.jpg"), ImageFormat::kPng, true}, "export needs a name ending in .png"},
      {{Path("x"), ImageFormat::kPng, true}, "export needs a name ending in .png"},
      {{Path("d.freehand"), ImageFormat::kPng, true},
       "not exported: " + Path("d.freehand") + " is the drawing's own file"},
      {{"", ImageFormat::kPng, true}, ""},  // cancelled
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.choice.path);
    host.messages.clear();
    choices = {c.choice};
    form.Files().Export();
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(English(host.messages), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }
}

TEST_F(ExportTest, TheDialogSuggestsThePngBesideTheDrawing) {
  choices = {{}};
  form.Files().Export();
  form.Files().Save();
  choices = {{}};
  form.Files().Export();
  EXPECT_EQ(suggestions, (std::vector<std::string>{"", Path("d.png")}));
}

// Printing is told the drawing's file, never to print over it.
TEST_F(ExportTest, ThePrintJobIsNamedAfterTheDrawing) {
  form.Files().Print();
  form.Files().Save();
  form.Files().Print();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].path, "freehand drawing");
  EXPECT_EQ(written[0].text, "");
  EXPECT_EQ(written[1].path, "d.freehand");
  EXPECT_EQ(written[1].text, Path("d.freehand"));
  ASSERT_EQ(written[1].paths.size(), 1u);
  EXPECT_EQ(written[1].paths[0].color, 0x0000FFu);
}

// The kind of the last export comes back to the next dialog, which suggests
// its extension, and the last vector export's style is the print's; nothing
// remembered: a PNG on the board's colour, and smooth curves.
TEST_F(ExportTest, TheLastKindIsRememberedAndPrintsInItsStyle) {
  using picture::PathStyle;
  form.Files().Save();  // the drawing is d.freehand
  // A bend, so that the exact and the smooth paths differ in their pieces.
  form.Board().SetPenWidth(2);
  Drag(100, 100, 200, 100);
  Drag(200, 100, 200, 200);
  const auto printed = [this] {
    written.clear();
    form.Files().Print();
    return written.at(0).paths;
  };
  const std::vector<picture::StrokePath> smooth = printed();
  choices = {{Path("a.pdf"), ImageFormat::kPdf, false, PathStyle::kExact}};
  form.Files().Export();
  const std::vector<picture::StrokePath> exact = printed();
  choices = {{Path("b.png"), ImageFormat::kPng, true, PathStyle::kSmooth}};  // a PNG keeps the vector style
  form.Files().Export();
  const std::vector<picture::StrokePath> afterPng = printed();
  choices = {{}};
  form.Files().Export();

  ASSERT_EQ(lasts.size(), 3u);
  EXPECT_EQ(lasts[0].format, ImageFormat::kPng);
  EXPECT_TRUE(lasts[0].background);
  EXPECT_EQ(lasts[0].style, PathStyle::kSmooth);
  EXPECT_EQ(lasts[1].format, ImageFormat::kPdf);
  EXPECT_FALSE(lasts[1].background);
  EXPECT_EQ(lasts[1].style, PathStyle::kExact);
  EXPECT_EQ(lasts[2].format, ImageFormat::kPng);
  EXPECT_EQ(lasts[2].style, PathStyle::kExact);
  EXPECT_EQ(suggestions, (std::vector<std::string>{Path("d.png"), Path("d.pdf"), Path("d.png")}));

  // Exact: one line per run of equal steps, so the stroke's corner is a piece's end.
  ASSERT_EQ(exact.size(), 3u);
  ASSERT_EQ(exact[1].path.pieces.size(), 1u);
  EXPECT_FALSE(exact[1].path.pieces[0].cubic);
  EXPECT_EQ(afterPng.size(), 3u);
  EXPECT_EQ(afterPng[1].path.pieces.size(), exact[1].path.pieces.size());
  EXPECT_EQ(smooth.size(), 3u);
}

// The clipboard gets the board's image and the smooth SVG beside it.
TEST_F(ExportTest, CopyOffersTheImageAndTheSmoothSvg) {
  form.Files().Copy();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].sample, (std::vector<gfx::TColor>{0x0000FF, 0xE0FFFF}));
  EXPECT_EQ(written[0].text, picture::DrawingSvg(Store(), true, picture::PathStyle::kSmooth));
  EXPECT_NE(written[0].text.find(kBoardRect), std::string::npos);
}

}  // namespace
