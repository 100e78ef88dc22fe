// Places a new window of the calculator by the rule of windows/core/window_placement.h,
// with what the screen shows now: the screen of the calculator, its window and keys, and the
// program's other open windows (viewers, the tape, help, any modeless window). A new kind of
// window opening beside the calculator calls PlaceNewWindow before its first show, with the
// sides it prefers.
#pragma once

#include "windows/core/window_placement.h"

class QWidget;

namespace numora {

// The property of the calculator's main window that holds the rectangle of its keys, in the
// window's own coordinates; the calculator keeps it up to date as it lays the keys out.
inline constexpr char kKeypadAreaProperty[] = "keypadArea";

// Moves window (not yet shown, or shown) to its place beside mainWindow.
void PlaceNewWindow(QWidget& window, const QWidget& mainWindow, const SideOrder& sides);
// The window's rectangle on the screen, frame included.
ScreenRect ScreenRectOf(const QWidget& window);

}  // namespace numora
