// The system's file dialogs and the box that offers to retry a failed save, shared by the
// state file and the program listings of the Arquivo menu.
#pragma once

#include <QFileDialog>
#include <QString>
#include <functional>

namespace numora {

// What a file dialog is for: its object name, its file types, the suffix a typed name
// without one gets when saving, and its title (the system's own when empty).
struct FileDialogKind {
  const char* objectName;
  QString filters;
  QString suffix;
  QString caption;
};

// Shows the dialog, starting in the folder the last one ended in (the home folder at first);
// saving asks before an existing file is replaced. The chosen file, or empty when cancelled.
QString ChooseFile(QWidget& owner, QFileDialog::AcceptMode mode, const FileDialogKind& kind);

// Runs save until it succeeds or the user chooses Cancel in the box "Não pode gravar", which
// names shownName and the save's reason. True when saved.
bool SaveWithRetry(const QString& shownName, const std::function<bool(int& reason)>& save);

}  // namespace numora
