// Modal dialogs in the window tests: one that no test awaits fails the test and is closed, so
// that a test never hangs on it; one that a test awaits is handed to the test.
#pragma once

#include <QWidget>
#include <functional>

namespace numora::test {

// Called once by a test program after its QApplication exists.
void WatchForStrayModalDialogs();

// Runs action on the modal dialog that trigger opens; fails, and closes it, when it does not
// close itself within a few seconds.
void WithModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& action);

}  // namespace numora::test
