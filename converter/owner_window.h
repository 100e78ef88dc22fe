// The calculator's window as the owner of the converter's dialog.
#pragma once

#include <QWindow>
#include <QtGlobal>
#include <memory>

class QWidget;

namespace mezura {

// Makes the dialog a transient window of the foreign window with this id, where the
// platform can (X11); elsewhere (offscreen, Wayland) returns null and changes nothing. The
// returned window stands for the owner and must live as long as the dialog.
std::unique_ptr<QWindow> MakeTransientFor(QWidget& dialog, quint64 ownerId);

}  // namespace mezura
