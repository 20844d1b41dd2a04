#include "shell/file_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <span>

namespace shell {

namespace {

struct ExportFilter {
  const char* text;
  const char* suffix;
  bool background;
};

const ExportFilter kExportFilters[] = {
    {"PNG image, board colour behind the strokes (*.png)", "png", true},
    {"PNG image, transparent background (*.png)", "png", false},
    {"SVG image, board colour behind the strokes (*.svg)", "svg", true},
    {"SVG image, no background (*.svg)", "svg", false},
};

const ExportFilter kAnimationFilters[] = {
    {"Animated PNG, board colour behind the strokes (*.png)", "png", true},
    {"Animated PNG, transparent background (*.png)", "png", false},
    {"Animated SVG, board colour behind the strokes (*.svg)", "svg", true},
    {"Animated SVG, no background (*.svg)", "svg", false},
};

bool EndsWith(const QString& path, const char* suffix) {
  return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// A save dialog offering `filters` (the first preselected) that keeps itself
// open on a name it cannot export to.
class ExportDialog : public QFileDialog {
 public:
  ExportDialog(QWidget* parent, const QString& title, std::span<const ExportFilter> filters)
      : QFileDialog(parent, title), filters_(filters) {
    QStringList texts;
    for (const ExportFilter& f : filters_) texts << QLatin1String(f.text);
    setOption(QFileDialog::DontUseNativeDialog);
    setNameFilters(texts);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(QLatin1String(filters_.front().suffix));
  }

  const ExportFilter& Filter() const {
    for (const ExportFilter& f : filters_)
      if (selectedNameFilter() == QLatin1String(f.text)) return f;
    return filters_.front();
  }

  void accept() override {
    setDefaultSuffix(QLatin1String(Filter().suffix));  // for a name typed without one
    const QStringList files = selectedFiles();
    // A folder is the base dialog's: it opens it.
    if (files.size() == 1 && !QFileInfo(files.constFirst()).isDir() && !EndsWith(files.constFirst(), "png") &&
        !EndsWith(files.constFirst(), "svg")) {
      QMessageBox::warning(this, windowTitle(), QStringLiteral("export needs a name ending in .png or .svg"));
      return;
    }
    QFileDialog::accept();
  }

 private:
  std::span<const ExportFilter> filters_;
};

// A question box that Escape and the window's close button end with no
// button clicked, whichever buttons it has.
class DismissableBox : public QMessageBox {
 public:
  explicit DismissableBox(const QString& text)
      : QMessageBox(QMessageBox::Question, QStringLiteral("freehand"), text, QMessageBox::NoButton,
                    QApplication::activeWindow()) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return reject();
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

ExportName AskExport(const QString& title, std::span<const ExportFilter> filters, const std::string& suggested) {
  ExportDialog dialog(QApplication::activeWindow(), title, filters);
  if (!suggested.empty()) dialog.selectFile(QFile::decodeName(suggested.c_str()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  return {QFile::encodeName(path).toStdString(), EndsWith(path, "svg"), dialog.Filter().background};
}

}  // namespace

ExportName AskExportName(const std::string& suggested) {
  return AskExport(QStringLiteral("export drawing"), kExportFilters, suggested);
}

ExportName AskAnimationName(const std::string& suggested) {
  return AskExport(QStringLiteral("export animation"), kAnimationFilters, suggested);
}

std::string AskFileName(const std::string& title, const std::string& filter,
                        const std::string& defaultSuffix, bool forSaving, const std::string& suggested) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title));
  dialog.setNameFilter(QString::fromStdString(filter));
  dialog.setDefaultSuffix(QString::fromStdString(defaultSuffix));
  dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!suggested.empty() && suggested.back() == '/')
    dialog.setDirectory(QFile::decodeName(suggested.c_str()));
  else if (!suggested.empty())
    dialog.selectFile(QFile::decodeName(suggested.c_str()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

SaveChangesAnswer AskSaveChanges(const std::string& name) {
  const QString text = name.empty() ? QStringLiteral("save changes to the drawing?")
                                    : QStringLiteral("save changes to %1?").arg(QString::fromStdString(name));
  QMessageBox box(QMessageBox::Question, "freehand", text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  QApplication::activeWindow());
  // Qt's own captions may come without underlined letters; these three are unique in the box.
  box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancel"));
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save: return SaveChangesAnswer::kSave;
    case QMessageBox::Discard: return SaveChangesAnswer::kDiscard;
    default: return SaveChangesAnswer::kCancel;
  }
}

RecoverAnswer AskRecover(const std::string& name) {
  QString text = QStringLiteral("recover the unsaved drawing?");
  if (!name.empty()) text += QStringLiteral("\n\nIt belongs to %1.").arg(QString::fromStdString(name));
  DismissableBox box(text);
  QPushButton* recover = box.addButton(QStringLiteral("&Recover"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
  box.setDefaultButton(recover);
  box.exec();
  // Only a click (or its mnemonic) counts: a box closed by quitting has none.
  if (box.clickedButton() == recover) return RecoverAnswer::kRecover;
  if (box.clickedButton() == discard) return RecoverAnswer::kDiscard;
  return RecoverAnswer::kNone;
}

OverwriteAnswer AskOverwrite(const std::string& name) {
  DismissableBox box(QStringLiteral("%1 was changed by another program since it was opened. Overwrite it?")
                         .arg(QString::fromStdString(name)));
  box.setIcon(QMessageBox::Warning);
  QPushButton* overwrite = box.addButton(QStringLiteral("&Overwrite"), QMessageBox::DestructiveRole);
  QPushButton* saveAs = box.addButton(QStringLiteral("Save &As…"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QStringLiteral("&Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.exec();
  if (box.clickedButton() == overwrite) return OverwriteAnswer::kOverwrite;
  if (box.clickedButton() == saveAs) return OverwriteAnswer::kSaveAs;
  return OverwriteAnswer::kCancel;
}

bool AskSaveElsewhere(const std::string& why) {
  DismissableBox box(QString::fromStdString(why));
  box.setIcon(QMessageBox::Warning);
  QPushButton* saveAs = box.addButton(QStringLiteral("Save &As…"), QMessageBox::AcceptRole);
  box.addButton(QStringLiteral("&Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(saveAs);
  box.exec();
  return box.clickedButton() == saveAs;
}

}  // namespace shell
