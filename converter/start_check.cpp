/*
 * Decides from a window id on the command line whether the converter may open, and words the
 * refusal. The id 0 stands for none throughout, so it is turned down without asking the
 * calculator.
 */
#include "converter/start_check.h"

#include <QByteArray>

#include "base/language.h"
#include "platform/instance_socket.h"

namespace mezura {

quint64 WindowHandleArgument(const char* argument) {
  if (argument == nullptr) return 0;
  while (*argument == ' ' || *argument == '\t') ++argument;
  quint64 handle = 0;
  for (; *argument >= '0' && *argument <= '9'; ++argument) {
    const quint64 digit = static_cast<quint64>(*argument - '0');
    // Tested before multiplying, as unsigned overflow would wrap to another id: after
    // 1844674407370955161 a digit 5 still fits, while 6 returns 0.
    if (handle > (~quint64{0} - digit) / 10) return 0;
    handle = handle * 10 + digit;
  }
  // Reading stops at the first other character: "12ab" gives 12.
  return handle;
}

bool CalculatorOwnsWindow(quint64 handle, int timeoutMilliseconds) {
  if (handle == 0) return false;
  const QByteArray command =
      QByteArray(numora::platform::kIsMainWindowCommand) + ' ' + QByteArray::number(handle);
  return numora::platform::AskCalculator(command, timeoutMilliseconds) ==
         numora::platform::kReplyYes;
}

std::string NotStartedMessage(quint64 handle) {
  const std::string where = numora::TrCommandLine(
      "Mezura opens from the calculator's Opções menu; mezura --help shows the conversions it "
      "does without it");
  if (handle == 0) return "mezura: " + where + "\n";
  return "mezura: " +
         numora::Filled(numora::TrCommandLine("%1 is no window of a running calculator. %2"),
                        {std::to_string(handle), where}) +
         "\n";
}

}  // namespace mezura
