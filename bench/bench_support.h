// Benchmark helpers: an engine with a display that keeps its text (as the window's does) and
// a shell that drops everything, so that the figures are those of the engine's own work.
#pragma once

#include <string>
#include <vector>

#include "engine/display_model.h"
#include "engine/engine.h"
#include "engine/program.h"
#include "headless/headless.h"
#include "keys/dispatcher.h"

namespace numora::bench {

class QuietShell : public Shell {
 public:
  explicit QuietShell(Engine& engine) : engine_(engine) {}
  void ReplayKey(int code, bool sent) override {
    if (sent) {
      engine_.state.keyAtHand.keySource = kSourceReplay;
      DispatchKey(engine_, code);
    } else {
      queued_.push_back(code);
    }
  }
  void Drain() {
    for (size_t i = 0; i < queued_.size(); ++i) {
      engine_.state.keyAtHand.keySource = kSourceReplay;
      DispatchKey(engine_, queued_[i]);
    }
    queued_.clear();
  }

 private:
  Engine& engine_;
  std::vector<int> queued_;
};

struct BenchCalculator {
  Engine engine;
  DisplayModel display;
  QuietShell shell{engine};
  BenchCalculator() {
    engine.AttachShell(&shell);
    engine.AttachDisplay(&display);
  }
  void Press(int code) {
    engine.state.keyAtHand.keySource = kSourceKeyboard;
    DispatchKey(engine, code);
    shell.Drain();
  }
};

inline std::vector<int> KeyCodes(const std::string& tokens) {
  std::vector<HeadlessKey> keys;
  std::string error;
  ParseKeyTokens(tokens, keys, error);
  std::vector<int> codes;
  for (const HeadlessKey& k : keys) codes.push_back(k.code);
  return codes;
}

}  // namespace numora::bench
