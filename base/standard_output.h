// The end of a command-line run: what the run has to say must arrive on standard output.
#pragma once

#include <string_view>

namespace numora {

// Writes text to standard output and returns the status to exit with: status itself when all
// of it was written; 2, with "PROGRAM: cannot write the output: REASON" on standard error,
// when a write failed (a full disk, a closed descriptor); 128 + SIGPIPE, quietly, when the
// reader of a pipe went away before the end, as a program that signal ends.
int WriteStandardOutput(const char* program, std::string_view text, int status);

}  // namespace numora
