/*
 * Moves the program between the engine and a text listing on disk. Both entry points ask for a
 * file first and leave the engine alone when none is chosen. Export then writes inside a retry
 * loop, while import makes one attempt and shows the engine's own message if it fails.
 */
#include "shell/program_listing_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "engine/program_listing.h"
#include "engine/texts.h"
#include "shell/file_dialogs.h"

namespace numora {
namespace {

constexpr const char* kListingSuffix = "prg";

FileDialogKind ListingDialog(const char* objectName, int title) {
  return {objectName,
          QString::fromUtf8(LoadText(kTextListingFilter)) + ";;" +
              QString::fromUtf8(LoadText(kTextAllFilesFilter)),
          kListingSuffix, QString::fromUtf8(LoadText(title))};
}

void ShowImportFailure(const std::string& message) {
  QApplication::beep();
  // The box belongs to the window holding the focus, or to none when no widget of the application
  // has it.
  QWidget* focus = QApplication::focusWidget();
  QMessageBox box(QMessageBox::Warning, kProgramClassName, QString::fromUtf8(message),
                  QMessageBox::Ok, focus ? focus->window() : nullptr);
  box.setObjectName("ImportFailure");
  box.exec();
}

}  // namespace

void ExportProgramDialog(Engine& engine, QWidget& owner) {
  const QString file = ChooseFile(owner, QFileDialog::AcceptSave,
                                  ListingDialog("ExportProgram", kTextListingExportTitle));
  if (file.isEmpty()) return;
  // Kept in a local because the lambda may run several times, and its pointer must stay valid for
  // each try.
  const QByteArray name = QFile::encodeName(file);
  SaveWithRetry(QFileInfo(file).fileName(),
                [&](int& reason) { return ExportProgram(engine, name.constData(), reason); });
}

void ImportProgramDialog(Engine& engine, QWidget& owner) {
  const QString file = ChooseFile(owner, QFileDialog::AcceptOpen,
                                  ListingDialog("ImportProgram", kTextListingImportTitle));
  if (file.isEmpty()) return;
  std::string message;
  // The bare file name is passed separately, as UTF-8; the path used for opening is in the file
  // system's encoding.
  const QByteArray shown = QFileInfo(file).fileName().toUtf8();
  if (!ImportProgram(engine, QFile::encodeName(file).constData(), message, shown.constData()))
    ShowImportFailure(message);
}

}  // namespace numora
