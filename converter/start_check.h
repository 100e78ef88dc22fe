// The converter runs only when the calculator started it: its command line names the
// calculator's live main window, which the running calculator confirms over its socket.
#pragma once

#include <QtGlobal>
#include <string>

namespace mezura {

// The window id at the start of the argument, read as decimal digits after optional blanks
// (the calculator writes it with "%u"); 0 for none, a sign, or a number beyond 64 bits.
quint64 WindowHandleArgument(const char* argument);

// True when the running calculator answers that this id is its main window.
bool CalculatorOwnsWindow(quint64 handle, int timeoutMilliseconds = 1000);

// Why the converter does not open, for a start without the calculator's live window: the
// line said on standard error before it ends with kNotStartedExitCode.
inline constexpr int kNotStartedExitCode = 1;
std::string NotStartedMessage(quint64 handle);

}  // namespace mezura
