/*
 * Feeds key codes to the engine and runs the programs they start until a limit ends the work. The
 * signal handler leaves the signal's number in a file-wide variable; MustStop turns that, or a
 * passed deadline, into an exit status, and the loops of Pause and PressKey poll it. Replayed keys
 * are dispatched at once or wait in a queue that PressKey empties before it tests whether a
 * program runs.
 */
#include "headless/headless_shell.h"

#include <algorithm>
#include <ostream>
#include <thread>

#include "engine/program.h"
#include "keys/dispatcher.h"

namespace numora {
namespace {

// The signal that asked the headless run to stop, or 0.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
  stopSignal = signal;
}

}  // namespace

StopSignals::StopSignals() {
  // Cleared before the handlers go in, so that a signal noted by an earlier run in this process
  // does not stop this one.
  stopSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &oldInt_);
  sigaction(SIGTERM, &action, &oldTerm_);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &oldInt_, nullptr);
  sigaction(SIGTERM, &oldTerm_, nullptr);
}

bool RunLimits::MustStop() {
  if (stopped == 0) {
    // The signal is tested before the clock: when both have come, SIGINT (2) gives 130 and not
    // 124.
    if (stopSignal != 0)
      stopped = 128 + stopSignal;
    else if (deadline && std::chrono::steady_clock::now() >= *deadline)
      stopped = kTimeoutStatus;
  }
  return stopped != 0;
}

void HeadlessShell::MessageBox(const char* text, const char*, MessageIcon) {
  messages_ << text << "\n";
}

void HeadlessShell::ReplayKey(int code, bool sent) {
  if (sent)
    Dispatch(code, kSourceReplay);
  else
    queued_.push_back(code);
}

void HeadlessShell::Pause(unsigned milliseconds, bool) {
  if (limits_.noPause) return;
  using namespace std::chrono;
  const auto end = steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!limits_.MustStop()) {
    // Measured afresh from the fixed end, so that a slice that oversleeps does not lengthen the
    // whole wait.
    const auto left = duration_cast<std::chrono::milliseconds>(end - steady_clock::now());
    if (left.count() <= 0) return;
    std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(20)));
  }
}

void HeadlessShell::PressKey(int code) {
  Dispatch(code, kSourceKeyboard);
  DrainQueue();
  while (engine_.state.runState == kRunning) {
    if (limits_.MustStop()) {
      StopProgram(engine_);
      return;
    }
    RunProgram(engine_);
    DrainQueue();
  }
}

void HeadlessShell::Dispatch(int code, KeySource source) {
  engine_.state.keyAtHand.keySource = source;
  DispatchKey(engine_, code);
}

void HeadlessShell::DrainQueue() {
  while (!queued_.empty()) {
    const int code = queued_.front();
    queued_.pop_front();
    Dispatch(code, kSourceReplay);
  }
}

}  // namespace numora
