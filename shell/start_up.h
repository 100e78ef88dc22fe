// The calculator's start: one copy per user, the window rectangle, the start-failure report.
#pragma once

#include <QRect>
#include <QStringList>
#include <cstdint>

#include "engine/engine.h"
#include "headless/command_line.h"  // kStartMinimizedOption

class QApplication;

namespace numora::platform {
class SingleInstance;
}

namespace numora {

class MainWindow;

inline constexpr int kMaxCommandLineFileName = 261;

// A window rectangle as the settings keep it; a field never stored holds kAbsentField.
inline constexpr int kAbsentField = -32768;
struct StoredRect {
  int left = kAbsentField;
  int top = kAbsentField;
  int width = kAbsentField;
  int height = kAbsentField;
};

// All four fields of the rectangle were stored.
bool StoredRectComplete(const StoredRect& stored);
// The stored rectangle is complete and fits the screen (in the screen's device-independent
// pixels at the scale of this run).
bool StoredRectFits(const StoredRect& stored, const QSize& screen);
// The stored rectangle when it fits the screen; otherwise 16, 16 and ten sixteenths of the
// screen.
QRect ChooseWindowRect(const StoredRect& stored, const QSize& screen);

// Beeps and says "Unable to run NUMORA!".
void ReportStartFailure();

// False when the first argument names a file longer than kMaxCommandLineFileName: the start
// then ends at once, with status 0 and no message.
bool CommandLineFits(const QStringList& arguments);

// Opens the state file named by the first argument, when there is one; a foreign or damaged
// file shows its message. True when a file was opened.
bool OpenCommandLineStateFile(Engine& engine, const QStringList& arguments);

// Answers on the calculator's socket for this window: a second start brings it to the
// front, the converter learns its id and hands over its copy when it ends.
void ServeCalculator(platform::SingleInstance& instance, MainWindow& window);

// Runs the window until it closes; returns the exit status.
int RunCalculator(QApplication& app);

}  // namespace numora
