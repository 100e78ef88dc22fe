// The keyboard map: which PC key presses which calculator key or command.
#pragma once

class QKeyEvent;

namespace numora {

// The command of the first entry of the keyboard map that the key press matches, or 0. The
// decimal separator is the user's: where it is ",", the "," key is the decimal point key.
int MatchAccelerator(const QKeyEvent& event, char decimalSeparator = '.');

}  // namespace numora
