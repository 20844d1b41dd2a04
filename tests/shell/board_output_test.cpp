// The board on the clipboard (its image and its SVG) and on a printed page as
// vectors (a PDF file: no printer needed).
#include "shell/board_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QMimeData>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <optional>

#include "shell/qt_image.h"
#include "tests/shell/shown_form.h"
#include "tests/support/tmpfs_mount.h"

namespace shell_test {
namespace {

gfx::Surface Picture() {
  gfx::Surface s(80, 50, 0xE0FFFF);
  for (int x = 10; x < 70; ++x) s.Scanline(25)[x] = gfx::ToPixel(0x0000FF);
  return s;
}

// One red stroke across the board, two pixels wide.
shell::BoardDrawing Drawing() {
  picture::FittedPath path;
  path.start = {100, 250};
  path.pieces.push_back({false, {}, {}, {700, 250}});
  return {{{0x0000FF, 2, path}}, true};
}

TEST(BoardOutput, CopiedImageHasTheBoardsPixelsAndItsSvg) {
  Host();  // the application the clipboard belongs to
  const gfx::Surface s = Picture();
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
  shell::CopyImage(s, svg);
  const QImage got = QGuiApplication::clipboard()->image();
  ASSERT_EQ(got.size(), QSize(80, 50));
  EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), shell::ToQImage(s));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->data("image/svg+xml").toStdString(), svg);
}

TEST(BoardOutput, PrintsToAPdfFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("board.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  ASSERT_TRUE(shell::PaintOnPage(printer, Drawing()));
  std::ifstream pdf(path.toStdString(), std::ios::binary);
  std::string head(5, '\0');
  pdf.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

// Printing to a PDF file on a full disk: the failure is told and the old PDF
// stays whole (Qt's own PDF output would report success and leave it cut).
TEST(BoardOutput, APdfThatDoesNotFitIsToldAndTheOldOneStays) {
  test_support::TmpfsMount mount(0, "size=64k");
  if (!mount.Error().empty()) GTEST_SKIP() << mount.Error();
  const std::string pdf = mount.Path() + "/freehand drawing.pdf";
  const std::string old = "%PDF-1.4 an old print\n%%EOF\n";
  std::ofstream(pdf, std::ios::binary) << old;
  test_support::FillToTheLastByte(mount.Path());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  shell::SetUpPrinter(printer, QSize(800, 500), "freehand drawing");
  const std::string error = shell::PrintToPdfFile(printer, Drawing()).English();
  EXPECT_NE(error.find("no space left on device"), std::string::npos) << error;
  std::ifstream in(pdf, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);

  ASSERT_EQ(::unlink((mount.Path() + "/filler").c_str()), 0);
  ASSERT_EQ(shell::PrintToPdfFile(printer, Drawing()), text::Message());
  std::ifstream again(pdf, std::ios::binary);
  const std::string written(std::istreambuf_iterator<char>(again), {});
  EXPECT_EQ(written.rfind("%PDF-", 0), 0u);
  EXPECT_NE(written.find("%%EOF"), std::string::npos) << "a PDF cut short";
}

// A PDF never replaces the drawing's own file, by its name or through a
// link, nor any other file that reads as a drawing, nor a read-only file:
// each is refused with its reason and left as it was.
TEST(BoardOutput, APdfNeverReplacesADrawingOrAProtectedFile) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  const std::string drawing = folder + "/d.freehand";
  const std::string drawingBytes = "FREEHAND\x01\x00\x00";
  std::ofstream(drawing, std::ios::binary) << drawingBytes;
  std::ofstream(folder + "/other.pdf", std::ios::binary) << drawingBytes;  // a drawing under another name
  std::ofstream(folder + "/old.pdf", std::ios::binary) << "%PDF-1.4 old\n";
  ASSERT_EQ(::chmod((folder + "/old.pdf").c_str(), 0444), 0);
  ASSERT_EQ(::symlink(drawing.c_str(), (folder + "/link.pdf").c_str()), 0);
  const struct {
    std::string target, error, bytes;
  } cases[] = {
      {drawing, drawing + " is the drawing's own file", drawingBytes},
      {folder + "/link.pdf", folder + "/link.pdf is the drawing's own file", drawingBytes},
      {folder + "/other.pdf", folder + "/other.pdf is a drawing", drawingBytes},
      {folder + "/old.pdf", folder + "/old.pdf: the file is read-only", "%PDF-1.4 old\n"},
  };
  for (const auto& c : cases) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(c.target));
    EXPECT_EQ(shell::PrintToPdfFile(printer, Drawing(), drawing).English(), c.error);
    std::ifstream in(c.target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes) << c.target;
  }
}

// What a program printed on stdout; nothing when it could not run or failed.
std::optional<QString> Output(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// An A4 PDF with half-inch margins: the printable area is the page less 36
// points all round. The 800 x 500 board, wider than tall, lands on a
// landscape page (841.89 x 595.28 points; printable 769.89 x 523.28 from
// (36, 36)). At 1.6 : 1 it fills the printable width and is 481.18 high,
// centred: from y 36 + (523.28 - 481.18) / 2 = 57.05 to 538.23. Rendered at 72
// dpi (a pixel a point), the board's pale yellow (blue 224, the paper's 255)
// spans x 36..805 and y 57..537; a stroke that leaves the board is cut at its edge.
TEST(BoardOutput, PrintedLandscapeFittedCentredAndNamedAfterTheDrawing) {
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
    GTEST_SKIP() << "pdfinfo and pdftoppm are not installed (poppler-utils)";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("board.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
  shell::BoardDrawing drawing = Drawing();
  drawing.paths[0].path.start = {-300, 250};  // off the board's left edge
  shell::SetUpPrinter(printer, QSize(800, 500), "house \xc3\xa9.freehand");
  ASSERT_TRUE(shell::PaintOnPage(printer, drawing));

  const QString info = Output("pdfinfo", {pdf}).value_or("");
  EXPECT_TRUE(info.contains(QRegularExpression("^Title: +house \u00e9\\.freehand$",
                                               QRegularExpression::MultilineOption)))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("^Page size: +84[12](\\.\\d+)? x 595(\\.\\d+)? pts",
                                               QRegularExpression::MultilineOption)))
      << "not a landscape A4 page:\n" << info.toStdString();

  ASSERT_TRUE(Output("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, dir.filePath("page")}));
  const QImage page(dir.filePath("page.png"));
  ASSERT_EQ(page.size(), QSize(842, 595));
  int left = page.width(), right = -1, top = page.height(), bottom = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qBlue(page.pixel(x, y)) < 240) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_NEAR(left, 36, 1);
  EXPECT_NEAR(right, 805, 1);
  EXPECT_NEAR(top, 57, 1);
  EXPECT_NEAR(bottom, 537, 1);
}

// A portrait page for a picture taller than wide; the job's name whatever it is.
TEST(BoardOutput, APictureTallerThanWideStaysPortrait) {
  QPrinter printer(QPrinter::HighResolution);
  shell::SetUpPrinter(printer, QSize(500, 800), "freehand drawing");
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(printer.docName(), "freehand drawing");
  shell::SetUpPrinter(printer, QSize(800, 500), "freehand drawing");
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

}  // namespace
}  // namespace shell_test
