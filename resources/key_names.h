// The names of the keys and legends: the words a screen reader speaks and the written form
// of each face and legend, used by the tooltips and by the paper tape. No Qt: the calculator's
// core reads them too.
#pragma once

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

}  // namespace numora::resources
