// The state-file reader on arbitrary file contents: it must never crash, a file it refuses
// must leave the machine exactly as it was, and a program it accepts must run, step and stop
// without nesting steps inside steps.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "engine/display_model.h"
#include "engine/engine.h"
#include "engine/key_codes.h"
#include "engine/program.h"
#include "engine/shell.h"
#include "engine/state_file.h"
#include "fuzz/fuzz_support.h"
#include "keys/dispatcher.h"

namespace {

// Replays keys as the window does: sent keys at once, the others after the current key. A
// replayed key that replays more keys, deeper than any step holds, is a step run inside a
// step.
class ReplayShell final : public numora::Shell, public numora::DisplayModel {
 public:
  explicit ReplayShell(numora::Engine& engine) : engine_(engine) {}

  void ReplayKey(int code, bool sent) override {
    if (!sent) {
      queued_.push_back(code);
      return;
    }
    if (++depth_ > 4) std::abort();  // steps nest
    Dispatch(code, numora::kSourceReplay);
    --depth_;
  }

  void Press(int code) {
    Dispatch(code, numora::kSourceKeyboard);
    for (int round = 0; round < 1000 && !queued_.empty(); ++round) {
      const int next = queued_.front();
      queued_.pop_front();
      Dispatch(next, numora::kSourceReplay);
    }
    if (!queued_.empty()) std::abort();  // the keys of one step never end
    // A bounded number of idle moments: a program that loops is stopped like a user would.
    for (int idle = 0; idle < 50 && engine_.state.runState == numora::kRunning; ++idle)
      numora::RunProgram(engine_);
    if (engine_.state.runState == numora::kRunning)
      Dispatch(numora::kKeyClx, numora::kSourceKeyboard);
  }

 private:
  void Dispatch(int code, numora::KeySource source) {
    engine_.state.keyAtHand.keySource = source;
    numora::DispatchKey(engine_, code);
  }

  numora::Engine& engine_;
  std::deque<int> queued_;
  int depth_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = numora::fuzz::WriteScratchFile(data, size);
  if (path.empty()) return 0;

  numora::Engine engine;
  ReplayShell shell(engine);
  engine.AttachShell(&shell);
  engine.AttachDisplay(&shell);
  engine.machine.reg[7] = 7;
  engine.machine.prog[3] = 40;
  const numora::MachineState before = engine.machine;
  int error = 0;
  if (!numora::LoadStateFile(engine, path.c_str(), error)) {
    if (std::memcmp(&before.reg, &engine.machine.reg, sizeof before.reg) != 0 ||
        std::memcmp(&before.prog, &engine.machine.prog, sizeof before.prog) != 0 ||
        std::memcmp(&before.nj, &engine.machine.nj, sizeof before.nj) != 0)
      std::abort();  // a refused file changed the machine
    return 0;
  }
  // What was loaded runs: a few single steps, a step back, then the program itself.
  for (int code : {numora::kKeySst, numora::kKeySst, numora::kKeyG, numora::kKeySst,
                   numora::kKeySst, numora::kKeyRunStop, numora::kKeyRunStop})
    shell.Press(code);
  return 0;
}
