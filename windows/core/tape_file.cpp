/*
 * Turns tape lines into tab-separated text and back, and moves that text to and from disk. Saving
 * and appending both build their lines with LinesText, so either file reads back through
 * ReadTapeFile, which passes the text to ParseTapeFile and from there line by line to ParseLine.
 * Failures come back as a status or false with a reason in words. The CSV export goes its own way,
 * through a Sheet.
 */
#include "windows/core/tape_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/atomic_file.h"
#include "base/language.h"
#include "base/regular_file.h"
#include "engine/texts.h"
#include "windows/core/spreadsheet.h"

namespace numora {
namespace {

constexpr char kFieldSeparator = '\t';
constexpr size_t kStampLength = 19;  // "2027-01-02 10:21:05"

// A field holds no tab and no line end: they would split the line.
void AppendField(std::string& out, const std::string& field) {
  // Each such character becomes one blank, so "a\tb" is kept as "a b"; reading does not bring the
  // tab back.
  for (char c : field) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

// ParseLine expects this order of fields and exactly three tabs, so the two must change together.
void AppendLine(std::string& out, const TapeLine& line) {
  AppendField(out, line.stamp);
  out += kFieldSeparator;
  AppendField(out, line.number);
  out += kFieldSeparator;
  AppendField(out, line.words);
  out += kFieldSeparator;
  AppendField(out, line.text);
  out += '\n';
}

std::string LinesText(const std::deque<TapeLine>& lines) {
  std::string out;
  for (const TapeLine& line : lines) AppendLine(out, line);
  return out;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "YYYY-MM-DD HH:MM:SS", digits where the pattern has them.
bool IsStamp(std::string_view s) {
  // A '0' stands for any digit and every other character must match itself. Only the shape counts,
  // not the range of month or hour.
  constexpr std::string_view kPattern = "0000-00-00 00:00:00";
  if (s.size() != kStampLength) return false;
  for (size_t k = 0; k < s.size(); ++k)
    if (kPattern[k] == '0' ? !IsDigit(s[k]) : s[k] != kPattern[k]) return false;
  return true;
}

// A number field is empty or a number in C notation.
bool IsNumberField(std::string_view s) {
  // Looks at single characters, not their order; the letters let through forms such as 1E+05, INF
  // and NAN.
  for (char c : s)
    if (!IsDigit(c) && c != '.' && c != '-' && c != '+' && c != 'E' && c != 'e' && c != 'I' &&
        c != 'N' && c != 'F' && c != 'A')
      return false;
  return true;
}

bool ParseLine(std::string_view line, TapeLine& out) {
  std::string_view fields[4];
  for (int k = 0; k < 3; ++k) {
    const size_t tab = line.find(kFieldSeparator);
    if (tab == std::string_view::npos) return false;
    fields[k] = line.substr(0, tab);
    line.remove_prefix(tab + 1);
  }
  // Three tabs have been cut off by now, so a fourth means the line has another form.
  if (line.find(kFieldSeparator) != std::string_view::npos) return false;
  fields[3] = line;
  // The words may be empty, but a line without its text is passed over.
  if (!IsStamp(fields[0]) || !IsNumberField(fields[1]) || fields[3].empty()) return false;
  // TapeLine takes the text first, unlike the file, where it comes last.
  out = {std::string(fields[3]), std::string(fields[0]), std::string(fields[1]),
         std::string(fields[2])};
  return true;
}

std::string_view NextLine(std::string_view& text) {
  const size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  // Without a line end, end + 1 would wrap to 0 and remove nothing, and the loop in ParseTapeFile
  // would never finish.
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Writes all of bytes, however many calls it takes; false with errno on failure.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A signal came before any byte was written, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, yet the caller builds its reason from it.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string TapeFileText(const std::deque<TapeLine>& lines) {
  return std::string(kTapeFileHeader) + '\n' + LinesText(lines);
}

bool ParseTapeFile(std::string_view text, std::deque<TapeLine>& lines) {
  if (NextLine(text) != kTapeFileHeader) return false;
  // Lines are gathered apart, so the caller's deque stays as it was when the header does not
  // match.
  std::deque<TapeLine> read;
  TapeLine line;
  while (!text.empty()) {
    if (!ParseLine(NextLine(text), line)) continue;
    read.push_back(std::move(line));
    // Dropping the oldest at once keeps at most one line above the limit in memory.
    if (read.size() > kTapeLineLimit) read.pop_front();
  }
  lines = std::move(read);
  return true;
}

TapeFileStatus ReadTapeFile(const std::string& path, std::deque<TapeLine>& lines,
                            std::string& reason) {
  std::string text;
  int error = 0;
  switch (ReadRegularFile(path.c_str(), kTapeFileSizeLimit, text, error)) {
    case FileRead::Done:
      break;
    case FileRead::CannotOpen:
      // The one failure that leaves reason unset, since a first start has no tape yet.
      if (error == ENOENT) return TapeFileStatus::Missing;
      reason = std::strerror(error);
      return TapeFileStatus::Refused;
    case FileRead::NotRegular:
      reason = LoadText(kTextNotRegularFile);
      return TapeFileStatus::Refused;
    case FileRead::TooLarge:
      reason = LoadText(kTextTapeTooLarge);
      return TapeFileStatus::Refused;
    case FileRead::ReadFailed:
      reason = std::strerror(error);
      return TapeFileStatus::Refused;
  }
  if (!ParseTapeFile(text, lines)) {
    reason = LoadText(kTextNotATape);
    return TapeFileStatus::Refused;
  }
  return TapeFileStatus::Read;
}

bool SaveTapeFile(const std::string& path, const std::deque<TapeLine>& lines, std::string& reason) {
  return WriteFileAtomically(path, TapeFileText(lines), reason);
}

bool AppendTapeFile(const std::string& path, const std::deque<TapeLine>& lines,
                    std::string& reason) {
  // Never waits for a FIFO's reader, and writes to nothing but a regular file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason = errno == ENXIO ? LoadText(kTextNotRegularFile) : std::strerror(errno);
    return false;
  }
  struct stat info {};
  // A FIFO that has a reader, or a device, opens without error, so the open descriptor itself is
  // checked before anything is written.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    reason = LoadText(kTextNotRegularFile);
    ::close(fd);
    return false;
  }
  // The header goes only into an empty file; a second one further down would be no tape line.
  const std::string text =
      (info.st_size == 0 ? std::string(kTapeFileHeader) + '\n' : std::string()) + LinesText(lines);
  bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Taken before close, which may change errno.
  if (!written) reason = std::strerror(errno);
  // Close runs in every case, but its error counts only when no earlier one has set the reason.
  if (::close(fd) != 0 && written) {
    reason = std::strerror(errno);
    written = false;
  }
  return written;
}

std::string TapeCsv(const std::deque<TapeLine>& lines) {
  Sheet sheet;
  sheet.name = Tr("Fita");
  // The titles stand in the same order as the cells pushed below.
  sheet.rows.push_back({TextCell(Tr("Data e hora")), TextCell(Tr("Número")),
                        TextCell(Tr("Tecla ou resultado")), TextCell(Tr("Fita"))});
  for (const TapeLine& line : lines)
    sheet.rows.push_back(
        {TextCell(line.stamp), TextCell(line.number), TextCell(line.words), TextCell(line.text)});
  return WriteCsv(sheet, kCsvRfc4180);
}

}  // namespace numora
