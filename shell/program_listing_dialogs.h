// Arquivo → Exportar Programa... and Importar Programa...: the program as a text listing,
// through the system's file dialogs.
#pragma once

class QWidget;

namespace numora {

struct Engine;

// kCmdExportProgram: chooses a name (asking before an existing file is replaced) and writes the
// listing, offering to retry when that fails.
void ExportProgramDialog(Engine& engine, QWidget& owner);
// kCmdImportProgram: chooses a listing and makes it the program; a file that is not a good
// listing changes nothing, and a message says which line is wrong and why.
void ImportProgramDialog(Engine& engine, QWidget& owner);

}  // namespace numora
