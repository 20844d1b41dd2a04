// The export dialog: its filter decides the background and the style, the
// name's extension the format (also another than the filter's); the last kind
// chosen comes preselected; a name it cannot export to is refused while it
// stays open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "shell/file_dialogs.h"
#include "tests/shell/shown_form.h"

namespace shell_test {
namespace {

const char* const kFilters[] = {
    "PNG image, board colour behind the strokes (*.png)",
    "PNG image, transparent background (*.png)",
    "SVG image, smooth curves, board colour behind the strokes (*.svg)",
    "SVG image, smooth curves, no background (*.svg)",
    "SVG image, exact pixels, board colour behind the strokes (*.svg)",
    "SVG image, exact pixels, no background (*.svg)",
    "PDF document, smooth curves, board colour behind the strokes (*.pdf)",
    "PDF document, smooth curves, no background (*.pdf)",
    "PDF document, exact pixels, board colour behind the strokes (*.pdf)",
    "PDF document, exact pixels, no background (*.pdf)",
};
using Format = shell::ExportName::Format;
const shell::ExportName kNoneBefore{"", shell::ExportName::kPng, true, true};

// Clicks the dialog's Save button, as the user would.
void ClickSave(QFileDialog& d) {
  QPushButton* save = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
  ASSERT_NE(save, nullptr);
  save->click();
}

// Runs `drive` on the dialog once it is up, then clicks Save, and rejects it a
// second later if it is still open, so that a failing case cannot hang.
shell::ExportName AskWhile(
    const std::string& suggested, const std::function<void(QFileDialog&)>& drive,
    const std::function<shell::ExportName(const std::string&)>& ask = [](const std::string& suggested) {
      return shell::AskExportName(nullptr, suggested, kNoneBefore);
    }) {
  QTimer::singleShot(0, [drive] {
    QPointer<QFileDialog> dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    drive(*dialog);
    if (dialog != nullptr && dialog->isVisible()) ClickSave(*dialog);
    QTimer::singleShot(1000, [dialog] {
      if (dialog != nullptr && dialog->isVisible()) dialog->reject();
    });
  });
  return ask(suggested);
}

TEST(ExportDialog, TenFiltersThePngWithTheBoardColourFirst) {
  Host();
  QStringList offered;
  QString title, current;
  AskWhile("", [&](QFileDialog& d) {
    offered = d.nameFilters();
    title = d.windowTitle();
    current = d.selectedNameFilter();
    d.reject();
  });
  ASSERT_EQ(offered.size(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(offered[i], kFilters[i]);
  EXPECT_EQ(title, "export drawing");
  EXPECT_EQ(current, kFilters[0]);
}

// The kind chosen last time comes preselected; a PNG matches whatever style.
TEST(ExportDialog, TheLastKindComesPreselected) {
  Host();
  const struct {
    shell::ExportName last;
    int filter;
  } kCases[] = {
      {{"", shell::ExportName::kPng, false, false}, 1},
      {{"", shell::ExportName::kSvg, true, true}, 2},
      {{"", shell::ExportName::kSvg, false, false}, 5},
      {{"", shell::ExportName::kPdf, true, true}, 6},
      {{"", shell::ExportName::kPdf, false, false}, 9},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.filter);
    QString current;
    AskWhile(
        "",
        [&](QFileDialog& d) {
          current = d.selectedNameFilter();
          d.reject();
        },
        [&](const std::string& suggested) { return shell::AskExportName(nullptr, suggested, c.last); });
    EXPECT_EQ(current, kFilters[c.filter]);
  }
}

TEST(ExportDialog, TheFilterDecidesTheBackgroundTheExtensionTheFormat) {
  Host();
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  const struct {
    int filter;        // -1 leaves the first
    const char* typed;  // "" keeps the suggested name
    const char* path;
    Format format;
    bool background, smooth;
  } kCases[] = {
      {-1, "", "suggested.png", shell::ExportName::kPng, true, true},
      {-1, "a", "a.png", shell::ExportName::kPng, true, true},
      {1, "b", "b.png", shell::ExportName::kPng, false, true},
      {2, "c", "c.svg", shell::ExportName::kSvg, true, true},
      {3, "d.SVG", "d.SVG", shell::ExportName::kSvg, false, true},
      {4, "e", "e.svg", shell::ExportName::kSvg, true, false},
      {5, "f.svg", "f.svg", shell::ExportName::kSvg, false, false},
      {7, "g", "g.pdf", shell::ExportName::kPdf, false, true},
      {8, "h.PDF", "h.PDF", shell::ExportName::kPdf, true, false},
      // The extension wins the format; the filter still takes the background
      // and the style, which a PNG filter has not: there it is the format's
      // first, smooth curves.
      {3, "i.png", "i.png", shell::ExportName::kPng, false, true},
      {0, "j.svg", "j.svg", shell::ExportName::kSvg, true, true},
      {1, "j.PDF", "j.PDF", shell::ExportName::kPdf, false, true},
      {9, "k.svg", "k.svg", shell::ExportName::kSvg, false, false},
      {5, "l.pdf", "l.pdf", shell::ExportName::kPdf, false, false},
      {4, "m.pdf", "m.pdf", shell::ExportName::kPdf, true, false},
      {7, "n.svg", "n.svg", shell::ExportName::kSvg, false, true},
      {8, "o.png", "o.png", shell::ExportName::kPng, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    const shell::ExportName got = AskWhile(folder + "/suggested.png", [&](QFileDialog& d) {
      if (c.filter >= 0) d.selectNameFilter(kFilters[c.filter]);
      if (*c.typed != '\0') d.selectFile(QString::fromStdString(folder + "/" + c.typed));
    });
    EXPECT_EQ(got.path, folder + "/" + c.path);
    EXPECT_EQ(got.format, c.format);
    EXPECT_EQ(got.background, c.background);
    if (c.format != shell::ExportName::kPng) {
      EXPECT_EQ(got.smooth, c.smooth);
    }
  }
}

TEST(ExportDialog, AnotherExtensionIsRefusedWhileTheDialogStaysOpen) {
  Host();
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  for (const char* typed : {"x.jpg", "notes.txt", "house.freehand", "x.png.bak", "x.pdf.part"}) {
    SCOPED_TRACE(typed);
    const auto warning = std::make_shared<QString>();  // outlives a timer that finds no box
    bool openAfterRefusal = false;
    const shell::ExportName got = AskWhile("", [&](QFileDialog& d) {
      d.selectFile(QString::fromStdString(folder + "/" + typed));
      QTimer::singleShot(0, [warning] {  // the refusal's message box
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          *warning = box->text();
          box->accept();
        }
      });
      ClickSave(d);
      openAfterRefusal = d.isVisible();
      d.selectNameFilter(kFilters[3]);
      d.selectFile(QString::fromStdString(folder + "/y"));
    });
    EXPECT_EQ(*warning, "export needs a name ending in .png, .svg or .pdf");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(got.path, folder + "/y.svg");
    EXPECT_EQ(got.format, shell::ExportName::kSvg);
    EXPECT_FALSE(got.background);
  }
}

// The animation's dialog is the same dialog with animated kinds: it refuses
// another extension while open, and its filter decides the background.
TEST(ExportDialog, TheAnimationsDialogOffersAnimatedKindsAndRefusesTheSame) {
  Host();
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  QStringList offered;
  QString title;
  const auto warning = std::make_shared<QString>();
  bool openAfterRefusal = false;
  const shell::ExportName got = AskWhile(
      "",
      [&](QFileDialog& d) {
        offered = d.nameFilters();
        title = d.windowTitle();
        d.selectFile(QString::fromStdString(folder + "/x.gif"));
        QTimer::singleShot(0, [warning] {
          if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *warning = box->text();
            box->accept();
          }
        });
        ClickSave(d);
        openAfterRefusal = d.isVisible();
        d.selectNameFilter(offered.value(1));
        d.selectFile(QString::fromStdString(folder + "/y"));
      },
      [](const std::string& suggested) { return shell::AskAnimationName(nullptr, suggested); });
  EXPECT_EQ(title, "export animation");
  EXPECT_EQ(offered, (QStringList{"Animated PNG, board colour behind the strokes (*.png)",
                                  "Animated PNG, transparent background (*.png)",
                                  "Animated SVG, board colour behind the strokes (*.svg)",
                                  "Animated SVG, no background (*.svg)"}));
  EXPECT_EQ(*warning, "export needs a name ending in .png or .svg");
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(got.path, folder + "/y.png");
  EXPECT_EQ(got.format, shell::ExportName::kPng);
  EXPECT_FALSE(got.background);
}

}  // namespace
}  // namespace shell_test
