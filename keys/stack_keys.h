// The keys of the stack, the arithmetic, the storage registers and the CLEAR functions.
#pragma once

#include "engine/engine.h"

namespace numora {

void EnterKey(Engine& e);
void LastXKey(Engine& e);
void PrefixKey(Engine& e);
void RollDownKey(Engine& e);
void ExchangeKey(Engine& e);
void ClearXKey(Engine& e);
// Keys 10, 20, 30 and 40.
void ArithmeticKey(Engine& e, int code);
void StoKey(Engine& e);
void RclKey(Engine& e);
// A digit key while STO or RCL is pending: stores, recalls or does register arithmetic.
// Returns false when no register operation is pending (the digit is a digit of a number).
bool RegisterDigit(Engine& e, int digit);
void ClearRegistersKey(Engine& e);
void ClearFinancialKey(Engine& e);
void ClearSigmaKey(Engine& e);

}  // namespace numora
