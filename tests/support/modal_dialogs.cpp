/*
 * Handles modal dialogs from timers, which keep firing in the event loop a dialog runs while its
 * opener is blocked. A repeating timer fails the test and closes any modal dialog it finds, unless
 * the shared flag says WithModal is waiting for one. WithModal polls for the dialog its trigger
 * opens and hands it over once, with a one-shot watchdog for a dialog that stays open.
 */
#include "tests/support/modal_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace numora::test {
namespace {

constexpr int kStrayCheckMilliseconds = 200;
constexpr int kAwaitPollMilliseconds = 10;
constexpr int kAwaitLimitMilliseconds = 5000;

// True while WithModal waits for a dialog: the stray check leaves it alone.
bool awaitingModal = false;

void FailAndClose(const char* what) {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    ADD_FAILURE() << what << ": " << modal->windowTitle().toStdString();
    modal->close();
  }
}

}  // namespace

void WatchForStrayModalDialogs() {
  auto* watch = new QTimer(qApp);
  QObject::connect(watch, &QTimer::timeout, qApp, [] {
    if (!awaitingModal) FailAndClose("a modal dialog opened");
  });
  watch->start(kStrayCheckMilliseconds);
}

void WithModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& action) {
  bool acted = false;
  QTimer poll;
  poll.setInterval(kAwaitPollMilliseconds);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || acted) return;
    // Set before the action, which may run an event loop where the poll fires again.
    acted = true;
    action(modal);
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { FailAndClose("a modal dialog stayed open"); });
  awaitingModal = true;
  // Both timers start before the trigger, which may not return until the dialog closes.
  poll.start();
  watchdog.start(kAwaitLimitMilliseconds);
  trigger();
  awaitingModal = false;
  EXPECT_TRUE(acted) << "no modal dialog opened";
}

}  // namespace numora::test
