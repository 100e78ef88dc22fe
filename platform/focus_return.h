// The keyboard goes back to the window that opened a dialog when the dialog closes. A window
// manager does that; without one (kiosks, tests, some tiling setups) the keyboard would go
// nowhere until a click.
#pragma once

class QWidget;

namespace numora::platform {

// For as long as owner lives: when a modal window of the program closes and no other window
// has the keyboard, the window it belongs to takes it.
void ReturnFocusToOpeners(QWidget& owner);

}  // namespace numora::platform
