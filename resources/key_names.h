// The names of the keys and legends: the words a screen reader speaks and the written form
// of each face and legend, used by the tooltips and by the paper tape. No Qt: the calculator's
// core reads them too.
#pragma once

#include "resources/codes/codes.h"

namespace numora::resources {

// What a key or legend does, in the words a screen reader speaks, and how its face or legend
// reads written out (the symbols as Unicode text), for tooltips.
struct SpokenName {
  int control;  // key code, legend number (4200 + key, 4300 + key) or label number
  const char* name;
  const char* shown;
};

inline constexpr SpokenName kSpokenNames[] = {
    {KeyLabelText(kKeyDivide), "Dividir", "÷"},
    {KeyLabelText(kKeyN), "Número de períodos", "n"},
    {KeyLabelText(kKeyI), "Taxa de juros", "i"},
    {KeyLabelText(kKeyPV), "Valor presente", "PV"},
    {KeyLabelText(kKeyPMT), "Pagamento", "PMT"},
    {KeyLabelText(kKeyFV), "Valor futuro", "FV"},
    {KeyLabelText(kKeyChs), "Trocar o sinal", "CHS"},
    {KeyLabelText(kKey7), "Sete", "7"},
    {KeyLabelText(kKey8), "Oito", "8"},
    {KeyLabelText(kKey9), "Nove", "9"},
    {KeyLabelText(kKeyMultiply), "Multiplicar", "×"},
    {KeyLabelText(kKeyPower), "Potência", "yˣ"},
    {KeyLabelText(kKeyReciprocal), "Inverso", "1/x"},
    {KeyLabelText(kKeyPercentTotal), "Percentagem do total", "%T"},
    {KeyLabelText(kKeyDeltaPercent), "Variação percentual", "Δ%"},
    {KeyLabelText(kKeyPercent), "Percentagem", "%"},
    {KeyLabelText(kKeyEex), "Expoente", "EEX"},
    {KeyLabelText(kKey4), "Quatro", "4"},
    {KeyLabelText(kKey5), "Cinco", "5"},
    {KeyLabelText(kKey6), "Seis", "6"},
    {KeyLabelText(kKeySubtract), "Subtrair", "−"},
    {KeyLabelText(kKeyRunStop), "Executar ou parar", "R/S"},
    {KeyLabelText(kKeySst), "Passo a passo", "SST"},
    {KeyLabelText(kKeyRollDown), "Rolar a pilha para baixo", "R↓"},
    {KeyLabelText(kKeyExchange), "Trocar X e Y", "x↔y"},
    {KeyLabelText(kKeyClx), "Limpar X", "CLx"},
    {KeyLabelText(kKeyEnter), "Entrar", "ENTER"},
    {KeyLabelText(kKey1), "Um", "1"},
    {KeyLabelText(kKey2), "Dois", "2"},
    {KeyLabelText(kKey3), "Três", "3"},
    {KeyLabelText(kKeyAdd), "Somar", "+"},
    {KeyLabelText(kKeyOff), "Desligar", "Off"},
    {KeyLabelText(kKeyF), "Prefixo f", "f"},
    {KeyLabelText(kKeyG), "Prefixo g", "g"},
    {KeyLabelText(kKeySto), "Armazenar", "STO"},
    {KeyLabelText(kKeyRcl), "Recuperar", "RCL"},
    {KeyLabelText(kKey0), "Zero", "0"},
    {KeyLabelText(kKeyPoint), "Ponto decimal", "."},
    {KeyLabelText(kKeySigmaPlus), "Somatório mais", "Σ+"},
    {FLegendText(kKeyN), "Amortizar", "AMORT"},
    {FLegendText(kKeyI), "Juros simples", "INT"},
    {FLegendText(kKeyPV), "Valor presente líquido", "NPV"},
    {FLegendText(kKeyPMT), "Arredondar", "RND"},
    {FLegendText(kKeyFV), "Taxa interna de retorno", "IRR"},
    {FLegendText(kKeyPower), "Preço do título", "PRICE"},
    {FLegendText(kKeyReciprocal), "Rendimento do título", "YTM"},
    {FLegendText(kKeyPercentTotal), "Depreciação linear", "SL"},
    {FLegendText(kKeyDeltaPercent), "Depreciação pela soma dos dígitos", "SOYD"},
    {FLegendText(kKeyPercent), "Depreciação por saldo decrescente", "DB"},
    {FLegendText(kKeyRunStop), "Programar ou executar", "P/R"},
    {FLegendText(kKeySst), "Limpar estatísticas", "CLEAR Σ"},
    {FLegendText(kKeyRollDown), "Limpar programa", "CLEAR PRGM"},
    {FLegendText(kKeyExchange), "Limpar registradores financeiros", "CLEAR FIN"},
    {FLegendText(kKeyClx), "Limpar registradores", "CLEAR REG"},
    {FLegendText(kKeyEnter), "Mostrar a mantissa", "CLEAR PREFIX"},
    {GLegendText(kKeyN), "Doze vezes", "12×"},
    {GLegendText(kKeyI), "Dividir por doze", "12÷"},
    {GLegendText(kKeyPV), "Fluxo de caixa inicial", "CFo"},
    {GLegendText(kKeyPMT), "Fluxo de caixa", "CFj"},
    {GLegendText(kKeyFV), "Repetições do fluxo", "Nj"},
    {GLegendText(kKeyChs), "Data", "DATE"},
    {GLegendText(kKey7), "Pagamento no início", "BEG"},
    {GLegendText(kKey8), "Pagamento no fim", "END"},
    {GLegendText(kKeyPower), "Raiz quadrada", "√x"},
    {GLegendText(kKeyReciprocal), "Exponencial", "eˣ"},
    {GLegendText(kKeyPercentTotal), "Logaritmo natural", "LN"},
    {GLegendText(kKeyDeltaPercent), "Parte fracionária", "FRAC"},
    {GLegendText(kKeyPercent), "Parte inteira", "INTG"},
    {GLegendText(kKeyEex), "Dias entre datas", "ΔDYS"},
    {GLegendText(kKey4), "Datas dia, mês, ano", "D.MY"},
    {GLegendText(kKey5), "Datas mês, dia, ano", "M.DY"},
    {GLegendText(kKey6), "Média ponderada", "x̄w"},
    {GLegendText(kKeyRunStop), "Pausa", "PSE"},
    {GLegendText(kKeySst), "Passo atrás", "BST"},
    {GLegendText(kKeyRollDown), "Ir para o passo", "GTO"},
    {GLegendText(kKeyExchange), "Testar X menor ou igual a Y", "x≤y"},
    {GLegendText(kKeyClx), "Testar X igual a zero", "x=0"},
    {GLegendText(kKeyEnter), "Último X", "LSTx"},
    {GLegendText(kKey1), "Estimativa de X e correlação", "x̂,r"},
    {GLegendText(kKey2), "Estimativa de Y e correlação", "ŷ,r"},
    {GLegendText(kKey3), "Fatorial", "n!"},
    {GLegendText(kKey0), "Média", "x̄"},
    {GLegendText(kKeyPoint), "Desvio padrão", "s"},
    {GLegendText(kKeySigmaPlus), "Somatório menos", "Σ−"},
    {kTextBondSection, "Títulos", "BOND"},
    {kTextClearSection, "Limpar", "CLEAR"},
    {kTextDepreciationSection, "Depreciação", "DEPRECIATION"},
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
