// The splash window SPLASH: the icon and title shown, centred and on top, while the calculator
// starts. It never holds the calculator up: told to close, it closes itself by a timer no
// sooner than 2.5 seconds after it was last painted, while the calculator takes keys.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

namespace numora {

inline constexpr int kSplashMinimumMilliseconds = 2500;

class SplashWindow final : public QDialog {
 public:
  SplashWindow();

  // The start-up's word that the calculator is on screen. A splash never shown closes at once.
  void CloseWhenDue();
  // Milliseconds until the splash may close; 0 when it may now.
  int MillisecondsLeft() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CloseOrWait();

  QElapsedTimer lastPaint_;
  QTimer closeTimer_;
  bool closeAsked_ = false;
};

}  // namespace numora
