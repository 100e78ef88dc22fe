#include "tests/support/modal_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <list>
#include <memory>

namespace numora::test {
namespace {

// How long an awaited dialog may stay open after its action ran: long enough for a loaded
// machine, short enough that a forgotten click fails instead of hanging.
constexpr int kStayOpenLimitMilliseconds = 15000;

struct Awaited {
  std::function<bool(QWidget*)> matches;
  std::function<void(QWidget*)> action;
  std::shared_ptr<bool> arrived;
};

// The dialogs the running test awaits, in the order it asked for them.
std::list<Awaited> awaited;

std::string Title(const QWidget* dialog) {
  const QString title = dialog->windowTitle();
  return (title.isEmpty() ? dialog->objectName() : title).toStdString();
}

void CloseDialog(QWidget* dialog) {
  if (auto* box = qobject_cast<QDialog*>(dialog))
    box->done(QDialog::Rejected);
  else
    dialog->close();
}

// A modal dialog has shown: hand it to its test, or fail and close it.
void Arrived(QWidget* dialog) {
  const auto match = std::find_if(awaited.begin(), awaited.end(),
                                  [dialog](const Awaited& a) { return a.matches(dialog); });
  if (match == awaited.end()) {
    ADD_FAILURE() << "a modal dialog opened that no test awaits: " << Title(dialog);
    QTimer::singleShot(0, dialog, [dialog] { CloseDialog(dialog); });
    return;
  }
  *match->arrived = true;
  const std::function<void(QWidget*)> action = std::move(match->action);
  awaited.erase(match);
  QTimer::singleShot(0, dialog, [dialog, action] { action(dialog); });
  QTimer::singleShot(kStayOpenLimitMilliseconds, dialog, [dialog] {
    if (!dialog->isVisible()) return;
    ADD_FAILURE() << "a modal dialog stayed open: " << Title(dialog);
    CloseDialog(dialog);
  });
}

class ModalWatch final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && object->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(object);
      if (widget->isWindow() && widget->isModal()) Arrived(widget);
    }
    return false;
  }
};

// An awaited dialog that never showed fails its test, and is not handed to the next one.
class AwaitedAtTestEnd final : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const Awaited& a : awaited) {
      if (!*a.arrived) ADD_FAILURE() << "an awaited modal dialog never opened";
    }
    awaited.clear();
  }
};

}  // namespace

void WatchForStrayModalDialogs() {
  qApp->installEventFilter(new ModalWatch(qApp));
  ::testing::UnitTest::GetInstance()->listeners().Append(new AwaitedAtTestEnd);
}

void AwaitModal(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action) {
  awaited.push_back({std::move(matches), std::move(action), std::make_shared<bool>(false)});
}

void WithModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& action) {
  const auto arrived = std::make_shared<bool>(false);
  awaited.push_back({[](QWidget*) { return true; }, action, arrived});
  trigger();
  if (*arrived) return;
  awaited.remove_if([&](const Awaited& a) { return a.arrived == arrived; });
  ADD_FAILURE() << "no modal dialog opened";
}

}  // namespace numora::test
