// freehand --export OUT --animate FILE, run as users run it: the files read
// back by other programs (Qt's PNG reader, xmllint, rsvg-convert, apngdis) and
// by the test's own APNG reader, and every refusal one line with nothing written.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QImage>
#include <regex>

#include "stroke/drawing_file.h"
#include "stroke/stroke_store.h"
#include "tests/shell/file_helpers.h"
#include "tests/support/tmpfs_mount.h"
#include "tests/picture/apng_reader.h"

namespace {

class AnimatedExportTest : public ::testing::Test {
 protected:
  files::Finished Freehand(const std::vector<std::string>& args) {
    std::vector<std::string> argv{FREEHAND_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    return files::Run(argv, err_ / "err");
  }
  files::Finished Tool(const std::vector<std::string>& argv) { return files::Run(argv, err_ / "tool"); }
  // The image `path` as Qt reads it (an animated PNG's default image), as ARGB.
  static QImage Pixels(const std::string& path) {
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
  }
  std::string Render(const std::string& svg) {
    const std::string png = svg + ".png";
    const files::Finished run = Tool({"rsvg-convert", "-o", png, svg});
    EXPECT_EQ(run.status, 0) << run.err;
    return png;
  }

  files::TempFolder folder{"freehand-anim"}, err_{"freehand-anim-err"};
};

// Qt reads the default image as the still export; the last frame is that
// image too, after an animation of more than one frame.
TEST_F(AnimatedExportTest, PngShowsTheStillDrawingAndEndsOnIt) {
  ASSERT_EQ(Freehand({"--export", folder / "still.png", FREEHAND_HOUSE}).status, 0);
  const files::Finished run = Freehand({"--export", folder / "anim.png", "--animate", FREEHAND_HOUSE});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const QImage still = Pixels(folder / "still.png");
  ASSERT_FALSE(still.isNull());
  EXPECT_TRUE(Pixels(folder / "anim.png") == still);

  const apng::Image img = apng::Read(files::Read(folder / "anim.png"));
  ASSERT_EQ(img.error, "");
  ASSERT_GT(img.frames.size(), 1u);
  apng::Pixels canvas(img.width * img.height, 0);
  for (const apng::Frame& f : img.frames) apng::Compose(img, f, canvas);
  EXPECT_TRUE(canvas == img.defaultImage);
}

// Another program's reading of the frames: apngdis writes the default image
// and then each frame whole.
TEST_F(AnimatedExportTest, ApngdisFindsEveryFrameAndTheLastIsTheStillExport) {
  if (Tool({"sh", "-c", "command -v apngdis"}).status != 0) GTEST_SKIP() << "apngdis is not installed";
  ASSERT_EQ(Freehand({"--export", folder / "still.png", FREEHAND_HOUSE}).status, 0);
  ASSERT_EQ(Freehand({"--export", folder / "anim.png", "--animate", FREEHAND_HOUSE}).status, 0);
  const apng::Image img = apng::Read(files::Read(folder / "anim.png"));
  ASSERT_EQ(img.error, "");
  const files::Finished run = Tool({"sh", "-c", "cd '" + folder.path() + "' && apngdis anim.png frame"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::size_t frames = 0;
  for (const std::string& name : files::Entries(folder.path())) frames += std::regex_match(name, std::regex("frame[0-9]+\\.png"));
  EXPECT_EQ(frames, 1 + img.frames.size());  // the default image first, as it is no frame of the animation
  char last[32];
  std::snprintf(last, sizeof last, "frame%0*zu.png", frames > 999 ? 4 : 3, frames - 1);
  const QImage still = Pixels(folder / "still.png");
  EXPECT_TRUE(Pixels(folder / (frames > 999 ? "frame0000.png" : "frame000.png")) == still);
  EXPECT_TRUE(Pixels(folder / last) == still) << last;
}

// The SVG is well-formed; a renderer without CSS animation shows the still
// image, and a stroke at its animation's start is hidden, with no cap's dot.
TEST_F(AnimatedExportTest, SvgRendersAsTheStillExportAndHidesAStrokeBeforeItsTurn) {
  ASSERT_EQ(Freehand({"--export", folder / "still.svg", FREEHAND_HOUSE}).status, 0);
  ASSERT_EQ(Freehand({"--export", folder / "anim.svg", "--animate", FREEHAND_HOUSE}).status, 0);
  const files::Finished lint = Tool({"xmllint", "--noout", folder / "anim.svg"});
  EXPECT_EQ(lint.status, 0) << lint.err;
  const QImage still = Pixels(Render(folder / "still.svg"));
  ASSERT_FALSE(still.isNull());
  EXPECT_TRUE(Pixels(Render(folder / "anim.svg")) == still);

  // The first keyframe's values set on every path, against the board alone.
  const files::Bytes bytes = files::Read(folder / "anim.svg");
  const std::string svg(bytes.begin(), bytes.end());
  std::smatch from;
  ASSERT_TRUE(std::regex_search(svg, from, std::regex("from\\{([^}]*)\\}")));
  const std::string frozen = std::regex_replace(svg, std::regex("<style>.*</style>"), "<style>path{" + from[1].str() + "}</style>");
  files::Write(folder / "start.svg", files::Bytes(frozen.begin(), frozen.end()));
  const std::string board = std::regex_replace(svg, std::regex("<path [^>]*/>\n"), "");
  files::Write(folder / "board.svg", files::Bytes(board.begin(), board.end()));
  EXPECT_TRUE(Pixels(Render(folder / "start.svg")) == Pixels(Render(folder / "board.svg")));
}

// A drawing with nothing to replay: one frame, the empty board, and a note.
TEST_F(AnimatedExportTest, NoStrokesIsOneFrameAndANote) {
  const files::Bytes empty = stroke::EncodeDrawing(stroke::StrokeStore());
  files::Write(folder / "empty.freehand", empty);
  for (const char* out : {"e.png", "e.svg"}) {
    const files::Finished run = Freehand({"--export", folder / out, "--animate", folder / "empty.freehand"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "freehand: " + (folder / "empty.freehand") + ": the drawing has no strokes; the animation is one frame\n");
  }
  const apng::Image img = apng::Read(files::Read(folder / "e.png"));
  ASSERT_EQ(img.error, "");
  ASSERT_EQ(img.frames.size(), 1u);
  EXPECT_TRUE(img.frames[0].pixels == apng::Pixels(800 * 500, 0xFFFFFFE0u));  // the board colour, #ffffe0
}

// Wrong command lines and unwritable targets: one line, the right status, nothing written.
TEST_F(AnimatedExportTest, RefusalsAreOneLineAndWriteNothing) {
  const test_support::TmpfsMount readOnly(MS_RDONLY, "size=64k");
  const test_support::TmpfsMount full(0, "size=64k");
  if (!readOnly.Error().empty()) GTEST_SKIP() << readOnly.Error();
  if (!full.Error().empty()) GTEST_SKIP() << full.Error();
  test_support::FillToTheLastByte(full.Path());
  const std::string house = FREEHAND_HOUSE;
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"--animate"}, 2, "freehand: --animate needs --export (try --help)\n"},
      {{"--animate", house}, 2, "freehand: --animate needs --export (try --help)\n"},
      {{"--export", folder / "a.gif", "--animate", house}, 2, "freehand: --export needs a name ending in .png or .svg\n"},
      {{"--export", readOnly.Path() + "/a.png", "--animate", house}, 1,
       "freehand: " + readOnly.Path() + ": the folder cannot be written\n"},
      {{"--export", full.Path() + "/a.png", "--animate", house}, 1,
       "freehand: " + full.Path() + "/a.png: no space left on device\n"},
      {{"--export", full.Path() + "/a.svg", "--animate", house}, 1,
       "freehand: " + full.Path() + "/a.svg: no space left on device\n"},
  };
  for (const auto& c : cases) {
    const files::Finished run = Freehand(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_EQ(files::Entries(folder.path()), std::vector<std::string>{});
  EXPECT_EQ(files::Entries(readOnly.Path()), std::vector<std::string>{});
  EXPECT_EQ(files::Entries(full.Path()), std::vector<std::string>{"filler"});
}

}  // namespace
