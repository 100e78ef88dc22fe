// The text display and the shell of the headless mode, and what ends a run before its keys do.
#pragma once

#include <chrono>
#include <csignal>
#include <deque>
#include <iosfwd>
#include <optional>

#include "engine/display.h"
#include "engine/engine.h"

namespace numora {

// SIGINT and SIGTERM only note that the run must stop, for as long as the run lasts.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

// The exit status of a run stopped by a clock, as the usual timeout command gives.
inline constexpr int kTimeoutStatus = 124;

// When the run must end before its keys do: a signal or the --timeout clock.
struct RunLimits {
  bool noPause = false;
  std::optional<std::chrono::steady_clock::time_point> deadline;

  // The exit status of the stop, once something was stopped; 0 otherwise.
  int stopped = 0;

  // True when the run must end now; the first such answer fixes the exit status.
  bool MustStop();
};

class HeadlessShell final : public Shell, public DisplayModel {
 public:
  HeadlessShell(Engine& engine, std::ostream& messages, RunLimits& limits)
      : engine_(engine), messages_(messages), limits_(limits) {}

  // The calculator's message boxes become lines on the message stream.
  void MessageBox(const char* text, const char*, MessageIcon) override;
  void ReplayKey(int code, bool sent) override;
  // PSE and PREFIX wait in short slices, so that a stop is not kept waiting; --no-pause
  // skips the waits.
  void Pause(unsigned milliseconds, bool) override;

  // One key as the user presses it, then the keys it queued, then a program it started. A
  // stop ends the program as a key pressed by the user does.
  void PressKey(int code);

 private:
  void Dispatch(int code, KeySource source);
  void DrainQueue();

  Engine& engine_;
  std::ostream& messages_;
  RunLimits& limits_;
  std::deque<int> queued_;
};

}  // namespace numora
