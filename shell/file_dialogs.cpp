/*
 * Asks the user for a file through Qt's dialog and repeats a failed save for as long as the user
 * wants. Opening and saving share one remembered folder, a static string that ChooseFile both
 * reads and updates. SaveWithRetry loops over the caller's save function and leaves the question
 * between two attempts to AskRetry.
 */
#include "shell/file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "engine/state_file.h"
#include "engine/texts.h"
#include "platform/file_dialog.h"

namespace numora {
namespace {

// The folder the last dialog ended in, so the next one starts there; the home folder first.
QString& LastFolder() {
  static QString folder = QDir::homePath();
  return folder;
}

// Without a focused widget the box has no parent. An answer other than Retry, closing the box
// included, ends the attempts.
bool AskRetry(const QString& shownName, int reason) {
  QApplication::beep();
  const std::string message = SaveFailureMessage(QFile::encodeName(shownName).constData(), reason);
  QWidget* focus = QApplication::focusWidget();
  QMessageBox box(QMessageBox::Warning, kProgramClassName, QString::fromUtf8(message),
                  QMessageBox::Retry | QMessageBox::Cancel, focus ? focus->window() : nullptr);
  box.setObjectName("SaveFailure");
  box.setDefaultButton(QMessageBox::Retry);
  return box.exec() == QMessageBox::Retry;
}

}  // namespace

QString ChooseFile(QWidget& owner, QFileDialog::AcceptMode mode, const FileDialogKind& kind) {
  QFileDialog dialog(&owner, kind.caption, LastFolder(), kind.filters);
  const bool saving = mode == QFileDialog::AcceptSave;
  dialog.setObjectName(kind.objectName);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (saving) dialog.setDefaultSuffix(kind.suffix);
  platform::FitColumnTitles(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString file = dialog.selectedFiles().constFirst();
  // A cancelled dialog returns before this, so it leaves the remembered folder alone.
  LastFolder() = QFileInfo(file).absolutePath();
  return file;
}

bool SaveWithRetry(const QString& shownName, const std::function<bool(int& reason)>& save) {
  for (;;) {
    // Reset for each attempt, so the box cannot show the reason of an earlier failure.
    int reason = 0;
    if (save(reason)) return true;
    if (!AskRetry(shownName, reason)) return false;
  }
}

}  // namespace numora
