// The kept tape: the tape's lines in a file of the state folder, so that they come back at
// the next start, and the same lines appended to a file of the user's choice (the headless
// mode's audit trail). One line of text per tape line, after a first line that names the
// form: the stamp, the number in C notation, the keys or the result, and the line as shown,
// separated by tabs. Also the tape as CSV for a spreadsheet. No Qt.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "windows/core/tape.h"

namespace numora {

inline constexpr const char* kKeptTapeFileName = "NUMORA.FITA";
inline constexpr const char* kTapeFileHeader = "NUMORA FITA 1";
// A kept tape holds at most 10,000 lines of a few dozen characters: a file much larger is
// no tape of ours and is not read.
inline constexpr size_t kTapeFileSizeLimit = 8 * 1024 * 1024;

// The lines in the file's form, the first line included.
std::string TapeFileText(const std::deque<TapeLine>& lines);
// The lines of a tape file's text, oldest first, the newest kTapeLineLimit of them. A line
// that is no tape line is passed over. False, with nothing read, when the text does not
// begin with the form's first line.
bool ParseTapeFile(std::string_view text, std::deque<TapeLine>& lines);

enum class TapeFileStatus { Read, Missing, Refused };
// Reads a kept tape. A missing file is no fault (Missing); a file that is not a regular
// file, too large, unreadable or of another form is Refused, with the reason in words.
TapeFileStatus ReadTapeFile(const std::string& path, std::deque<TapeLine>& lines,
                            std::string& reason);
// Replaces the kept tape with these lines, atomically. False with the reason on failure.
bool SaveTapeFile(const std::string& path, const std::deque<TapeLine>& lines, std::string& reason);
// Appends the lines to a tape file, creating it with its first line when it is new or
// empty. Only a regular file is written to; every write is checked and the file is flushed
// to the disk. False with the reason on failure.
bool AppendTapeFile(const std::string& path, const std::deque<TapeLine>& lines,
                    std::string& reason);

// The tape as RFC 4180 CSV: a header row, then per line its date and time, the number in C
// notation, the keys or result, and the line as shown.
std::string TapeCsv(const std::deque<TapeLine>& lines);

}  // namespace numora
