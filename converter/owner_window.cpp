#include "converter/owner_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace mezura {

std::unique_ptr<QWindow> MakeTransientFor(QWidget& dialog, quint64 ownerId) {
  if (ownerId == 0 || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  std::unique_ptr<QWindow> owner(QWindow::fromWinId(static_cast<WId>(ownerId)));
  if (owner == nullptr) return nullptr;
  dialog.winId();  // the dialog needs its native window before it can name a parent
  dialog.windowHandle()->setTransientParent(owner.get());
  return owner;
}

}  // namespace mezura
