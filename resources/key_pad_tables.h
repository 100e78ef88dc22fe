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
    {48, Match::DecimalCharacter, ','},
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
    // Desfazer and Refazer.
    {2005, Match::Key, Qt::Key_Z, kCtrl},
    {2006, Match::Key, Qt::Key_Z, kCtrl | kShift},
    {2006, Match::Key, Qt::Key_Y, kCtrl},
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
