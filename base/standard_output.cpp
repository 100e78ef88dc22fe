#include "base/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "base/atomic_file.h"
#include "base/language.h"

namespace numora {

int WriteStandardOutput(const char* program, std::string_view text, int status) {
  int error = 0;
  if (WriteAllBytes(STDOUT_FILENO, text, error)) return status;
  if (error == EPIPE) return 128 + SIGPIPE;
  StandardStreams().Err() << program << ": "
                          << Filled(TrCommandLine("cannot write the output: %1"),
                                    {std::strerror(error)})
                          << "\n";
  return 2;
}

// Neither buffer closes its stream when it goes; the error one has no buffer of its own.
StandardStreams::StandardStreams()
    : inBuffer_(stdin, std::ios::in),
      errBuffer_(stderr, std::ios::out, 0),
      in_(&inBuffer_),
      err_(&errBuffer_) {}

}  // namespace numora
