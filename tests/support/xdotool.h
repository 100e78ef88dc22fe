// xdotool from a test, never waiting longer than asked: without a window manager a --sync
// can wait for ever, and one test that hangs keeps the whole run waiting.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace numora::test {

// Runs xdotool with the arguments; false, the process killed, when it has not finished in
// time, or when it failed. Its standard output goes to `output` when given.
inline bool Xdotool(const QStringList& arguments, int milliseconds = 10000,
                    QByteArray* output = nullptr) {
  QProcess xdotool;
  xdotool.start("xdotool", arguments);
  if (!xdotool.waitForFinished(milliseconds)) {
    xdotool.kill();
    xdotool.waitForFinished(1000);
    return false;
  }
  if (output != nullptr) *output = xdotool.readAllStandardOutput();
  return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

}  // namespace numora::test
