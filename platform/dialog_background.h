// The dialogs' background: the "dlgbk" tile repeated over the client area, with the static
// texts drawn transparently over it (dark, whatever the desktop's colour scheme).
#pragma once

class QPainter;
class QRect;
class QWidget;

namespace numora::platform {

// Fills the dialog's background with the pattern from now on.
void UseDialogBackground(QWidget& dialog);
// Paints the pattern over rect, for windows that paint their own background (the splash and
// the About dialog).
void FillDialogBackground(QPainter& painter, const QRect& rect);

}  // namespace numora::platform
