// The key pad as data: the keyboard map that presses the keys from the PC keyboard (the
// names of the keys and legends are in key_names.h).
#pragma once

#include <Qt>

#include "resources/key_names.h"

namespace numora::resources {

// How an entry of the keyboard map matches a key press.
enum class Match {
  Key,        // the key with exactly the Shift and Ctrl state given, off the numeric pad
  PadKey,     // the key on the numeric pad, with exactly the Shift and Ctrl state given
  AnyKey,     // the key wherever it is, with exactly the Shift and Ctrl state given
  Character,  // the typed character, whatever keys made it, when neither Ctrl nor Alt is held
  // The typed character as Character matches it, only where it is the locale's decimal
  // separator (the "," of a Brazilian keyboard and of its numeric pad's decimal key).
  DecimalCharacter,
};

struct Accelerator {
  int command;  // a key code, or kCmdCopy, kCmdPaste, kCmdBackspace or kCmdMinimize
  Match match;
  int key;  // a Qt::Key, or the character for Match::Character
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

inline constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
inline constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// The keyboard map of the key pad. Key 41 has no PC key.
inline constexpr Accelerator kAccelerators[] = {
    {kKeyDivide, Match::Character, '/'},
    {kKeyDivide, Match::PadKey, Qt::Key_Slash},
    {kKeyN, Match::Key, Qt::Key_N},
    {kKeyN, Match::Key, Qt::Key_N, kShift},
    {kKeyI, Match::Key, Qt::Key_I},
    {kKeyI, Match::Key, Qt::Key_I, kShift},
    {kKeyPV, Match::Key, Qt::Key_P},
    {kKeyPV, Match::Key, Qt::Key_P, kShift},
    {kKeyPMT, Match::Key, Qt::Key_M},
    {kKeyPMT, Match::Key, Qt::Key_M, kShift},
    {kKeyFV, Match::Key, Qt::Key_V},
    {kKeyFV, Match::Key, Qt::Key_V, kShift},
    {kKeyChs, Match::Key, Qt::Key_H},
    {kKeyChs, Match::Key, Qt::Key_H, kShift},
    {kKey7, Match::Key, Qt::Key_7},
    {kKey7, Match::PadKey, Qt::Key_7},
    {kKey8, Match::Key, Qt::Key_8},
    {kKey8, Match::PadKey, Qt::Key_8},
    {kKey9, Match::Key, Qt::Key_9},
    {kKey9, Match::PadKey, Qt::Key_9},
    {kKeyMultiply, Match::Character, '*'},
    {kKeyMultiply, Match::PadKey, Qt::Key_Asterisk},
    {kKeyPower, Match::Key, Qt::Key_Y},
    {kKeyPower, Match::Key, Qt::Key_Y, kShift},
    {kKeyReciprocal, Match::Key, Qt::Key_X},
    {kKeyReciprocal, Match::Key, Qt::Key_X, kShift},
    {kKeyPercentTotal, Match::Key, Qt::Key_T},
    {kKeyPercentTotal, Match::Key, Qt::Key_T, kShift},
    {kKeyDeltaPercent, Match::Key, Qt::Key_D},
    {kKeyDeltaPercent, Match::Key, Qt::Key_D, kShift},
    {kKeyPercent, Match::Character, '%'},
    {kKeyEex, Match::Key, Qt::Key_E},
    {kKeyEex, Match::Key, Qt::Key_E, kShift},
    {kKey4, Match::Key, Qt::Key_4},
    {kKey4, Match::PadKey, Qt::Key_4},
    {kKey5, Match::Key, Qt::Key_5},
    {kKey5, Match::PadKey, Qt::Key_5},
    {kKey6, Match::Key, Qt::Key_6},
    {kKey6, Match::PadKey, Qt::Key_6},
    {kKeySubtract, Match::Character, '-'},
    {kKeySubtract, Match::PadKey, Qt::Key_Minus},
    {kKeyRunStop, Match::Key, Qt::Key_R, kCtrl},
    {kKeyRunStop, Match::Key, Qt::Key_R, kCtrl | kShift},
    {kKeySst, Match::Key, Qt::Key_S, kCtrl},
    {kKeyRollDown, Match::AnyKey, Qt::Key_Down},
    {kKeyRollDown, Match::Key, Qt::Key_W, kShift},
    {kKeyExchange, Match::Character, '<'},
    {kKeyClx, Match::Key, Qt::Key_C},
    {kKeyClx, Match::Key, Qt::Key_C, kShift},
    {kKeyClx, Match::AnyKey, Qt::Key_Delete},
    {kKeyEnter, Match::AnyKey, Qt::Key_Return},
    {kKeyEnter, Match::AnyKey, Qt::Key_Enter},
    {kKey1, Match::Key, Qt::Key_1},
    {kKey1, Match::PadKey, Qt::Key_1},
    {kKey2, Match::Key, Qt::Key_2},
    {kKey2, Match::PadKey, Qt::Key_2},
    {kKey3, Match::Key, Qt::Key_3},
    {kKey3, Match::PadKey, Qt::Key_3},
    {kKeyAdd, Match::Character, '+'},
    {kKeyAdd, Match::PadKey, Qt::Key_Plus},
    {kKeyF, Match::Key, Qt::Key_F},
    {kKeyF, Match::Key, Qt::Key_F, kShift},
    {kKeyG, Match::Key, Qt::Key_G},
    {kKeyG, Match::Key, Qt::Key_G, kShift},
    {kKeySto, Match::Key, Qt::Key_S},
    {kKeySto, Match::Key, Qt::Key_S, kShift},
    {kKeyRcl, Match::Key, Qt::Key_R},
    {kKeyRcl, Match::Key, Qt::Key_R, kShift},
    {kKey0, Match::Key, Qt::Key_0},
    {kKey0, Match::PadKey, Qt::Key_0},
    {kKeyPoint, Match::Character, '.'},
    {kKeyPoint, Match::DecimalCharacter, ','},
    {kKeySigmaPlus, Match::Key, Qt::Key_U},
    {kKeySigmaPlus, Match::Key, Qt::Key_U, kShift},
    {kKeySigmaPlus, Match::PadKey, Qt::Key_Plus, kCtrl},
    // The control characters 3 (copy), 22 (paste), 13 and 9 (minimize), written as every key
    // combination that types them; Enter, which also types 13, is taken by ENTER above.
    {kCmdCopy, Match::AnyKey, Qt::Key_Insert, kCtrl},
    {kCmdCopy, Match::Key, Qt::Key_C, kCtrl},
    {kCmdCopy, Match::Key, Qt::Key_C, kCtrl | kShift},
    {kCmdPaste, Match::AnyKey, Qt::Key_Insert, kShift},
    {kCmdPaste, Match::Key, Qt::Key_V, kCtrl},
    {kCmdPaste, Match::Key, Qt::Key_V, kCtrl | kShift},
    // Desfazer and Refazer.
    {kCmdUndo, Match::Key, Qt::Key_Z, kCtrl},
    {kCmdRedo, Match::Key, Qt::Key_Z, kCtrl | kShift},
    {kCmdRedo, Match::Key, Qt::Key_Y, kCtrl},
    {kCmdBackspace, Match::AnyKey, Qt::Key_Backspace},
    {kCmdBackspace, Match::AnyKey, Qt::Key_Left},
    {kCmdMinimize, Match::Key, Qt::Key_M, kCtrl},
    {kCmdMinimize, Match::Key, Qt::Key_M, kCtrl | kShift},
    {kCmdMinimize, Match::AnyKey, Qt::Key_Tab},
    {kCmdMinimize, Match::AnyKey, Qt::Key_Backtab, kShift},
    {kCmdMinimize, Match::Key, Qt::Key_I, kCtrl},
    {kCmdMinimize, Match::Key, Qt::Key_I, kCtrl | kShift},
};

}  // namespace numora::resources
