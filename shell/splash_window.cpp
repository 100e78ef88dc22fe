#include "shell/splash_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/dialog_background.h"
#include "platform/dialog_template.h"
#include "resources/about_dialogs.h"
#include "shell/title_art.h"

namespace numora {

SplashWindow::SplashWindow() {
  platform::BuildDialog(*this, resources::kSplashDialog);
  // On top of everything, without a frame, and never taking the keyboard from the calculator.
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::NoFocus);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
  }
  closeTimer_.setSingleShot(true);
  connect(&closeTimer_, &QTimer::timeout, this, &SplashWindow::CloseOrWait);
}

void SplashWindow::CloseWhenDue() {
  closeAsked_ = true;
  // Shown but not yet on the screen: its first paint is moments away, and the wait counts
  // from now until then.
  if (!lastPaint_.isValid() && isVisible()) lastPaint_.start();
  CloseOrWait();
}

int SplashWindow::MillisecondsLeft() const {
  if (!lastPaint_.isValid()) return 0;
  return static_cast<int>(std::max<qint64>(0, kSplashMinimumMilliseconds - lastPaint_.elapsed()));
}

// A repaint while waiting moves the moment of closing on: the timer checks again when it fires.
void SplashWindow::CloseOrWait() {
  if (!closeAsked_) return;
  if (const int left = MillisecondsLeft(); left > 0) {
    closeTimer_.start(left);
    return;
  }
  close();
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  platform::FillDialogBackground(painter, rect());
  DrawRaisedFrame(painter, rect());
  if (const QWidget* icon = platform::ControlById(*this, resources::kIconArea))
    DrawShadowedIcon(painter, icon->geometry());
  if (const QWidget* title = platform::ControlById(*this, resources::kTitleArea))
    DrawTitle(painter, title->geometry());
  lastPaint_.start();
}

}  // namespace numora
