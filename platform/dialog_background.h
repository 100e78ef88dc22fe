// The dialogs' background: the "dlgbk" tile repeated over the client area, with the static
// texts drawn transparently over it (dark, whatever the desktop's colour scheme).
#pragma once

class QWidget;

namespace numora::platform {

// Fills the dialog's background with the pattern from now on.
void UseDialogBackground(QWidget& dialog);

}  // namespace numora::platform
