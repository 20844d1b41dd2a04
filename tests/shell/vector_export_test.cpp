// freehand --export to SVG and PDF, read back by other programs: the SVGs
// parse (xmllint) and the smooth one renders (rsvg-convert) within a pixel of
// the exact one's ink; the PDF is a page of the board's size holding no image
// (pdfimages), renders (pdftoppm) like the SVG of the same style and is the
// same bytes each time; a PDF that does not fit leaves the old file as it was.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>
#include <numbers>
#include <optional>

#include "stroke/drawing_file.h"
#include "tests/shell/file_helpers.h"
#include "tests/support/step_replay.h"
#include "tests/support/tmpfs_mount.h"

namespace {

using files::Bytes;
using test_support::HandStroke;

// The steps (direction codes 0..7, y down) that walk f(t), t in [0, 1], from
// its rounded start through every rounded point in 8-connected order.
template <typename F>
HandStroke Traced(F f, int width, gfx::TColor color) {
  const auto at = [&](double t) {
    const auto [x, y] = f(t);
    return std::pair<int, int>{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
  };
  auto [x, y] = at(0);
  HandStroke s{x, y, width, color, {}};
  for (int i = 1; i <= 20000; ++i) {
    const auto [nx, ny] = at(i / 20000.0);
    while (nx != x || ny != y) {
      const int dx = (nx > x) - (nx < x), dy = (ny > y) - (ny < y);
      static constexpr int kCode[3][3] = {{3, 4, 5}, {2, -1, 6}, {1, 0, 7}};  // [dx + 1][dy + 1]
      s.codes.push_back(kCode[dx + 1][dy + 1]);
      x += dx;
      y += dy;
    }
  }
  return s;
}

// Three sides of a square, east, south, west: two right-angled corners.
HandStroke Square() {
  HandStroke s{60, 300, 4, 0x008000, {}};
  for (const int code : {0, 6, 4}) s.codes.insert(s.codes.end(), 60, code);
  return s;
}

// Curves and corners in every width, and a stroke of one step: the drawing the
// vector exports are read back on.
std::vector<HandStroke> Drawing() {
  constexpr double kPi = std::numbers::pi;
  return {
      Traced([](double t) { return std::pair{160 + 90 * std::cos(2 * kPi * t), 150 + 90 * std::sin(2 * kPi * t)}; },
             1, 0x000000),
      Traced([](double t) { return std::pair{300 + 400 * t, 120 + 60 * std::sin(4 * kPi * t)}; }, 2, 0xFF0000),
      Traced([](double t) {
               const double a = 6 * kPi * t, r = 20 + 110 * t;
               return std::pair{560 + r * std::cos(a), 330 + r * std::sin(a)};
             },
             3, 0x0000C0),
      Square(),
      {250, 450, 5, 0x800080, {0}},
  };
}

std::optional<QString> Output(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Pixels clearly off the board's colour (#ffffe0): the strokes' ink.
std::vector<bool> Ink(const QImage& image) {
  std::vector<bool> ink(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int off = std::max({std::abs(qRed(p) - 255), std::abs(qGreen(p) - 255), std::abs(qBlue(p) - 224)});
      ink[static_cast<std::size_t>(y) * image.width() + x] = off >= 96;
    }
  return ink;
}

// How many of `a`'s ink pixels have no ink of `b` within one pixel (either way, diagonals included).
int Stray(const std::vector<bool>& a, const std::vector<bool>& b, int w, int h) {
  int stray = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!a[static_cast<std::size_t>(y) * w + x]) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < w && ny < h && b[static_cast<std::size_t>(ny) * w + nx];
        }
      stray += !near;
    }
  return stray;
}

class VectorExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"xmllint", "rsvg-convert", "pdftoppm", "pdfimages", "pdfinfo"})
      if (QStandardPaths::findExecutable(tool).isEmpty())
        GTEST_SKIP() << tool << " is not installed (libxml2-utils, librsvg2-bin, poppler-utils)";
    std::vector<stroke::StoredStroke> strokes;
    for (const HandStroke& s : Drawing()) strokes.push_back(test_support::Stored(s));
    files::Write(folder / "d.freehand", stroke::EncodeDrawing(strokes));
  }
  files::Finished Export(const std::string& out, bool smooth) {
    std::vector<std::string> argv{FREEHAND_EXE, "--export", folder / out};
    if (smooth) argv.push_back("--smooth");
    argv.push_back(folder / "d.freehand");
    return files::Run(argv, folder / "err");
  }
  // `name` rendered at the board's own size, one pixel a board pixel.
  QImage Rendered(const std::string& name) {
    const QString in = QString::fromStdString(folder / name), png = QString::fromStdString(folder / (name + ".png"));
    if (name.ends_with(".svg")) {
      if (!Output("rsvg-convert", {"-o", png, in})) return {};
    } else if (!Output("pdftoppm", {"-r", "96", "-png", "-singlefile", in, png.chopped(4)})) {
      return {};
    }
    return QImage(png).convertToFormat(QImage::Format_RGB32);
  }

  files::TempFolder folder{"freehand-vectors"};
};

