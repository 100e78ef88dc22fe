// The menu bar "NUMORA": its popups and items with their command numbers, and the key that
// carries out an item, which the menu shows at the right of the item and a screen reader
// announces as its shortcut.
#pragma once

#include "resources/codes/codes.h"

namespace numora::resources {

struct MenuEntry {
  int popup;    // index into kMenuPopups
  int command;  // 0 for a separator
  const char* text;
  const char* shortcut = nullptr;  // in QKeySequence's portable form
};

inline constexpr const char* kMenuName = "NUMORA";

inline constexpr const char* kMenuPopups[] = {
    "&Arquivo", "&Editar", "&Mostrar", "&Opções", "&Help",
};

inline constexpr MenuEntry kMenuEntries[] = {
    {0, kCmdOpen, "&Abrir"},
    {0, kCmdSaveAs, "&Gravar como..."},
    {0, 0, nullptr},
    {0, kCmdExportProgram, "&Exportar Programa..."},
    {0, kCmdImportProgram, "&Importar Programa..."},
    {0, 0, nullptr},
    {0, kCmdExit, "&Sair", "Alt+F4"},
    {1, kCmdUndo, "&Desfazer", "Ctrl+Z"},
    {1, kCmdRedo, "R&efazer", "Ctrl+Shift+Z"},
    {1, 0, nullptr},
    {1, kCmdCopy, "&Copiar", "Ctrl+C"},
    {1, kCmdPaste, "Co&Lar", "Ctrl+V"},
    {1, 0, nullptr},
    {1, kCmdEditRegisters, "&Registradores de Armazenamento..."},
    {1, kCmdEditCashFlows, "&Fluxos de Caixa..."},
    {2, kCmdStackViewer, "&Pilha..."},
    {2, kCmdFinRegViewer, "&Registradores Financeiros..."},
    {2, kCmdStatViewer, "Es&tatísticas..."},
    {2, kCmdTape, "&Fita..."},
    {2, kCmdRates, "Taxas E&quivalentes..."},
    {2, 0, nullptr},
    {2, kCmdSchedule, "&Esquema de Amortização..."},
    {3, kCmdAlwaysOnTop, "&Sempre no Topo"},
    {3, kCmdKeyClicks, "&Clicks de Tecla"},
    {3, kCmdKeptTape, "&Fita Permanente"},
    {3, kCmdConverter, "&Usa Calculadora de Conversão..."},
    {4, kCmdHelpIndex, "&Índice", "F1"},
    {4, kCmdHelpMode, "&O que é aquilo..", "Shift+F1"},
    {4, 0, nullptr},
    {4, kCmdHelpOnHelp, "&Help no Help"},
    {4, 0, nullptr},
    {4, kCmdAbout, "&About..."},
};

// Opções > Idioma: the submenu of the languages, after the items of Opções. The choice is kept
// in NUMORA.INI and applies at the next start.
inline constexpr int kLanguagePopup = 3;
inline constexpr const char* kLanguageMenuText = "&Idioma";
inline constexpr const char* kLanguageMenuTip =
    "O idioma escolhido vale a partir do próximo início.";

struct LanguageEntry {
  int choice;  // the LanguageChoice kept in NUMORA.INI
  const char* text;
};

inline constexpr LanguageEntry kLanguageEntries[] = {
    {0, "&Automático"},
    {1, "&Português"},
    {2, "&English"},
};

}  // namespace numora::resources
