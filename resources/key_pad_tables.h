// The key pad as data: the names screen readers give the keys and legends, and the
// keyboard map that presses the keys from the PC keyboard.
#pragma once

#include <Qt>

namespace numora::resources {

// What a key or legend does, in the words a screen reader speaks, and how its face or legend
// reads written out (the symbols as Unicode text), for tooltips.
struct SpokenName {
  int control;  // key code, legend number (4200 + key, 4300 + key) or label number
  const char* name;
  const char* shown;
};

inline constexpr SpokenName kSpokenNames[] = {
    {10, "Dividir", "÷"},
    {11, "Número de períodos", "n"},
    {12, "Taxa de juros", "i"},
    {13, "Valor presente", "PV"},
    {14, "Pagamento", "PMT"},
    {15, "Valor futuro", "FV"},
    {16, "Trocar o sinal", "CHS"},
    {17, "Sete", "7"},
    {18, "Oito", "8"},
    {19, "Nove", "9"},
    {20, "Multiplicar", "×"},
    {21, "Potência", "yˣ"},
    {22, "Inverso", "1/x"},
    {23, "Percentagem do total", "%T"},
    {24, "Variação percentual", "Δ%"},
    {25, "Percentagem", "%"},
    {26, "Expoente", "EEX"},
    {27, "Quatro", "4"},
    {28, "Cinco", "5"},
    {29, "Seis", "6"},
    {30, "Subtrair", "−"},
    {31, "Executar ou parar", "R/S"},
    {32, "Passo a passo", "SST"},
    {33, "Rolar a pilha para baixo", "R↓"},
    {34, "Trocar X e Y", "x↔y"},
    {35, "Limpar X", "CLx"},
    {36, "Entrar", "ENTER"},
    {37, "Um", "1"},
    {38, "Dois", "2"},
    {39, "Três", "3"},
    {40, "Somar", "+"},
    {41, "Desligar", "Off"},
    {42, "Prefixo f", "f"},
    {43, "Prefixo g", "g"},
    {44, "Armazenar", "STO"},
    {45, "Recuperar", "RCL"},
    {47, "Zero", "0"},
    {48, "Ponto decimal", "."},
    {49, "Somatório mais", "Σ+"},
    {4211, "Amortização", "AMORT"},
    {4212, "Juros simples", "INT"},
    {4213, "Valor presente líquido", "NPV"},
    {4214, "Arredondar", "RND"},
    {4215, "Taxa interna de retorno", "IRR"},
    {4221, "Preço do título", "PRICE"},
    {4222, "Rendimento do título", "YTM"},
    {4223, "Depreciação linear", "SL"},
    {4224, "Depreciação pela soma dos dígitos", "SOYD"},
    {4225, "Depreciação por saldo decrescente", "DB"},
    {4231, "Programar ou executar", "P/R"},
    {4232, "Limpar estatísticas", "CLEAR Σ"},
    {4233, "Limpar programa", "CLEAR PRGM"},
    {4234, "Limpar registradores financeiros", "CLEAR FIN"},
    {4235, "Limpar registradores", "CLEAR REG"},
    {4236, "Mostrar a mantissa", "CLEAR PREFIX"},
    {4311, "Doze vezes", "12×"},
    {4312, "Dividir por doze", "12÷"},
    {4313, "Fluxo de caixa inicial", "CFo"},
    {4314, "Fluxo de caixa", "CFj"},
    {4315, "Repetições do fluxo", "Nj"},
    {4316, "Data", "DATE"},
    {4317, "Pagamento no início", "BEG"},
    {4318, "Pagamento no fim", "END"},
    {4321, "Raiz quadrada", "√x"},
    {4322, "Exponencial", "eˣ"},
    {4323, "Logaritmo natural", "LN"},
    {4324, "Parte fracionária", "FRAC"},
    {4325, "Parte inteira", "INTG"},
    {4326, "Dias entre datas", "ΔDYS"},
    {4327, "Datas dia, mês, ano", "D.MY"},
    {4328, "Datas mês, dia, ano", "M.DY"},
    {4329, "Média ponderada", "x̄w"},
    {4331, "Pausa", "PSE"},
    {4332, "Passo atrás", "BST"},
    {4333, "Ir para o passo", "GTO"},
    {4334, "Testar X menor ou igual a Y", "x≤y"},
    {4335, "Testar X igual a zero", "x=0"},
    {4336, "Último X", "LSTx"},
    {4337, "Estimativa de X e correlação", "x̂,r"},
    {4338, "Estimativa de Y e correlação", "ŷ,r"},
    {4339, "Fatorial", "n!"},
    {4347, "Média", "x̄"},
    {4348, "Desvio padrão", "s"},
    {4349, "Somatório menos", "Σ−"},
    {5000, "Títulos", "BOND"},
    {5001, "Limpar", "CLEAR"},
    {5002, "Depreciação", "DEPRECIATION"},
    {5003, "Visor", "Visor"},
};

// The spoken name of a control, or an empty text when it has none.
constexpr const char* SpokenNameOf(int control) {
  for (const SpokenName& entry : kSpokenNames)
    if (entry.control == control) return entry.name;
  return "";
}

// The written form of a control's face or legend, or an empty text when it has none.
constexpr const char* ShownNameOf(int control) {
  for (const SpokenName& entry : kSpokenNames)
    if (entry.control == control) return entry.shown;
  return "";
}

// How an entry of the keyboard map matches a key press.
enum class Match {
  Key,        // the key with exactly the Shift and Ctrl state given, off the numeric pad
  PadKey,     // the key on the numeric pad, with exactly the Shift and Ctrl state given
  AnyKey,     // the key wherever it is, with exactly the Shift and Ctrl state given
  Character,  // the typed character, whatever keys made it, when neither Ctrl nor Alt is held
};

struct Accelerator {
  int command;  // a key code, or one of the commands 2001, 2002, 4035, 4099
  Match match;
  int key;  // a Qt::Key, or the character for Match::Character
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

inline constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
inline constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// The keyboard map of the key pad. Key 41 has no PC key.
inline constexpr Accelerator kAccelerators[] = {
    {10, Match::Character, '/'},
    {10, Match::PadKey, Qt::Key_Slash},
    {11, Match::Key, Qt::Key_N},
    {11, Match::Key, Qt::Key_N, kShift},
    {12, Match::Key, Qt::Key_I},
    {12, Match::Key, Qt::Key_I, kShift},
    {13, Match::Key, Qt::Key_P},
    {13, Match::Key, Qt::Key_P, kShift},
    {14, Match::Key, Qt::Key_M},
    {14, Match::Key, Qt::Key_M, kShift},
    {15, Match::Key, Qt::Key_V},
    {15, Match::Key, Qt::Key_V, kShift},
    {16, Match::Key, Qt::Key_H},
    {16, Match::Key, Qt::Key_H, kShift},
    {17, Match::Key, Qt::Key_7},
    {17, Match::PadKey, Qt::Key_7},
    {18, Match::Key, Qt::Key_8},
    {18, Match::PadKey, Qt::Key_8},
    {19, Match::Key, Qt::Key_9},
    {19, Match::PadKey, Qt::Key_9},
    {20, Match::Character, '*'},
    {20, Match::PadKey, Qt::Key_Asterisk},
    {21, Match::Key, Qt::Key_Y},
    {21, Match::Key, Qt::Key_Y, kShift},
    {22, Match::Key, Qt::Key_X},
    {22, Match::Key, Qt::Key_X, kShift},
    {23, Match::Key, Qt::Key_T},
    {23, Match::Key, Qt::Key_T, kShift},
    {24, Match::Key, Qt::Key_D},
    {24, Match::Key, Qt::Key_D, kShift},
    {25, Match::Character, '%'},
    {26, Match::Key, Qt::Key_E},
    {26, Match::Key, Qt::Key_E, kShift},
    {27, Match::Key, Qt::Key_4},
    {27, Match::PadKey, Qt::Key_4},
    {28, Match::Key, Qt::Key_5},
    {28, Match::PadKey, Qt::Key_5},
    {29, Match::Key, Qt::Key_6},
    {29, Match::PadKey, Qt::Key_6},
    {30, Match::Character, '-'},
    {30, Match::PadKey, Qt::Key_Minus},
    {31, Match::Key, Qt::Key_R, kCtrl},
    {31, Match::Key, Qt::Key_R, kCtrl | kShift},
    {32, Match::Key, Qt::Key_S, kCtrl},
    {33, Match::AnyKey, Qt::Key_Down},
    {33, Match::Key, Qt::Key_W, kShift},
    {34, Match::Character, '<'},
    {35, Match::Key, Qt::Key_C},
    {35, Match::Key, Qt::Key_C, kShift},
    {35, Match::AnyKey, Qt::Key_Delete},
    {36, Match::AnyKey, Qt::Key_Return},
    {36, Match::AnyKey, Qt::Key_Enter},
    {37, Match::Key, Qt::Key_1},
    {37, Match::PadKey, Qt::Key_1},
    {38, Match::Key, Qt::Key_2},
    {38, Match::PadKey, Qt::Key_2},
    {39, Match::Key, Qt::Key_3},
    {39, Match::PadKey, Qt::Key_3},
    {40, Match::Character, '+'},
    {40, Match::PadKey, Qt::Key_Plus},
    {42, Match::Key, Qt::Key_F},
    {42, Match::Key, Qt::Key_F, kShift},
    {43, Match::Key, Qt::Key_G},
    {43, Match::Key, Qt::Key_G, kShift},
    {44, Match::Key, Qt::Key_S},
    {44, Match::Key, Qt::Key_S, kShift},
    {45, Match::Key, Qt::Key_R},
    {45, Match::Key, Qt::Key_R, kShift},
    {47, Match::Key, Qt::Key_0},
    {47, Match::PadKey, Qt::Key_0},
    {48, Match::Character, '.'},
    {49, Match::Key, Qt::Key_U},
    {49, Match::Key, Qt::Key_U, kShift},
    {49, Match::PadKey, Qt::Key_Plus, kCtrl},
    // The control characters 3 (copy), 22 (paste), 13 and 9 (minimize), written as every key
    // combination that types them; Enter, which also types 13, is taken by ENTER above.
    {2001, Match::AnyKey, Qt::Key_Insert, kCtrl},
    {2001, Match::Key, Qt::Key_C, kCtrl},
    {2001, Match::Key, Qt::Key_C, kCtrl | kShift},
    {2002, Match::AnyKey, Qt::Key_Insert, kShift},
    {2002, Match::Key, Qt::Key_V, kCtrl},
    {2002, Match::Key, Qt::Key_V, kCtrl | kShift},
    {4035, Match::AnyKey, Qt::Key_Backspace},
    {4035, Match::AnyKey, Qt::Key_Left},
    {4099, Match::Key, Qt::Key_M, kCtrl},
    {4099, Match::Key, Qt::Key_M, kCtrl | kShift},
    {4099, Match::AnyKey, Qt::Key_Tab},
    {4099, Match::AnyKey, Qt::Key_Backtab, kShift},
    {4099, Match::Key, Qt::Key_I, kCtrl},
    {4099, Match::Key, Qt::Key_I, kCtrl | kShift},
};

}  // namespace numora::resources