TEST_F(VectorExportTest, TheSmoothSvgParsesAndKeepsToTheExactInk) {
  ASSERT_EQ(Export("exact.svg", false).status, 0);
  ASSERT_EQ(Export("smooth.svg", true).status, 0);
  for (const char* svg : {"exact.svg", "smooth.svg"})
    EXPECT_TRUE(Output("xmllint", {"--noout", QString::fromStdString(folder / svg)})) << svg << " does not parse";
  const QImage exact = Rendered("exact.svg"), smooth = Rendered("smooth.svg");
  ASSERT_EQ(exact.size(), QSize(800, 500));
  ASSERT_EQ(smooth.size(), QSize(800, 500));
  const std::vector<bool> a = Ink(exact), b = Ink(smooth);
  EXPECT_GT(std::count(a.begin(), a.end(), true), 3000);  // the drawing is there
  EXPECT_EQ(Stray(b, a, 800, 500), 0) << "smooth ink away from the exact ink";
  EXPECT_EQ(Stray(a, b, 800, 500), 0) << "exact ink the smooth curves miss";
  EXPECT_LT(files::Read(folder / "smooth.svg").size(), files::Read(folder / "exact.svg").size() / 2);
}

// 800 x 500 board pixels at 96 an inch: 600 x 375 points.
TEST_F(VectorExportTest, ThePdfIsTheBoardsPageOfVectorsDrawnLikeTheSvg) {
  for (const bool smooth : {false, true}) {
    SCOPED_TRACE(smooth ? "smooth" : "exact");
    const std::string pdf = smooth ? "smooth.pdf" : "exact.pdf", svg = smooth ? "smooth.svg" : "exact.svg";
    const files::Finished run = Export(pdf, smooth);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Export(svg, smooth).status, 0);
    const QString path = QString::fromStdString(folder / pdf);
    const QString info = Output("pdfinfo", {path}).value_or("");
    EXPECT_TRUE(info.contains(QRegularExpression("^Page size: +600 x 375 pts", QRegularExpression::MultilineOption)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("^Pages: +1$", QRegularExpression::MultilineOption)));
    // pdfimages -list prints two header lines, then one line per image.
    const QString images = Output("pdfimages", {"-list", path}).value_or("none");
    EXPECT_EQ(images.trimmed().split('\n').size(), 2) << images.toStdString();

    const QImage page = Rendered(pdf), picture = Rendered(svg);
    ASSERT_EQ(page.size(), QSize(800, 500));
    EXPECT_EQ(page.pixel(0, 0), qRgb(255, 255, 224));  // on the board's colour
    const std::vector<bool> a = Ink(picture), b = Ink(page);
    EXPECT_EQ(Stray(b, a, 800, 500), 0);
    EXPECT_EQ(Stray(a, b, 800, 500), 0);
  }
}

// Two PDF exports of one drawing a second apart are the same bytes: dated as
// SOURCE_DATE_EPOCH says (UTC), else, as also for a value that is no count of
// seconds, not dated. The file's offsets still hold: pdfinfo reads it without
// a complaint.
TEST_F(VectorExportTest, ThePdfIsTheSameBytesEachTime) {
  const struct {
    const char* epoch;  // nullptr: not set
    const char* date;   // as pdfinfo reads it in UTC; "" for none
  } kCases[] = {
      {nullptr, ""},
      {"1700000000", "2023-11-14T22:13:20Z"},
      {"0", "1970-01-01T00:00:00Z"},
      {"253402300799", "9999-12-31T23:59:59Z"},
      {"253402300800", ""},
      {"-1", ""},
      {"17e8", ""},
      {"", ""},
  };
  const auto exportAs = [this](const char* epoch, const std::string& out) {
    std::vector<std::string> argv{"env", "-u", "SOURCE_DATE_EPOCH"};
    if (epoch != nullptr) argv.push_back(std::string("SOURCE_DATE_EPOCH=") + epoch);
    argv.insert(argv.end(), {FREEHAND_EXE, "--export", folder / out, "--smooth", folder / "d.freehand"});
    return files::Run(argv, folder / "err").status;
  };
  const auto name = [](std::size_t i, char round) { return std::to_string(i) + round + ".pdf"; };
  for (std::size_t i = 0; i < std::size(kCases); ++i) ASSERT_EQ(exportAs(kCases[i].epoch, name(i, 'a')), 0);
  sleep(1);  // the clock's second, all a PDF date holds, moves on
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    SCOPED_TRACE(kCases[i].epoch ? kCases[i].epoch : "not set");
    ASSERT_EQ(exportAs(kCases[i].epoch, name(i, 'b')), 0);
    EXPECT_TRUE(files::Read(folder / name(i, 'a')) == files::Read(folder / name(i, 'b'))) << "the two PDFs differ";
    QProcess info;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TZ", "UTC");
    info.setProcessEnvironment(env);
    info.start("pdfinfo", {"-isodates", QString::fromStdString(folder / name(i, 'a'))});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_EQ(info.exitCode(), 0);
    EXPECT_EQ(info.readAllStandardError(), "");
    const QRegularExpressionMatch date =
        QRegularExpression("^CreationDate: +(\\S+)$", QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    EXPECT_EQ(date.captured(1).toStdString(), kCases[i].date);
  }
}

// A PDF export onto a full disk: the reason in one line, the old file whole.
TEST_F(VectorExportTest, APdfThatDoesNotFitLeavesTheOldOne) {
  test_support::TmpfsMount mount(MS_NOSUID | MS_NODEV, "size=64k");
  if (!mount.Error().empty()) GTEST_SKIP() << mount.Error();
  const std::string out = mount.Path() + "/d.pdf";
  const Bytes old{'%', 'P', 'D', 'F', '-', 'o', 'l', 'd'};
  files::Write(out, old);
  test_support::FillToTheLastByte(mount.Path());
  const files::Finished run =
      files::Run({FREEHAND_EXE, "--export", out, "--smooth", folder / "d.freehand"}, folder / "err");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "freehand: " + out + ": no space left on device\n");
  EXPECT_EQ(files::Read(out), old);
  EXPECT_EQ(files::Entries(mount.Path()), (std::vector<std::string>{"d.pdf", "filler"}));
}

}  // namespace
