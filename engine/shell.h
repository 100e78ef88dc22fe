// What the engine asks of the program around it: sounds, closing, replaying program keys,
// pauses, focus and message boxes. The main window implements it; so do the headless mode
// and the tests.
#pragma once

#include <string>

namespace numora {

enum class BeepKind {
  Default,      // a refused key
  Information,  // an error shown on the display
  Stop,         // a message box with the stop icon
  Plain,        // the plain system beep
};

enum class MessageIcon { None, Information, Stop };

// The answers of the Abort / Retry / Ignore box.
enum class BoxAnswer { Abort, Retry, Ignore };

// The system's number settings the calculator follows.
enum class IntlKey { Thousand, Decimal, Currency };

class Shell {
 public:
  virtual ~Shell() = default;
  virtual void Beep(BeepKind) {}
  // The Off key: ask the main window to close.
  virtual void RequestClose() {}
  // A key of a running program. sent: handled before the call returns; otherwise queued
  // and handled after the current key.
  virtual void ReplayKey(int /*code*/, bool /*sent*/) {}
  // Wait for the given milliseconds, handling user input meanwhile when asked.
  virtual void Pause(unsigned /*milliseconds*/, bool /*handleEvents*/) {}
  virtual void FocusMainWindow() {}
  virtual void MessageBox(const char* /*text*/, const char* /*caption*/, MessageIcon) {}
  // A system-modal box with the stop icon and the buttons Abort, Retry and Ignore.
  virtual BoxAnswer AskAbortRetryIgnore(const char* /*text*/, const char* /*caption*/) {
    return BoxAnswer::Abort;
  }
  // The first character of a number setting of the system, or current when it has none.
  virtual char IntlChar(IntlKey, char current) { return current; }
  // The system's currency symbol whole (UTF-8), or current when it has none.
  virtual std::string CurrencySymbol(const std::string& current) { return current; }
};

// The shell of an engine that nobody has connected yet: everything is silently dropped.
Shell& NullShell();

}  // namespace numora
