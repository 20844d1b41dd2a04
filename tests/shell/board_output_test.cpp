// The board's image on the clipboard and on a printed page (a PDF file: no
// printer needed).
#include "shell/board_output.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <fstream>

#include "shell/qt_image.h"
#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

gfx::Surface Picture() {
  gfx::Surface s(80, 50, 0xE0FFFF);
  for (int x = 10; x < 70; ++x) s.Scanline(25)[x] = gfx::ToPixel(0x0000FF);
  return s;
}

TEST(BoardOutput, CopiedImageHasTheBoardsPixels) {
  Host();  // the application the clipboard belongs to
  const gfx::Surface s = Picture();
  shell::CopyImage(s);
  const QImage got = QGuiApplication::clipboard()->image();
  ASSERT_EQ(got.size(), QSize(80, 50));
  EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), shell::ToQImage(s));
}

TEST(BoardOutput, PrintsToAPdfFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("board.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  ASSERT_TRUE(shell::PaintOnPage(printer, shell::ToQImage(Picture())));
  std::ifstream pdf(path.toStdString(), std::ios::binary);
  std::string head(5, '\0');
  pdf.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  pdf.seekg(0, std::ios::end);
  EXPECT_GT(pdf.tellg(), 1000);  // a page with an image on it
}

}  // namespace
}  // namespace shell_test
