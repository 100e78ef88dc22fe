// Modal dialogs in the window tests, watched as they show (no polling, so no race with a slow
// machine): a dialog that the running test awaits is handed to it inside the dialog's own event
// loop; any other fails the test and is closed, so that a test never hangs on it.
#pragma once

#include <QWidget>
#include <functional>

namespace numora::test {

// Called once by a test program after its QApplication exists.
void WatchForStrayModalDialogs();

// Awaits the next modal dialog that matches; action runs on it once its event loop runs. A
// dialog that is still open a while after the action is closed and fails the test, and so does
// an awaited dialog that has not shown when the test ends.
void AwaitModal(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action);

// Awaits the next modal dialog of the class Modal.
template <typename Modal>
void WhenModalShows(std::function<void(Modal&)> action) {
  AwaitModal([](QWidget* w) { return qobject_cast<Modal*>(w) != nullptr; },
             [action = std::move(action)](QWidget* w) { action(*qobject_cast<Modal*>(w)); });
}

// Runs action on the modal dialog that trigger opens; fails when trigger opens none.
void WithModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& action);

}  // namespace numora::test
