#include "shell/calculator_help.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include "platform/help_window.h"
#include "shell/help_topics.h"
#include "windows/window_placement.h"

namespace numora {

CalculatorHelp::CalculatorHelp(QWidget& owner, QString directory)
    : owner_(owner), directory_(std::move(directory)) {}

CalculatorHelp::~CalculatorHelp() {
  delete window_;
}

bool CalculatorHelp::Present() const {
  return QFileInfo::exists(directory_ + kHelpIndexPage);
}

void CalculatorHelp::Help(int context, int command) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  platform::HelpWindow& window = WindowOver();
  // A help window not yet on the screen opens beside the calculator, off the open windows.
  if (!window.isVisible()) PlaceNewWindow(window, owner_, kHelpSides);
  if (command == kCmdHelpIndex) {
    window.ShowIndex();
  } else if (command == kCmdHelpOnHelp) {
    window.ShowHelpOnHelp();
  } else {
    window.ShowPage(QString::fromStdString(HelpTopic(context)));
  }
  QGuiApplication::restoreOverrideCursor();
}

void CalculatorHelp::Quit() {
  if (window_) window_->close();
}

// A modal dialog blocks every window but its own: help asked for while one is open becomes
// that dialog's window, and comes back to the calculator afterwards. Its history stays.
platform::HelpWindow& CalculatorHelp::WindowOver() {
  QWidget* parent = QApplication::activeModalWidget();
  if (parent == nullptr) parent = &owner_;
  if (!window_) {
    window_ = new platform::HelpWindow(directory_, kHelpIndexPage, kHelpOnHelpPage, nullptr);
  }
  if (window_->parentWidget() != parent) {
    const QRect geometry = window_->geometry();
    const bool placed = window_->isVisible();
    window_->setParent(parent, Qt::Window);
    if (placed) window_->setGeometry(geometry);
  }
  return *window_;
}

}  // namespace numora
