// Arquivo → Abrir and Gravar como: the file dialogs and the save that asks to retry.
#pragma once

#include <QString>

#include "base/language.h"

class QWidget;

namespace numora {

struct Engine;

inline constexpr const char* kStateFileFilters = TrLater("Numora Files(*.FIN);;All Files (*.*)");
inline constexpr const char* kStateFileSuffix = "FIN";

// Writes the state file until it is written or the user chooses Cancel in the box "Não pode
// gravar" (shownName names the file there, the reason says why). True when written.
bool SaveStateWithRetry(Engine& engine, const QString& path, const QString& shownName);

// kCmdOpen: chooses a state file and opens it; a foreign or damaged one says so.
void OpenStateFileDialog(Engine& engine, QWidget& owner);
// kCmdSaveAs: chooses a name (asking before an existing file is replaced) and saves.
void SaveStateFileAsDialog(Engine& engine, QWidget& owner);

}  // namespace numora
