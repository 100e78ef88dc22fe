#include "engine/state_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/atomic_file.h"
#include "base/c_locale.h"
#include "base/regular_file.h"
#include "engine/display.h"
#include "engine/program.h"
#include "engine/texts.h"

namespace numora {
namespace {

// The system error numbers whose reason texts are in the string table (besides disk full), at
// kTextSaveReasonBase + number.
constexpr int kReasonsWithText[] = {kSaveReasonDiskFull,
                                    ENOENT,
                                    EIO,
                                    ENXIO,
                                    ENOMEM,
                                    EACCES,
                                    EBUSY,
                                    EEXIST,
                                    ENODEV,
                                    ENOTDIR,
                                    EISDIR,
                                    EINVAL,
                                    ENFILE,
                                    EMFILE,
                                    ETXTBSY,
                                    EFBIG,
                                    EROFS,
                                    ENAMETOOLONG,
                                    ELOOP};
static_assert(kTextSaveReasonBase + kSaveReasonDiskFull == kTextReasonDiskFull &&
              kTextSaveReasonBase + ENOENT == kTextReasonNoSuchFile &&
              kTextSaveReasonBase + ELOOP == kTextReasonLinkLoop);

// Lines longer than this are not lines of a state file.
constexpr size_t kLineMax = 99;
// The mode bits a state file carries.
constexpr uint16_t kFileModeBits = kAnnBegin | kAnnDmy | kAnnC;

// ---- writing ----

// Every bit of the real comes back at the next load: a restart never rounds the machine.
void AppendReal(std::string& text, Real v) {
  text += FormatExactC(v);
  text += '\n';
}

void AppendInt(std::string& text, long v) {
  char line[32];
  std::snprintf(line, sizeof line, "%li\n", v);
  text += line;
}

// BEGIN, D.MY and C as the display reports them (the engine's own flags before a display
// exists).
uint16_t ModeBits(Engine& e) {
  if (e.display) return ReadAnnunciators(e) & static_cast<uint16_t>(~kAnnPrgm);
  uint16_t bits = 0;
  if (e.state.modes.beginMode) bits |= kAnnBegin;
  if (!e.state.modes.dateMode) bits |= kAnnDmy;
  if (e.state.modes.cFlag) bits |= kAnnC;
  return bits;
}

std::string StateText(Engine& e, const char* programName) {
  const MachineState& m = e.machine;
  std::string text;
  text.reserve(4096);
  text += LoadText(kTextStateFileTitle);
  text += programName;
  text += " \n";
  AppendInt(text, kRegisterCount);
  for (Real r : m.reg) AppendReal(text, r);
  AppendInt(text, kGroupCount);
  for (int16_t n : m.nj) AppendInt(text, n);
  AppendInt(text, kProgramSize);
  for (uint32_t step : m.prog) AppendInt(text, static_cast<int32_t>(step));
  for (Real r : {m.lastX, m.x, m.y, m.z, m.t, m.finN, m.finI, m.finPV, m.finPMT, m.finFV})
    AppendReal(text, r);
  AppendInt(text, e.state.modes.fixDigits);
  AppendInt(text, ModeBits(e));
  return text;
}

// ---- reading ----

// One line of the file: at most kLineMax characters, without its line end.
struct Line {
  char text[kLineMax + 1];
  size_t length;
  bool ended;     // a line feed closed it
  bool overlong;  // it had more than kLineMax characters
};

class LineReader {
 public:
  explicit LineReader(FILE* file) : file_(file) {}

  void Read(Line& line) {
    line.length = 0;
    line.ended = false;
    line.overlong = false;
    int c;
    while ((c = std::getc(file_)) != EOF) {
      if (c == '\n') {
        line.ended = true;
        break;
      }
      if (line.length < kLineMax)
        line.text[line.length++] = static_cast<char>(c);
      else
        line.overlong = true;
    }
    if (line.ended && !line.overlong && line.length > 0 && line.text[line.length - 1] == '\r')
      --line.length;
    line.text[line.length] = '\0';
  }

