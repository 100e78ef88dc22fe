// The keys of number entry, the display settings and the modes: the digits without a prefix,
// after f (FIX) and after g (the modes and statistics), CHS, EEX and the point.
#pragma once

#include "engine/engine.h"

namespace numora {

// A digit key: a register digit after STO or RCL, else a digit of the number.
void DigitEntryKey(Engine& e, int code);
// f digit: fixed display with that many decimals.
void FixKey(Engine& e, int code);
// g digit: BEG, END, D.MY, M.DY, the statistics of 0, 1, 2 and 6, and n! on 3.
void GDigitKey(Engine& e, int code);
void ChangeSignKey(Engine& e, int code);
// EEX; after STO it switches the compounding of odd periods (C).
void ExponentKey(Engine& e, int code);
// The point; after STO or RCL it selects the registers R.0..R.9. Returns true then: the key
// ends the dispatch.
bool PointKey(Engine& e, int code);
// f point: scientific display.
void ScientificKey(Engine& e);
// g R↓ (GTO): the next two digits give the step to move to.
void StartGotoEntry(Engine& e);
// Keys that act only inside a program (g x≤y, g x=0) finish here.
void FinishWithoutAction(Engine& e);
// Keys that act only in program mode (f R↓, CLEAR PRGM) and f Σ+ do nothing here.
void NoAction(Engine& e);

}  // namespace numora
