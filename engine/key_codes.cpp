/*
 * Classifies key codes by ranges and lookups. KeyDigit and DigitKey undo each other for digits 0
 * to 9.
 */
#include "engine/key_codes.h"

#include "resources/key_names.h"

namespace numora {
namespace {

// Digit of each digit key, by code; -1 elsewhere.
constexpr int DigitOf(int code) {
  switch (code) {
    case kKey0:
      return 0;
    case kKey1:
      return 1;
    case kKey2:
      return 2;
    case kKey3:
      return 3;
    case kKey4:
      return 4;
    case kKey5:
      return 5;
    case kKey6:
      return 6;
    case kKey7:
      return 7;
    case kKey8:
      return 8;
    case kKey9:
      return 9;
    default:
      return -1;
  }
}

// Indexed by the digit itself, so the order must stay 0 to 9.
constexpr int kDigitKeys[10] = {kKey0, kKey1, kKey2, kKey3, kKey4,
                                kKey5, kKey6, kKey7, kKey8, kKey9};

}  // namespace

bool IsKeyCode(int code) {
  // Code 46 lies inside the range but belongs to no key.
  return code >= kFirstKeyCode && code <= kLastKeyCode && code != 46;
}

int KeyDigit(int code) {
  return DigitOf(code);
}

int DigitKey(int digit) {
  return digit >= 0 && digit <= 9 ? kDigitKeys[digit] : -1;
}

bool IsArithmeticKey(int code) {
  return code == kKeyDivide || code == kKeyMultiply || code == kKeySubtract || code == kKeyAdd;
}

bool IsFinancialKey(int code) {
  // Relies on the five codes from kKeyN to kKeyFV, 11 to 15, staying consecutive.
  return code >= kKeyN && code <= kKeyFV;
}

const char* ShownKeyName(int control) {
  return resources::ShownNameOf(control);
}

}  // namespace numora