 private:
  FILE* file_;
};

// Everything a state file holds, read into a copy before any of it reaches the machine.
// What a file can change: a scratch copy of the machine (the program counter is not in the
// file and is never taken from the copy), the decimals and the mode bits.
struct StateImage {
  MachineState machine;
  int16_t fixDigits;
  uint16_t modeBits;
};

// A value line: one complete line holding nothing but a number (spaces around it allowed).
bool ValueText(const Line& line, const char*& text) {
  if (!line.ended || line.overlong || std::memchr(line.text, '\0', line.length)) return false;
  text = line.text;
  return true;
}

bool OnlySpaceLeft(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return *p == '\0';
}

bool ParseLong(const Line& line, long low, long high, long& value) {
  const char* text;
  if (!ValueText(line, text)) return false;
  char* end;
  errno = 0;
  const long v = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE || !OnlySpaceLeft(end) || v < low || v > high) return false;
  value = v;
  return true;
}

// An infinite value is one the machine can hold (a number keyed with an exponent beyond the
// range of reals) and the writer writes as "INF"; a NaN is not.
bool ParseReal(const Line& line, Real& value) {
  const char* text;
  if (!ValueText(line, text)) return false;
  char* end;
  const Real v = ReadRealC(text, &end);
  if (end == text || !OnlySpaceLeft(end) || std::isnan(v)) return false;
  value = v;
  return true;
}

class ImageReader {
 public:
  explicit ImageReader(FILE* file) : lines_(file) {}

  bool ReadReal(Real& value) {
    lines_.Read(line_);
    return ParseReal(line_, value);
  }
  bool ReadInteger(long low, long high, long& value) {
    lines_.Read(line_);
    return ParseLong(line_, low, high, value);
  }
  // A count line followed by that many values.
  template <typename ReadOne>
  bool Section(long most, ReadOne readOne) {
    long count;
    if (!ReadInteger(0, most, count)) return false;
    for (long k = 0; k < count; ++k)
      if (!readOne(static_cast<int>(k))) return false;
    return true;
  }
  bool TitleHas(const char* programName) {
    lines_.Read(line_);
    return std::strlen(programName) > 0 &&
           memmem(line_.text, line_.length, programName, std::strlen(programName)) != nullptr;
  }

 private:
  LineReader lines_;
  Line line_;
};

// Reads the sections after the title line. Short sections keep the values already in image.
bool ReadImage(ImageReader& in, StateImage& image) {
  long v;
  if (!in.Section(kRegisterCount, [&](int k) { return in.ReadReal(image.machine.reg[k]); }))
    return false;
  if (!in.Section(kGroupCount, [&](int k) {
        if (!in.ReadInteger(INT16_MIN, INT16_MAX, v)) return false;
        image.machine.nj[k] = static_cast<int16_t>(v);
        return true;
      }))
    return false;
  if (!in.Section(kProgramSize, [&](int k) {
        if (!in.ReadInteger(INT32_MIN, UINT32_MAX, v)) return false;
        // Element 0 lies before the first step and always stays empty.
        if (k == 0) return true;
        // A number that program mode cannot record is no program: running it would do what
        // no keys do.
        const uint32_t step = static_cast<uint32_t>(v);
        if (!IsRecordableStep(step)) return false;
        image.machine.prog[k] = step;
        return true;
      }))
    return false;
  MachineState& m = image.machine;
  for (Real* r :
       {&m.lastX, &m.x, &m.y, &m.z, &m.t, &m.finN, &m.finI, &m.finPV, &m.finPMT, &m.finFV})
    if (!in.ReadReal(*r)) return false;
  // The keys set 0..9 decimals; anything else would leave the display without a number.
  if (!in.ReadInteger(0, 9, v)) return false;
  image.fixDigits = static_cast<int16_t>(v);
  if (!in.ReadInteger(INT_MIN, INT_MAX, v)) return false;
  image.modeBits = static_cast<uint16_t>(v) & kFileModeBits;
  return true;
}

StateImage CurrentImage(const Engine& e) {
  return StateImage{e.machine, e.state.modes.fixDigits, 0};
}

void ApplyImage(Engine& e, const StateImage& image) {
  const int16_t pc = e.machine.pc;
  e.machine = image.machine;
  e.machine.pc = pc;
  e.state.modes.fixDigits = image.fixDigits;
  // The file sets the modes; a pending prefix and program mode are not the file's to change.
  const uint16_t kept = e.state.annunciators & static_cast<uint16_t>(~kFileModeBits);
  e.state.annunciators = kept | image.modeBits;
  SetAnnunciators(e, e.state.annunciators);
  if (e.state.entryState == kProgramMode)
    ShowStep(e, e.machine.pc);
  else
    ShowX(e);
}

std::string Format(const char* format, const char* a, const char* b = "") {
  const int size = std::snprintf(nullptr, 0, format, a, b);
  if (size <= 0) return std::string();
  std::string text(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, a, b);
  text.resize(static_cast<size_t>(size));
  return text;
}

}  // namespace

