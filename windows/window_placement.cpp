/*
 * Gathers what is on the screen into a scene of rectangles, lets the core rule choose a point, and
 * moves the window there. All rectangles are in screen coordinates and include window frames,
 * except the keypad and the screen's available area.
 */
#include "windows/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

namespace numora {
namespace {

ScreenRect ToScreenRect(const QRect& r) {
  // Right and bottom lie one past the last pixel: left 100 and width 50 give 150, where
  // QRect::right() would give 149.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Windows that stand on the screen beside the calculator; menus, tips and the splash pass.
bool IsOpenWindow(const QWidget& widget) {
  if (!widget.isWindow() || !widget.isVisible() || widget.isMinimized()) return false;
  const Qt::WindowType type = widget.windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

}  // namespace

ScreenRect ScreenRectOf(const QWidget& window) {
  return ToScreenRect(window.frameGeometry());
}

void PlaceNewWindow(QWidget& window, const QWidget& mainWindow, const SideOrder& sides) {
  const QScreen* screen = mainWindow.screen();
  if (!screen) return;
  QSize size = window.frameGeometry().size();
  if (!window.isVisible()) {
    // Not yet framed: the window manager will give it the calculator's frame.
    const QRect frame = mainWindow.frameGeometry(), inner = mainWindow.geometry();
    // With a main window of 400 by 600 framed to 416 by 638, a 300 by 200 window counts as 316 by
    // 238.
    size = window.size() + frame.size() - inner.size();
  }
  std::vector<ScreenRect> open;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != &window && other != &mainWindow && IsOpenWindow(*other))
      open.push_back(ScreenRectOf(*other));
  }
  // Stays all zeros when the property holds no valid rectangle.
  ScreenRect keypad{};
  const QRect keys = mainWindow.property(kKeypadAreaProperty).toRect();
  if (keys.isValid())
    keypad = ToScreenRect(QRect(mainWindow.mapToGlobal(keys.topLeft()), keys.size()));
  const PlacementScene scene{ToScreenRect(screen->availableGeometry()), ScreenRectOf(mainWindow),
                             keypad, open};
  const ScreenPoint at = PlaceNewWindow(scene, size.width(), size.height(), sides);
  window.move(at.x, at.y);
}

}  // namespace numora
