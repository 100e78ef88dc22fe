/*
 * Asks for a state file's path and hands it, in the file system's encoding, to the engine's open
 * or save. An empty path ends the command with nothing opened or written.
 */
#include "shell/state_file_dialogs.h"

#include <QFile>
#include <QFileInfo>

#include "engine/state_file.h"
#include "shell/file_dialogs.h"

namespace numora {
namespace {

QString ChooseStateFile(QWidget& owner, QFileDialog::AcceptMode mode) {
  const bool saving = mode == QFileDialog::AcceptSave;
  return ChooseFile(
      owner, mode,
      {saving ? "SaveStateFileAs" : "OpenStateFile", Tr(kStateFileFilters), kStateFileSuffix, {}});
}

}  // namespace

bool SaveStateWithRetry(Engine& engine, const QString& path, const QString& shownName) {
  // Held in a variable for the whole call: the lambda takes its constData() afresh at each
  // attempt.
  const QByteArray name = QFile::encodeName(path);
  return SaveWithRetry(
      shownName, [&](int& reason) { return SaveStateFile(engine, name.constData(), reason); });
}

void OpenStateFileDialog(Engine& engine, QWidget& owner) {
  const QString file = ChooseStateFile(owner, QFileDialog::AcceptOpen);
  if (!file.isEmpty()) OpenStateFile(engine, QFile::encodeName(file).constData());
}

void SaveStateFileAsDialog(Engine& engine, QWidget& owner) {
  const QString file = ChooseStateFile(owner, QFileDialog::AcceptSave);
  // The box shows the bare file name, while the save gets the full path.
  if (!file.isEmpty()) SaveStateWithRetry(engine, file, QFileInfo(file).fileName());
}

}  // namespace numora
