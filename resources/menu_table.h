// The menu bar "NUMORA": its popups and items with their command numbers, and the key that
// carries out an item, which the menu shows at the right of the item and a screen reader
// announces as its shortcut.
#pragma once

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
    {0, 1001, "&Abrir"},
    {0, 1002, "&Gravar como..."},
    {0, 0, nullptr},
    {0, 1004, "&Exportar Programa..."},
    {0, 1005, "&Importar Programa..."},
    {0, 0, nullptr},
    {0, 1003, "&Sair", "Alt+F4"},
    {1, 2001, "&Copiar", "Ctrl+C"},
    {1, 2002, "Co&Lar", "Ctrl+V"},
    {1, 0, nullptr},
    {1, 2003, "&Registradores de Armazenamento..."},
    {1, 2004, "&Fluxos de Caixa..."},
    {2, 7003, "&Pilha..."},
    {2, 7004, "&Registradores Financeiros..."},
    {2, 7002, "Es&tatísticas..."},
    {2, 7005, "&Fita..."},
    {2, 0, nullptr},
    {2, 7001, "&Esquema de Amortização..."},
    {3, 4001, "&Sempre no Topo"},
    {3, 4002, "&Clicks de Tecla"},
    {3, 4003, "&Usa Calculadora de Conversão..."},
    {4, 6001, "&Índice", "F1"},
    {4, 6002, "&O que é aquilo..", "Shift+F1"},
    {4, 0, nullptr},
    {4, 6003, "&Help no Help"},
    {4, 0, nullptr},
    {4, 6004, "&About..."},
};

}  // namespace numora::resources
