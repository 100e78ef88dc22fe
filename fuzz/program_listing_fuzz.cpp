// The program-listing reader on arbitrary text: it must never crash, a text it refuses must
// leave the program as it was and name a line of the text, and a program it accepts holds
// only steps that recording makes and comes back the same from its own listing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/program.h"
#include "engine/program_listing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  numora::ProgramSteps prog = {};
  prog[3] = numora::MakeStep(0, 0, 40);
  numora::ProgramSteps before;
  std::memcpy(before, prog, sizeof prog);
  numora::ListingProblem problem;
  if (!numora::ReadProgramListing(text, prog, problem)) {
    if (std::memcmp(before, prog, sizeof prog) != 0) std::abort();  // a refusal changed it
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    if (problem.line < 1 || static_cast<size_t>(problem.line) > lines || problem.reason.empty())
      std::abort();  // the message names no line of the text
    return 0;
  }
  if (prog[0] != 0) std::abort();
  for (uint32_t step : prog)
    if (!numora::IsRecordableStep(step)) std::abort();
  const std::string listing = numora::ProgramListing(prog);
  numora::ProgramSteps again = {};
  if (!numora::ReadProgramListing(listing, again, problem)) std::abort();
  if (std::memcmp(prog, again, sizeof prog) != 0) std::abort();  // the round trip differs
  return 0;
}
