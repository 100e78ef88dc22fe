/*
 * Lets the user pick a state file to open or to save under a new name, and repeats a failed save
 * for as long as the user asks for it. Both commands go through one chooser, which gives an empty
 * string on cancel, so they then leave the engine alone. Paths are put into the file system's own
 * encoding before the engine's functions receive them.
 */
#include "shell/state_file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "engine/state_file.h"
#include "engine/texts.h"

namespace numora {
namespace {

// The folder the last dialog ended in, so the next one starts there; the home folder first.
QString& LastFolder() {
  static QString folder = QDir::homePath();
  return folder;
}

bool AskRetry(const QString& shownName, int reason) {
  QApplication::beep();
  const std::string message = SaveFailureMessage(QFile::encodeName(shownName).constData(), reason);
  // No widget of the program may have the focus; the box then goes without a parent.
  QWidget* focus = QApplication::focusWidget();
  QMessageBox box(QMessageBox::Warning, kProgramClassName, QString::fromUtf8(message),
                  QMessageBox::Retry | QMessageBox::Cancel, focus ? focus->window() : nullptr);
  box.setObjectName("SaveFailure");
  box.setDefaultButton(QMessageBox::Retry);
  // Escape or closing the box counts as Cancel, so just Retry keeps the loop in SaveStateWithRetry
  // going.
  return box.exec() == QMessageBox::Retry;
}

QString ChooseFile(QWidget& owner, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(&owner, QString(), LastFolder(), kStateFileFilters);
  const bool saving = mode == QFileDialog::AcceptSave;
  dialog.setObjectName(saving ? "SaveStateFileAs" : "OpenStateFile");
  dialog.setAcceptMode(mode);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (saving) dialog.setDefaultSuffix(kStateFileSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString file = dialog.selectedFiles().constFirst();
  // Assigns through the reference to the static folder, and after an accepted choice alone: a
  // cancelled dialog leaves the starting folder as it was.
  LastFolder() = QFileInfo(file).absolutePath();
  return file;
}

}  // namespace

bool SaveStateWithRetry(Engine& engine, const QString& path, const QString& shownName) {
  const QByteArray name = QFile::encodeName(path);
  for (;;) {
    int reason = 0;
    if (SaveStateFile(engine, name.constData(), reason)) return true;
    if (!AskRetry(shownName, reason)) return false;
  }
}

void OpenStateFileDialog(Engine& engine, QWidget& owner) {
  const QString file = ChooseFile(owner, QFileDialog::AcceptOpen);
  if (!file.isEmpty()) OpenStateFile(engine, QFile::encodeName(file).constData());
}

void SaveStateFileAsDialog(Engine& engine, QWidget& owner) {
  const QString file = ChooseFile(owner, QFileDialog::AcceptSave);
  if (!file.isEmpty()) SaveStateWithRetry(engine, file, QFileInfo(file).fileName());
}

}  // namespace numora
