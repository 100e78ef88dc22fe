#include "base/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#include "base/atomic_file.h"

namespace numora {

int WriteStandardOutput(const char* program, std::string_view text, int status) {
  int error = 0;
  if (WriteAllBytes(STDOUT_FILENO, text, error)) return status;
  if (error == EPIPE) return 128 + SIGPIPE;
  std::cerr << program << ": cannot write the output: " << std::strerror(error) << "\n";
  return 2;
}

}  // namespace numora