bool SaveStateFile(Engine& e, const char* fileName, int& reason, const char* programName) {
  int error = 0;
  reason = 0;
  if (WriteFileAtomically(fileName, StateText(e, programName), error)) return true;
  reason = SaveReasonOf(error);
  return false;
}

bool LoadStateFile(Engine& e, const char* fileName, int& error, const char* programName) {
  error = 0;
  FILE* file = OpenRegularFile(fileName);
  if (!file) return false;
  ImageReader in(file);
  StateImage image = CurrentImage(e);
  bool ok = true;
  if (!in.TitleHas(programName)) {
    error = kStateFileForeign;
    ok = false;
  } else if (!ReadImage(in, image)) {
    error = kStateFileDamaged;
    ok = false;
  }
  std::fclose(file);
  if (ok) ApplyImage(e, image);
  return ok;
}

namespace {

std::string LoadFailureMessage(const char* fileName, int error) {
  return error == kStateFileForeign
             ? Format(LoadText(kStateFileForeign), fileName, kProgramClassName)
             : Format(LoadText(kStateFileDamaged), fileName);
}

// Renames without replacing what the new name already holds.
bool RenameNoReplace(const char* from, const char* to) {
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a second link, then the old name goes.
  if (link(from, to) != 0) return false;
  unlink(from);
  return true;
}

}  // namespace

std::string KeepDamagedFile(const char* fileName) {
  constexpr int kMostCopies = 1000;
  for (int n = 1; n <= kMostCopies; ++n) {
    std::string kept = std::string(fileName) + ".damaged";
    if (n > 1) kept.append(".").append(std::to_string(n));
    if (RenameNoReplace(fileName, kept.c_str())) return kept;
    if (errno != EEXIST) return std::string();
  }
  return std::string();
}

std::string KeptFileMessage(const char* fileName, int error, const std::string& keptName) {
  return LoadFailureMessage(fileName, error) + '\n' +
         Format(LoadText(kTextStateFileKeptCopy), keptName.c_str());
}

void ShowStateFileError(Engine& e, const char* fileName, int error) {
  if (error != kStateFileForeign && error != kStateFileDamaged) return;
  const std::string message = LoadFailureMessage(fileName, error);
  e.shell->Beep(BeepKind::Stop);
  e.shell->MessageBox(message.c_str(), kProgramClassName, MessageIcon::Stop);
}

bool OpenStateFile(Engine& e, const char* fileName, const char* programName) {
  int error = 0;
  const bool ok = LoadStateFile(e, fileName, error, programName);
  if (!ok) ShowStateFileError(e, fileName, error);
  return ok;
}

int SaveReasonOf(int systemError) {
  // A full disk and a full quota both mean the same to the user. EPERM is folded into EACCES
  // so that reason 1 keeps its meaning.
  if (systemError == ENOSPC || systemError == EDQUOT) return kSaveReasonDiskFull;
  if (systemError == EPERM) return EACCES;
  return systemError;
}

const char* SaveReasonText(int reason) {
  for (int r : kReasonsWithText)
    if (r == reason) return LoadText(kTextSaveReasonBase + reason);
  return "";
}

std::string SaveFailureMessage(const char* fileName, int reason) {
  const char* why = SaveReasonText(reason);
  if (*why) return Format(LoadText(kTextStateFileCannotWriteReason), fileName, why);
  return Format(LoadText(kTextStateFileCannotWrite), fileName);
}

}  // namespace numora
