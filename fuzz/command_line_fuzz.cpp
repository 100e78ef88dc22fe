// The calculator's command line: the choice of mode, then the headless mode's own reading of
// its options and the run they ask for. The input is the arguments, separated by NUL bytes.
// Files are never named from the input (the fuzzer must not write where it likes), and every
// run is bounded by a timeout and skips the pauses.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  std::string arg;
  for (size_t k = 0; k < size; ++k) {
    if (data[k] == 0) {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += static_cast<char>(data[k]);
    }
  }
  args.push_back(arg);

  const numora::CommandLine line = numora::ReadCommandLine(args);
  if (line.mode != numora::StartMode::Headless) return 0;
  std::vector<std::string> bounded;
  for (size_t k = 0; k < args.size(); ++k) {
    if (args[k] == "--load" || args[k] == "--save" || args[k] == "--load-program") {
      ++k;  // its file name goes with it
      continue;
    }
    if (args[k] == "--timeout") {
      ++k;
      continue;
    }
    if (args[k] == "--schedule" && k + 2 < args.size() && args[k + 1] == "xlsx") {
      bounded.insert(bounded.end(), {"--schedule", "xlsx"});  // without the file it would write
      k += 2;
      continue;
    }
    bounded.push_back(args[k]);
  }
  bounded.insert(bounded.end(), {"--timeout", "0.01", "--no-pause"});
  std::istringstream in("2 ENTER 3 +");
  std::ostringstream out, err;
  numora::RunHeadless(bounded, in, out, err);
  return 0;
}
