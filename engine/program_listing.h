// Program listings: the 99-step program as a text a person can read, keep and share.
//
//   numora-program 1
//   01  5         5
//   02  44 40 5   STO + 5
//   03  42 15     f FV
//   04  43 33 01  g RDN 0 1
//
// The first line names the format and its version. Each step line holds the step number, the
// key codes as the display shows them, and the keys that record the step, named as
// `numora --keys` names them (typed in program mode, they record the same step). Either the
// codes or the names may be left out; given both, they must make the same step. A line that
// holds only its number is an empty step. Blank lines and the text after '#' are ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace numora {

inline constexpr const char* kListingFormatName = "numora-program";
inline constexpr int kListingVersion = 1;
// A listing is a few kilobytes; anything much bigger is not one.
inline constexpr size_t kListingSizeLimit = 1 << 20;

using ProgramSteps = uint32_t[kProgramSize];

// The listing of a program: the header, then steps 01 up to the last step that is not empty.
std::string ProgramListing(const ProgramSteps& prog);

// Why a listing was refused: the line (0 for the file as a whole) and the reason's text.
struct ListingProblem {
  int line = 0;
  std::string reason;
};

// Reads a listing into prog. Every line is checked first: prog changes only when the whole
// text is a good listing, and then holds exactly its steps (the rest empty).
bool ReadProgramListing(std::string_view text, ProgramSteps& prog, ListingProblem& problem);

// Writes the engine's program to fileName as a listing, atomically. On failure reason is a
// save reason, as SaveStateFile gives it (SaveFailureMessage words it).
bool ExportProgram(const Engine& e, const char* fileName, int& reason);

// Reads a listing from fileName and makes it the program, with pc back at 0. A file that is
// not a good listing changes nothing and message says which line is wrong and why, naming
// the file as shownName (fileName itself when there is none).
bool ImportProgram(Engine& e, const char* fileName, std::string& message,
                   const char* shownName = nullptr);

}  // namespace numora
