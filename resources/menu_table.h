// The menu bar "NUMORA": its popups and items with their command numbers. The text after a
// tab is the keyboard hint shown at the right of the item.
#pragma once

namespace numora::resources {

struct MenuEntry {
  int popup;    // index into kMenuPopups
  int command;  // 0 for a separator
  const char* text;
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
    {0, 1003, "&Sair\tAlt+F4"},
    {1, 2005, "&Desfazer\tCtrl+Z"},
    {1, 2006, "R&efazer\tCtrl+Shift+Z"},
    {1, 0, nullptr},
    {1, 2001, "&Copiar\tCtrl+C"},
    {1, 2002, "Co&Lar\tCtrl+V"},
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
    {3, 4004, "&Fita Permanente"},
    {3, 4003, "&Usa Calculadora de Conversão..."},
    {4, 6001, "&Índice\tF1"},
    {4, 6002, "&O que é aquilo..\tShift+F1"},
    {4, 0, nullptr},
    {4, 6003, "&Help no Help"},
    {4, 0, nullptr},
    {4, 6004, "&About..."},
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
