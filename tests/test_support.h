// Test helpers: a fresh engine with a recording display and shell, driven by key tokens
// written as in the headless mode ("12 ENTER 3 +", "g PMT", "#33").
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/display_model.h"
#include "engine/engine.h"
#include "engine/program.h"
#include "engine/shell.h"
#include "headless/headless.h"
#include "keys/dispatcher.h"

namespace numora::test {

// Remembers every message the engine sends, beside the display state itself.
class RecordingDisplay : public DisplayModel {
 public:
  int changes = 0;
  int repaints = 0;
  void RepaintNow() override { ++repaints; }

 protected:
  void Changed() override { ++changes; }
};

class RecordingShell : public Shell {
 public:
  explicit RecordingShell(Engine& engine) : engine_(engine) {}
  std::vector<BeepKind> beeps;
  std::vector<unsigned> pauses;
  std::vector<std::string> boxes;
  std::vector<int> queued;
  int closeRequests = 0;
  int focusRequests = 0;

  void Beep(BeepKind kind) override { beeps.push_back(kind); }
  void RequestClose() override { ++closeRequests; }
  void ReplayKey(int code, bool sent) override {
    if (sent) {
      engine_.state.keyAtHand.keySource = kSourceReplay;
      DispatchKey(engine_, code);
    } else {
      queued.push_back(code);
    }
  }
  void Pause(unsigned ms, bool) override { pauses.push_back(ms); }
  void FocusMainWindow() override { ++focusRequests; }
  void MessageBox(const char* text, const char*, MessageIcon) override { boxes.push_back(text); }

  // Keys a program queued (as replayed keys), in order.
  void DrainQueue() {
    while (!queued.empty()) {
      int code = queued.front();
      queued.erase(queued.begin());
      engine_.state.keyAtHand.keySource = kSourceReplay;
      DispatchKey(engine_, code);
    }
  }

 private:
  Engine& engine_;
};

// An engine connected to a recording display and shell.
struct Calculator {
  Engine engine;
  RecordingDisplay display;
  RecordingShell shell{engine};

  Calculator() {
    engine.AttachShell(&shell);
    engine.AttachDisplay(&display);
  }

  // Presses the keys of the tokens as the user would (keyboard source), running a program
  // that one of them starts until it stops.
  void Keys(std::string_view tokens) {
    std::vector<HeadlessKey> keys;
    std::string error;
    ASSERT_TRUE(ParseKeyTokens(tokens, keys, error)) << error;
    for (const HeadlessKey& key : keys) Press(key.code);
  }
  void Press(int code) {
    engine.state.keyAtHand.keySource = kSourceKeyboard;
    DispatchKey(engine, code);
    shell.DrainQueue();
    for (int guard = 0; engine.state.runState == kRunning && guard < 1000000; ++guard) {
      RunProgram(engine);
      shell.DrainQueue();
    }
  }

  std::string Text() const { return display.Text(); }
  Real X() const { return engine.machine.x; }
};

}  // namespace numora::test
