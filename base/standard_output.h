// The end of a command-line run: what the run has to say must arrive on standard output.
#pragma once

#include <ext/stdio_filebuf.h>

#include <cstdio>
#include <istream>
#include <ostream>
#include <string_view>

namespace numora {

// Writes text to standard output and returns the status to exit with: status itself when all
// of it was written; 2, with "PROGRAM: cannot write the output: REASON" on standard error,
// when a write failed (a full disk, a closed descriptor); 128 + SIGPIPE, quietly, when the
// reader of a pipe went away before the end, as a program that signal ends.
int WriteStandardOutput(const char* program, std::string_view text, int status);

// Standard input and standard error as streams, for a command-line run. The programs do not
// include <iostream>: its start-up builds the eight standard streams in every run, a window's
// too, which costs a start some 400 KiB of touched library pages. Errors are written at once.
class StandardStreams {
 public:
  StandardStreams();
  std::istream& In() { return in_; }
  std::ostream& Err() { return err_; }

 private:
  __gnu_cxx::stdio_filebuf<char> inBuffer_;
  __gnu_cxx::stdio_filebuf<char> errBuffer_;
  std::istream in_;
  std::ostream err_;
};

}  // namespace numora
