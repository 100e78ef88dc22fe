// The numbers that name the keys and the commands, for every table and every part of the
// program: the key codes (ten times the row plus the column, column 10 written as 0) and the
// commands of the menu and of the keyboard map. The numbers keep their values: state files,
// stored programs, program listings and the help's context numbers hold them. The numbers of
// the texts are named beside them, in text_numbers.h.
#pragma once

#include "resources/codes/text_numbers.h"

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

inline constexpr int kFirstKeyCode = kKeyDivide;
inline constexpr int kLastKeyCode = kKeySigmaPlus;

// The menu commands, and the keyboard map's commands besides the key codes (the control
// characters that copy, paste, take back a digit and minimize).
inline constexpr int kCmdOpen = 1001;
inline constexpr int kCmdSaveAs = 1002;
inline constexpr int kCmdExit = 1003;
inline constexpr int kCmdExportProgram = 1004;
inline constexpr int kCmdImportProgram = 1005;
inline constexpr int kCmdCopy = 2001;
inline constexpr int kCmdPaste = 2002;
inline constexpr int kCmdEditRegisters = 2003;
inline constexpr int kCmdEditCashFlows = 2004;
inline constexpr int kCmdUndo = 2005;
inline constexpr int kCmdRedo = 2006;
inline constexpr int kCmdAlwaysOnTop = 4001;
inline constexpr int kCmdKeyClicks = 4002;
inline constexpr int kCmdConverter = 4003;
inline constexpr int kCmdKeptTape = 4004;
inline constexpr int kCmdBackspace = 4035;
inline constexpr int kCmdMinimize = 4099;
inline constexpr int kCmdHelpIndex = 6001;
inline constexpr int kCmdHelpMode = 6002;
inline constexpr int kCmdHelpOnHelp = 6003;
inline constexpr int kCmdAbout = 6004;
inline constexpr int kCmdSchedule = 7001;
inline constexpr int kCmdStatViewer = 7002;
inline constexpr int kCmdStackViewer = 7003;
inline constexpr int kCmdFinRegViewer = 7004;
inline constexpr int kCmdTape = 7005;
inline constexpr int kCmdRates = 7006;

}  // namespace numora
