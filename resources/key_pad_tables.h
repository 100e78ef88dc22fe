// The key pad as data: the names screen readers give the keys and legends, and the
// keyboard map that presses the keys from the PC keyboard.
#pragma once

#include <Qt>

namespace numora::resources {

// What a key or legend does, in the words a screen reader speaks.
struct SpokenName {
  int control;  // key code, legend number (4200 + key, 4300 + key) or label number
  const char* name;
};

inline constexpr SpokenName kSpokenNames[] = {
    {10, "Dividir"},
    {11, "Número de períodos"},
    {12, "Taxa de juros"},
    {13, "Valor presente"},
    {14, "Pagamento"},
    {15, "Valor futuro"},
    {16, "Trocar o sinal"},
    {17, "Sete"},
    {18, "Oito"},
    {19, "Nove"},
    {20, "Multiplicar"},
    {21, "Potência"},
    {22, "Inverso"},
    {23, "Percentagem do total"},
    {24, "Variação percentual"},
    {25, "Percentagem"},
    {26, "Expoente"},
    {27, "Quatro"},
    {28, "Cinco"},
    {29, "Seis"},
    {30, "Subtrair"},
    {31, "Executar ou parar"},
    {32, "Passo a passo"},
    {33, "Rolar a pilha para baixo"},
    {34, "Trocar X e Y"},
    {35, "Limpar X"},
    {36, "Entrar"},
    {37, "Um"},
    {38, "Dois"},
    {39, "Três"},
    {40, "Somar"},
    {41, "Desligar"},
    {42, "Prefixo f"},
    {43, "Prefixo g"},
    {44, "Armazenar"},
    {45, "Recuperar"},
    {47, "Zero"},
    {48, "Ponto decimal"},
    {49, "Somatório mais"},
    {4211, "Amortização"},
    {4212, "Juros simples"},
    {4213, "Valor presente líquido"},
    {4214, "Arredondar"},
    {4215, "Taxa interna de retorno"},
    {4221, "Preço do título"},
    {4222, "Rendimento do título"},
    {4223, "Depreciação linear"},
    {4224, "Depreciação pela soma dos dígitos"},
    {4225, "Depreciação por saldo decrescente"},
    {4231, "Programar ou executar"},
    {4232, "Limpar estatísticas"},
    {4233, "Limpar programa"},
    {4234, "Limpar registradores financeiros"},
    {4235, "Limpar registradores"},
    {4236, "Mostrar a mantissa"},
    {4311, "Doze vezes"},
    {4312, "Dividir por doze"},
    {4313, "Fluxo de caixa inicial"},
    {4314, "Fluxo de caixa"},
    {4315, "Repetições do fluxo"},
    {4316, "Data"},
    {4317, "Pagamento no início"},
    {4318, "Pagamento no fim"},
    {4321, "Raiz quadrada"},
    {4322, "Exponencial"},
    {4323, "Logaritmo natural"},
    {4324, "Parte fracionária"},
    {4325, "Parte inteira"},
    {4326, "Dias entre datas"},
    {4327, "Datas dia, mês, ano"},
    {4328, "Datas mês, dia, ano"},
    {4329, "Média ponderada"},
    {4331, "Pausa"},
    {4332, "Passo atrás"},
    {4333, "Ir para o passo"},
    {4334, "Testar X menor ou igual a Y"},
    {4335, "Testar X igual a zero"},
    {4336, "Último X"},
    {4337, "Estimativa de X e correlação"},
    {4338, "Estimativa de Y e correlação"},
    {4339, "Fatorial"},
    {4347, "Média"},
    {4348, "Desvio padrão"},
    {4349, "Somatório menos"},
    {5000, "Títulos"},
    {5001, "Limpar"},
    {5002, "Depreciação"},
    {5003, "Visor"},
};

// The spoken name of a control, or an empty text when it has none.
constexpr const char* SpokenNameOf(int control) {
  for (const SpokenName& entry : kSpokenNames)
    if (entry.control == control) return entry.name;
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
