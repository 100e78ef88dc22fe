// The calculator's help: the one help window, opened at the index, at help on help or at the
// topic of a context number, and closed when the calculator ends.
#pragma once

#include <QPointer>
#include <QString>

#include "platform/help_window.h"

namespace numora {

class CalculatorHelp {
 public:
  // owner is the calculator window; directory the help folder (with its final slash).
  CalculatorHelp(QWidget& owner, QString directory);
  ~CalculatorHelp();

  // Another help folder (a test's, or none); a window already open keeps its pages.
  void SetDirectory(QString directory) { directory_ = std::move(directory); }
  // True when the help documents are there (their index exists).
  bool Present() const;
  // kCmdHelpIndex opens the index, kCmdHelpOnHelp help on help, any other command the topic of
  // context.
  void Help(int context, int command);
  // The help is needed no more: its window closes.
  void Quit();
  // The window, once a help request made it.
  platform::HelpWindow* Window() const { return window_; }

 private:
  platform::HelpWindow& WindowOver();

  QWidget& owner_;
  QString directory_;
  QPointer<platform::HelpWindow> window_;
};

}  // namespace numora
