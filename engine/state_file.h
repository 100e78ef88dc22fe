// The state file: the whole machine as text, one value a line, 157 lines. Storage registers,
// Nj counts, program, LAST X, stack, financial registers, the number of decimals and the
// BEGIN, D.MY and C modes.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/texts.h"

namespace numora {

// The name line 1 carries and the reader looks for. It is the program's name rather than
// the executable's path, so files stay readable by a copy installed or renamed elsewhere.
inline constexpr const char* kStateFileProgramName = "NUMORA";

// The reason of a failed save when the file came out short: the disk is full. Any other
// reason is the system's error number.
inline constexpr int kSaveReasonDiskFull = 1;
// Errors of LoadStateFile, numbered as their texts; 0 means the file could not be opened.
inline constexpr int kStateFileDamaged = kTextStateFileDamaged;
inline constexpr int kStateFileForeign = kTextStateFileForeign;

// Writes the state to fileName. The old file is replaced only by a complete new one: the
// text goes to a temporary file in the same directory, is flushed to the disk and renamed
// over the old file. An existing file the user may not write to is not replaced. On failure
// the old file is untouched and reason says why.
bool SaveStateFile(Engine& e, const char* fileName, int& reason,
                   const char* programName = kStateFileProgramName);

// Reads a state file. Nothing changes unless the whole file is valid: a foreign file gives
// kStateFileForeign, a damaged one kStateFileDamaged, one that cannot be opened 0.
bool LoadStateFile(Engine& e, const char* fileName, int& error,
                   const char* programName = kStateFileProgramName);

// The stop sound and the message box of a foreign or damaged file (nothing for error 0).
void ShowStateFileError(Engine& e, const char* fileName, int error);
// LoadStateFile, then ShowStateFileError when it fails.
bool OpenStateFile(Engine& e, const char* fileName,
                   const char* programName = kStateFileProgramName);

// Moves a damaged or foreign file aside before anything replaces it: to fileName + ".damaged",
// or ".damaged.2", ".damaged.3" ... when that name is taken (no file is ever replaced).
// Returns the new name, or an empty text when the file could not be moved.
std::string KeepDamagedFile(const char* fileName);
// The message of a foreign or damaged file whose copy was kept under keptName.
std::string KeptFileMessage(const char* fileName, int error, const std::string& keptName);

// The reason of a failed save for the system's error number of the failure.
int SaveReasonOf(int systemError);
// The text of a save's failure reason, or an empty text when the reason has none.
const char* SaveReasonText(int reason);
// What a failed save tells the user: the file name, and the reason when it has a text.
std::string SaveFailureMessage(const char* fileName, int reason);

}  // namespace numora
