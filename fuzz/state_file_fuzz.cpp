// The state-file reader on arbitrary file contents: it must never crash, and a file it refuses
// must leave the machine exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "engine/state_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = numora::fuzz::WriteScratchFile(data, size);
  if (path.empty()) return 0;

  numora::Engine engine;
  engine.machine.reg[7] = 7;
  engine.machine.prog[3] = 40;
  const numora::MachineState before = engine.machine;
  int error = 0;
  if (!numora::LoadStateFile(engine, path.c_str(), error)) {
    if (std::memcmp(&before.reg, &engine.machine.reg, sizeof before.reg) != 0 ||
        std::memcmp(&before.prog, &engine.machine.prog, sizeof before.prog) != 0 ||
        std::memcmp(&before.nj, &engine.machine.nj, sizeof before.nj) != 0)
      std::abort();  // a refused file changed the machine
  }
  return 0;
}
