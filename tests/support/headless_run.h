// One run of the calculator's headless mode inside a test: its exit status and what it wrote.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "headless/headless.h"

namespace numora::test {

struct HeadlessRun {
  int status;
  std::string out;
  std::string err;
};

inline HeadlessRun RunHeadlessArgs(const std::vector<std::string>& args,
                                   const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunHeadless(args, in, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace numora::test
