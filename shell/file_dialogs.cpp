/*
 * Asks the user for file names and for decisions about unsaved, changed or unwritable drawings,
 * and returns plain values rather than Qt types. Both export questions go through one dialog
 * driven by a table of filters: the chosen row and the typed extension together decide the format,
 * background and style. File names are converted with QFile's encodeName and decodeName on the way
 * out and in. The boxes with custom buttons judge the answer by the button clicked, so an end
 * without a click gets the answer that changes nothing.
 */
#include "shell/file_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <iterator>
#include <optional>
#include <span>

#include "shell/translated_text.h"

namespace shell {

namespace {

// One row of a save dialog's filter list and the kind of picture it stands for. The text is kept
// untranslated and goes through FileDialogs::tr wherever it is shown or compared. For PNG rows
// `smooth` keeps its default and carries no meaning.
struct ExportFilter {
  const char* text;
  ExportName::Format format;
  bool background;
  bool smooth = true;
};

// Smooth curves come first for the vector formats: what a picture that is to
// be scaled wants; exact pixels are the board's own steps.
const ExportFilter kExportFilters[] = {
    {QT_TRANSLATE_NOOP("FileDialogs", "PNG image, board colour behind the strokes (*.png)"), ExportName::kPng, true},
    {QT_TRANSLATE_NOOP("FileDialogs", "PNG image, transparent background (*.png)"), ExportName::kPng, false},
    {QT_TRANSLATE_NOOP("FileDialogs", "SVG image, smooth curves, board colour behind the strokes (*.svg)"), ExportName::kSvg, true},
    {QT_TRANSLATE_NOOP("FileDialogs", "SVG image, smooth curves, no background (*.svg)"), ExportName::kSvg, false},
    {QT_TRANSLATE_NOOP("FileDialogs", "SVG image, exact pixels, board colour behind the strokes (*.svg)"), ExportName::kSvg, true, false},
    {QT_TRANSLATE_NOOP("FileDialogs", "SVG image, exact pixels, no background (*.svg)"), ExportName::kSvg, false, false},
    {QT_TRANSLATE_NOOP("FileDialogs", "PDF document, smooth curves, board colour behind the strokes (*.pdf)"), ExportName::kPdf, true},
    {QT_TRANSLATE_NOOP("FileDialogs", "PDF document, smooth curves, no background (*.pdf)"), ExportName::kPdf, false},
    {QT_TRANSLATE_NOOP("FileDialogs", "PDF document, exact pixels, board colour behind the strokes (*.pdf)"), ExportName::kPdf, true, false},
    {QT_TRANSLATE_NOOP("FileDialogs", "PDF document, exact pixels, no background (*.pdf)"), ExportName::kPdf, false, false},
};

// The SVG rows are marked not smooth, so an .svg name typed under a PNG row here also comes out
// with exact steps. There is no PDF row, which is why a .pdf name is refused in this dialog.
const ExportFilter kAnimationFilters[] = {
    {QT_TRANSLATE_NOOP("FileDialogs", "Animated PNG, board colour behind the strokes (*.png)"), ExportName::kPng, true},
    {QT_TRANSLATE_NOOP("FileDialogs", "Animated PNG, transparent background (*.png)"), ExportName::kPng, false},
    {QT_TRANSLATE_NOOP("FileDialogs", "Animated SVG, board colour behind the strokes (*.svg)"), ExportName::kSvg, true, false},
    {QT_TRANSLATE_NOOP("FileDialogs", "Animated SVG, no background (*.svg)"), ExportName::kSvg, false, false},
};

// The translation context of this file's dialogs and boxes.
class FileDialogs {
  // Gives tr() to code outside any QObject. The class name is the context, so it must stay equal
  // to the "FileDialogs" in the tables' QT_TRANSLATE_NOOP, or their texts are no longer found in
  // the translations.
  Q_DECLARE_TR_FUNCTIONS(FileDialogs)
};

const char* Suffix(ExportName::Format format) {
  return format == ExportName::kSvg ? "svg" : format == ExportName::kPdf ? "pdf" : "png";
}

// Only the part after the last dot counts, in any case: "board.v2.PNG" ends with "png",
// "board.png.bak" does not.
bool EndsWith(const QString& path, const char* suffix) {
  return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// The format `path`'s extension names among the filters' formats, or none.
std::optional<ExportName::Format> FormatOf(const QString& path, std::span<const ExportFilter> filters) {
  for (const ExportFilter& f : filters)
    if (EndsWith(path, Suffix(f.format))) return f.format;
  return std::nullopt;
}

// What is written under `path`, typed with `filter` chosen among `filters`: the
// format of the name's extension (the filter's when it has none of theirs), the
// filter's background and the filter's style. A PNG filter has no style, so a
// vector name typed under it takes its format's first filter's.
ExportName ExportKindOf(const QString& path, const ExportFilter& filter, std::span<const ExportFilter> filters) {
  // For example "a.svg" typed under the transparent PNG filter of the export table: the name gives
  // SVG, the first SVG row gives smooth curves, and the PNG filter still gives no background.
  const ExportName::Format format = FormatOf(path, filters).value_or(filter.format);
  bool smooth = filter.smooth;
  if (filter.format == ExportName::kPng)
    for (const ExportFilter& f : filters)
      if (f.format == format) {
        smooth = f.smooth;
        break;
      }
  // The path goes back as the bytes the file system uses, not as display text.
  return {QFile::encodeName(path).toStdString(), format, filter.background, smooth};
}

// A save dialog offering `filters` (the first preselected) that keeps itself
// open on a name it cannot export to.
class ExportDialog : public QFileDialog {
 public:
  // `filters` is only viewed, not copied, so the table must outlive the dialog; it must also have
  // at least one row, since the first serves as the default.
  ExportDialog(QWidget* parent, const QString& title, std::span<const ExportFilter> filters)
      : QFileDialog(parent, title), filters_(filters) {
    QStringList texts;
    for (const ExportFilter& f : filters_) texts << FileDialogs::tr(f.text);
    // A native dialog would not run the accept() below, and with it the check of the name.
    setOption(QFileDialog::DontUseNativeDialog);
    setNameFilters(texts);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(QLatin1String(Suffix(filters_.front().format)));
  }

  // Preselects the filter of `last`'s kind, when there is one.
  void SelectKind(const ExportName& last) {
    // Format and background must match; the style is compared for SVG and PDF only, as a PNG's
    // says nothing. Without a match the first filter stays selected.
    for (const ExportFilter& f : filters_)
      if (f.format == last.format && f.background == last.background &&
          (f.format == ExportName::kPng || f.smooth == last.smooth)) {
        selectNameFilter(FileDialogs::tr(f.text));
        setDefaultSuffix(QLatin1String(Suffix(f.format)));
        return;
      }
  }

  // Finds the row by comparing translated texts, so two rows translated alike would both resolve
  // to the earlier one. Falls back to the first row when nothing matches.
  const ExportFilter& Filter() const {
    for (const ExportFilter& f : filters_)
      if (selectedNameFilter() == FileDialogs::tr(f.text)) return f;
    return filters_.front();
  }

  void accept() override {
    // Must come before selectedFiles(), which appends the default suffix: "board" under a PDF
    // filter is then seen, checked and returned as "board.pdf". The user may have changed the
    // filter since the suffix was last set.
    setDefaultSuffix(QLatin1String(Suffix(Filter().format)));  // for a name typed without one
    const QStringList files = selectedFiles();
    // A folder is the base dialog's: it opens it.
    if (files.size() == 1 && !QFileInfo(files.constFirst()).isDir() && !FormatOf(files.constFirst(), filters_)) {
      // Returning without the base accept() leaves the dialog running with the name still there to
      // correct. The table's size tells the export dialog from the animation one, so that the
      // message names the formats on offer.
      QMessageBox::warning(this, windowTitle(),
                           filters_.size() == std::size(kExportFilters)
                               ? FileDialogs::tr("export needs a name ending in .png, .svg or .pdf")
                               : FileDialogs::tr("export needs a name ending in .png or .svg"));
      return;
    }
    // The base class does the rest: it enters a folder, or asks before an existing file is
    // replaced, and may itself keep the dialog open.
    QFileDialog::accept();
  }

 private:
  std::span<const ExportFilter> filters_;
};

// A question box that Escape and the window's close button end with no
// button clicked, whichever buttons it has.
class DismissableBox : public QMessageBox {
 public:
  DismissableBox(QWidget* parent, const QString& text)
      : QMessageBox(QMessageBox::Question, QStringLiteral("freehand"), text, QMessageBox::NoButton, parent) {}

 protected:
  // QMessageBox would click its escape button here, or ignore the key if it finds none. Rejecting
  // directly leaves clickedButton() matching none of the box's buttons.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return reject();
    QMessageBox::keyPressEvent(event);
  }
  // Skips QMessageBox's own handler, which refuses to close a box without an escape button and
  // otherwise counts the close as a click on it.
  void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

// Runs the export dialog for either table. `last` may be null, which leaves the first filter
// selected. Cancelling returns a default ExportName, whose empty path is what callers must test.
ExportName AskExport(QWidget* parent, const QString& title, std::span<const ExportFilter> filters,
                     const std::string& suggested, const ExportName* last) {
  ExportDialog dialog(parent, title, filters);
  if (last) dialog.SelectKind(*last);
  if (!suggested.empty()) dialog.selectFile(QFile::decodeName(suggested.c_str()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return ExportKindOf(dialog.selectedFiles().constFirst(), dialog.Filter(), filters);
}

}  // namespace

ExportName AskExportName(QWidget* parent, const std::string& suggested, const ExportName& last) {
  return AskExport(parent, FileDialogs::tr("export drawing"), kExportFilters, suggested, &last);
}

ExportName AskAnimationName(QWidget* parent, const std::string& suggested) {
  return AskExport(parent, FileDialogs::tr("export animation"), kAnimationFilters, suggested, nullptr);
}

std::string AskFileName(QWidget* parent, const std::string& title, const std::string& filter,
                        const std::string& defaultSuffix, bool forSaving, const std::string& suggested) {
  QFileDialog dialog(parent, QString::fromStdString(title));
  dialog.setNameFilter(QString::fromStdString(filter));
  dialog.setDefaultSuffix(QString::fromStdString(defaultSuffix));
  dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // "/home/u/" only sets the starting folder, while "/home/u/a.freehand" also fills in the name;
  // an empty string leaves the dialog its own default.
  if (!suggested.empty() && suggested.back() == '/')
    dialog.setDirectory(QFile::decodeName(suggested.c_str()));
  else if (!suggested.empty())
    dialog.selectFile(QFile::decodeName(suggested.c_str()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

SaveChangesAnswer AskSaveChanges(QWidget* parent, const std::string& name) {
  const QString text = name.empty() ? FileDialogs::tr("save changes to the drawing?")
                                    : FileDialogs::tr("save changes to %1?").arg(QString::fromStdString(name));
  // A plain QMessageBox will do here: Escape and the close button count as its Cancel button,
  // which is the wanted answer.
  QMessageBox box(QMessageBox::Question, "freehand", text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  // Qt's own captions may come without underlined letters; these three are unique in the box.
  box.button(QMessageBox::Save)->setText(FileDialogs::tr("&Save"));
  box.button(QMessageBox::Discard)->setText(FileDialogs::tr("&Discard"));
  box.button(QMessageBox::Cancel)->setText(FileDialogs::tr("&Cancel"));
  box.setDefaultButton(QMessageBox::Save);
  // Anything but Save and Discard, including a box ended from outside, becomes Cancel, so no
  // changes are dropped without an explicit choice.
  switch (box.exec()) {
    case QMessageBox::Save: return SaveChangesAnswer::kSave;
    case QMessageBox::Discard: return SaveChangesAnswer::kDiscard;
    default: return SaveChangesAnswer::kCancel;
  }
}

RecoverAnswer AskRecover(QWidget* parent, const std::string& name) {
  QString text = FileDialogs::tr("recover the unsaved drawing?");
  if (!name.empty())
    text += QStringLiteral("\n\n") + FileDialogs::tr("It belongs to %1.").arg(QString::fromStdString(name));
  DismissableBox box(parent, text);
  QPushButton* recover = box.addButton(FileDialogs::tr("&Recover"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(FileDialogs::tr("&Discard"), QMessageBox::DestructiveRole);
  box.setDefaultButton(recover);
  // The result of exec() is not used: with custom buttons it does not name the answer, so the
  // clicked button is compared below.
  box.exec();
  // Only a click (or its mnemonic) counts: a box closed by quitting has none.
  if (box.clickedButton() == recover) return RecoverAnswer::kRecover;
  if (box.clickedButton() == discard) return RecoverAnswer::kDiscard;
  // Kept apart from kDiscard, so that dismissing the box is not taken as consent to throw the
  // drawing away.
  return RecoverAnswer::kNone;
}

OverwriteAnswer AskOverwrite(QWidget* parent, const std::string& name) {
  DismissableBox box(parent, FileDialogs::tr("%1 was changed by another program since it was opened. Overwrite it?")
                         .arg(QString::fromStdString(name)));
  box.setIcon(QMessageBox::Warning);
  QPushButton* overwrite = box.addButton(FileDialogs::tr("&Overwrite"), QMessageBox::DestructiveRole);
  QPushButton* saveAs = box.addButton(FileDialogs::tr("Save &As…"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(FileDialogs::tr("&Cancel"), QMessageBox::RejectRole);
  // Return pressed without thinking must not overwrite the other program's changes.
  box.setDefaultButton(cancel);
  box.exec();
  if (box.clickedButton() == overwrite) return OverwriteAnswer::kOverwrite;
  if (box.clickedButton() == saveAs) return OverwriteAnswer::kSaveAs;
  // Covers both the Cancel button and a box dismissed without a click.
  return OverwriteAnswer::kCancel;
}

bool AskSaveElsewhere(QWidget* parent, const text::Message& why) {
  DismissableBox box(parent, Translated(why));
  box.setIcon(QMessageBox::Warning);
  QPushButton* saveAs = box.addButton(FileDialogs::tr("Save &As…"), QMessageBox::AcceptRole);
  // The pointer is not kept, because Cancel and dismissal both give false.
  box.addButton(FileDialogs::tr("&Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(saveAs);
  box.exec();
  return box.clickedButton() == saveAs;
}

}  // namespace shell
