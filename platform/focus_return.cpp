#include "platform/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace numora::platform {
namespace {

class FocusReturn final : public QObject {
 public:
  explicit FocusReturn(QWidget& owner) : QObject(&owner) { qApp->installEventFilter(this); }
  ~FocusReturn() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Hide) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || !window->parentWidget()) return false;
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) return false;
    // Only a modal window took the keyboard for itself; the keyboard may have left it already.
    if (window->windowModality() == Qt::NonModal) return false;
    const QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != window) return false;
    QPointer<QWidget> opener = window->parentWidget()->window();
    QPointer<QWidget> closed = window;
    // Once the window system said where the keyboard went: nowhere, or still to the hidden one.
    QTimer::singleShot(0, this, [opener, closed] {
      QWidget* active = QApplication::activeWindow();
      if (opener && opener->isVisible() && (active == nullptr || active == closed))
        opener->activateWindow();
    });
    return false;
  }
};

}  // namespace

void ReturnFocusToOpeners(QWidget& owner) {
  new FocusReturn(owner);
}

}  // namespace numora::platform
