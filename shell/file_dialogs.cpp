#include "shell/file_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace shell {

std::string AskFileName(const std::string& title, const std::string& filter,
                        const std::string& defaultSuffix, bool forSaving, const std::string& suggested) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title));
  dialog.setNameFilter(QString::fromStdString(filter));
  dialog.setDefaultSuffix(QString::fromStdString(defaultSuffix));
  dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!suggested.empty()) dialog.selectFile(QFile::decodeName(suggested.c_str()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

SaveChangesAnswer AskSaveChanges(const std::string& name) {
  const QString text = name.empty() ? QStringLiteral("save changes to the drawing?")
                                    : QStringLiteral("save changes to %1?").arg(QFile::decodeName(name.c_str()));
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

bool AskRecover(const std::string& name) {
  QString text = QStringLiteral("recover the unsaved drawing?");
  if (!name.empty()) text += QStringLiteral("\n\nIt belongs to %1.").arg(QString::fromStdString(name));
  QMessageBox box(QMessageBox::Question, "freehand", text, QMessageBox::NoButton, QApplication::activeWindow());
  QPushButton* recover = box.addButton(QStringLiteral("&Recover"), QMessageBox::AcceptRole);
  box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
  box.setDefaultButton(recover);
  box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
  box.exec();
  return box.clickedButton() == recover;
}

}  // namespace shell
