// The key codes: ten times the row plus the column (column 10 written as 0).
#pragma once

namespace numora {

enum KeyCode : int {
  kKeyDivide = 10,
  kKeyN = 11,
  kKeyI = 12,
  kKeyPV = 13,
  kKeyPMT = 14,
  kKeyFV = 15,
  kKeyChs = 16,
  kKey7 = 17,
  kKey8 = 18,
  kKey9 = 19,
  kKeyMultiply = 20,
  kKeyPower = 21,
  kKeyReciprocal = 22,
  kKeyPercentTotal = 23,
  kKeyDeltaPercent = 24,
  kKeyPercent = 25,
  kKeyEex = 26,
  kKey4 = 27,
  kKey5 = 28,
  kKey6 = 29,
  kKeySubtract = 30,
  kKeyRunStop = 31,
  kKeySst = 32,
  kKeyRollDown = 33,
  kKeyExchange = 34,
  kKeyClx = 35,
  kKeyEnter = 36,
  kKey1 = 37,
  kKey2 = 38,
  kKey3 = 39,
  kKeyAdd = 40,
  kKeyOff = 41,
  kKeyF = 42,
  kKeyG = 43,
  kKeySto = 44,
  kKeyRcl = 45,
  kKey0 = 47,
  kKeyPoint = 48,
  kKeySigmaPlus = 49,
};

// Commands of the keyboard map besides key codes.
inline constexpr int kCmdCopyX = 2001;
inline constexpr int kCmdPasteX = 2002;
inline constexpr int kCmdBackspace = 4035;
inline constexpr int kCmdMinimize = 4099;

inline constexpr int kFirstKeyCode = 10;
inline constexpr int kLastKeyCode = 49;

// True for the 39 codes of the key pad (10..49 without 46).
bool IsKeyCode(int code);
// The digit printed on a digit key, or -1 for any other key.
int KeyDigit(int code);
// The digit key that carries digit d (0..9).
int DigitKey(int digit);
bool IsArithmeticKey(int code);
bool IsFinancialKey(int code);

// String-table numbers of a key's face and of its f and g legends.
inline constexpr int KeyLabelText(int code) {
  return code;
}
inline constexpr int FLegendText(int code) {
  return 4200 + code;
}
inline constexpr int GLegendText(int code) {
  return 4300 + code;
}
// How a key's face or a legend reads written out (KeyLabelText, FLegendText or GLegendText of
// a key: "×", "PMT", "√x"), or an empty text for a number without one.
const char* ShownKeyName(int control);

}  // namespace numora
