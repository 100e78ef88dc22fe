#include "headless/headless.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "base/c_locale.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/key_codes.h"
#include "engine/key_names.h"
#include "engine/program.h"
#include "engine/program_listing.h"
#include "engine/state_file.h"
#include "headless/rate_commands.h"
#include "keys/dispatcher.h"
#include "windows/core/schedule_sheet.h"
#include "windows/core/schedule_text.h"
#include "windows/core/tape.h"

namespace numora {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads DIGITS starting at i; returns the index after them.
size_t SkipDigits(std::string_view t, size_t i) {
  while (i < t.size() && IsDigit(t[i])) ++i;
  return i;
}

// A number literal -?DIGITS(.DIGITS)?([eE]-?DIGITS)? or -?.DIGITS, keyed as the calculator
// keys it: digits and point, CHS when negative, then EEX with the exponent digits.
bool NumberKeys(std::string_view t, std::vector<HeadlessKey>& keys) {
  size_t i = 0;
  const bool negative = i < t.size() && t[i] == '-';
  if (negative) ++i;
  const size_t intStart = i;
  i = SkipDigits(t, i);
  const size_t intEnd = i;
  size_t fracStart = i, fracEnd = i;
  bool point = false;
  if (i < t.size() && t[i] == '.') {
    point = true;
    fracStart = ++i;
    i = SkipDigits(t, i);
    fracEnd = i;
    if (fracEnd == fracStart) return false;
  }
  if (intEnd == intStart && !point) return false;
  size_t expStart = i, expEnd = i;
  bool expNegative = false;
  bool exponent = false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    if (intEnd == intStart) return false;  // -.DIGITS takes no exponent
    exponent = true;
    ++i;
    if (i < t.size() && t[i] == '-') {
      expNegative = true;
      ++i;
    }
    expStart = i;
    i = SkipDigits(t, i);
    expEnd = i;
    if (expEnd == expStart) return false;
  }
  if (i != t.size()) return false;

  for (size_t k = intStart; k < intEnd; ++k) keys.push_back({DigitKey(t[k] - '0')});
  if (point) {
    keys.push_back({kKeyPoint});
    for (size_t k = fracStart; k < fracEnd; ++k) keys.push_back({DigitKey(t[k] - '0')});
  }
  if (negative) keys.push_back({kKeyChs});
  if (exponent) {
    keys.push_back({kKeyEex});
    for (size_t k = expStart; k < expEnd; ++k) keys.push_back({DigitKey(t[k] - '0')});
    if (expNegative) keys.push_back({kKeyChs});
  }
  return true;
}

bool NamedKeyCode(std::string_view t, int& code) {
  code = KeyNamed(t);
  if (code != 0) return true;
  if (t.size() == 3 && t[0] == '#' && IsDigit(t[1]) && IsDigit(t[2])) {
    code = (t[1] - '0') * 10 + (t[2] - '0');
    return IsKeyCode(code);
  }
  return false;
}

// The signal that asked the headless run to stop, or 0.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
  stopSignal = signal;
}

// SIGINT and SIGTERM only note that the run must stop, for as long as the run lasts.
class StopSignals {
 public:
  StopSignals() {
    stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
  }
  ~StopSignals() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
  }

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

// The exit status of a run stopped by a clock, as the usual timeout command gives.
constexpr int kTimeoutStatus = 124;

// When the run must end before its keys do: a signal or the --timeout clock.
struct RunLimits {
  bool noPause = false;
  std::optional<std::chrono::steady_clock::time_point> deadline;

  // The exit status of the stop, once something was stopped; 0 otherwise.
  int stopped = 0;

  // True when the run must end now; the first such answer fixes the exit status.
  bool MustStop() {
    if (stopped == 0) {
      if (stopSignal != 0)
        stopped = 128 + stopSignal;
      else if (deadline && std::chrono::steady_clock::now() >= *deadline)
        stopped = kTimeoutStatus;
    }
    return stopped != 0;
  }
};

// The text display and the shell of the headless mode.
class HeadlessShell final : public Shell, public DisplayModel {
 public:
  HeadlessShell(Engine& engine, std::ostream& messages, RunLimits& limits)
      : engine_(engine), messages_(messages), limits_(limits) {}

  // The calculator's message boxes become lines on the message stream.
  void MessageBox(const char* text, const char*, MessageIcon) override {
    messages_ << text << "\n";
  }

  void ReplayKey(int code, bool sent) override {
    if (sent)
      Dispatch(code, kSourceReplay);
    else
      queued_.push_back(code);
  }
  // PSE and PREFIX wait in short slices, so that a stop is not kept waiting; --no-pause
  // skips the waits.
  void Pause(unsigned milliseconds, bool) override {
    if (limits_.noPause) return;
    using namespace std::chrono;
    const auto end = steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!limits_.MustStop()) {
      const auto left = duration_cast<std::chrono::milliseconds>(end - steady_clock::now());
      if (left.count() <= 0) return;
      std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(20)));
    }
  }

  // One key as the user presses it, then the keys it queued, then a program it started. A
  // stop ends the program as a key pressed by the user does.
  void PressKey(int code) {
    Dispatch(code, kSourceKeyboard);
    DrainQueue();
    while (engine_.state.runState == kRunning) {
      if (limits_.MustStop()) {
        StopProgram(engine_);
        return;
      }
      RunProgram(engine_);
      DrainQueue();
    }
  }

 private:
  void Dispatch(int code, KeySource source) {
    engine_.state.keySource = source;
    DispatchKey(engine_, code);
  }
  void DrainQueue() {
    while (!queued_.empty()) {
      const int code = queued_.front();
      queued_.pop_front();
      Dispatch(code, kSourceReplay);
    }
  }

  Engine& engine_;
  std::ostream& messages_;
  RunLimits& limits_;
  std::deque<int> queued_;
};

std::string RealText(Real v) {
  char text[64];
  FormatC(text, sizeof text, "%.18Lg", v);
  return text;
}

std::string DisplayLine(const DisplayModel& display) {
  std::string line = display.Text();
  if (display.ExponentVisible()) {
    char exponent[16];
    display.ExponentText(exponent, sizeof exponent);
    const char* drawn = exponent;
    while (*drawn == ' ') ++drawn;
    line += ' ';
    line += drawn;
  }
  return line;
}

// The value of one --print item, or false for an unknown name.
bool PrintItem(const std::string& name, const Engine& e, const DisplayModel& display,
               const Tape& tape, std::string& value) {
  const MachineState& m = e.machine;
  struct RealItem {
    const char* name;
    const Real* value;
  };
  const RealItem reals[] = {{"x", &m.x},         {"y", &m.y},     {"z", &m.z},    {"t", &m.t},
                            {"lastx", &m.lastX}, {"n", &m.finN},  {"i", &m.finI}, {"pv", &m.finPV},
                            {"pmt", &m.finPMT},  {"fv", &m.finFV}};
  for (const RealItem& item : reals) {
    if (name == item.name) {
      value = RealText(*item.value);
      return true;
    }
  }
  if (name == "display") {
    value = DisplayLine(display);
    return true;
  }
  if (name == "tape") {  // the paper tape's lines of the keys run
    value = tape.Text();
    if (!value.empty()) value.pop_back();
    return true;
  }
  if (name == "pc") {
    value = std::to_string(m.pc);
    return true;
  }
  if (name == "fix") {
    value = std::to_string(e.state.fixDigits);
    return true;
  }
  const struct {
    const char* name;
    bool on;
  } modes[] = {
      {"begin", e.state.beginMode != 0}, {"dmy", e.state.dateMode == 0}, {"c", e.state.cFlag != 0}};
  for (const auto& mode : modes) {
    if (name == mode.name) {
      value = mode.on ? "1" : "0";
      return true;
    }
  }
  // r0..r9 and r.0..r.9
  if (name.size() == 2 && name[0] == 'r' && IsDigit(name[1])) {
    value = RealText(m.reg[name[1] - '0']);
    return true;
  }
  if (name.size() == 3 && name[0] == 'r' && name[1] == '.' && IsDigit(name[2])) {
    value = RealText(m.reg[10 + name[2] - '0']);
    return true;
  }
  // nj0..nj20
  if (name.size() >= 3 && name.size() <= 4 && name.compare(0, 2, "nj") == 0 && IsDigit(name[2]) &&
      (name.size() == 3 || IsDigit(name[3]))) {
    const int group = std::stoi(name.substr(2));
    if (group > 20 || (name.size() == 4 && name[2] == '0')) return false;
    value = std::to_string(m.nj[group]);
    return true;
  }
  return false;
}

std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> items;
  std::string item;
  std::istringstream stream(list);
  while (std::getline(stream, item, ',')) items.push_back(item);
  return items;
}

// Opens a state file as the calculator does, its messages included; a file that cannot even
// be opened, which the calculator passes over in silence, is named here with the reason.
bool LoadFile(Engine& engine, const std::string& name, std::ostream& err) {
  int error = 0;
  errno = 0;
  if (LoadStateFile(engine, name.c_str(), error)) return true;
  const int systemError = errno;
  if (error != 0) {
    ShowStateFileError(engine, name.c_str(), error);
  } else {
    err << "numora: cannot read " << name << ": "
        << (systemError != 0 ? std::strerror(systemError) : "not a regular file") << "\n";
  }
  return false;
}

// What --schedule asks for: a layout of the clipboard's, or a spreadsheet file's.
struct ScheduleRequest {
  std::string layout;  // text, csv, xlsx, csv-rfc or csv-br; empty: no schedule
  std::string file;    // where xlsx goes
  bool sac = false;
};

bool KnownScheduleLayout(const std::string& layout) {
  return layout == "text" || layout == "csv" || layout == "xlsx" || layout == "csv-rfc" ||
         layout == "csv-br";
}

// The schedule of the financial registers in the clipboard's text or "Csv" layout, with the
// panel as the dialog writes it in the headless separators, or as a spreadsheet: CSV on out,
// XLSX into its file. A schedule that cannot be built names the reason on err and writes
// nothing.
bool WriteSchedule(Engine& engine, const ScheduleRequest& request, std::ostream& out,
                   std::ostream& err) {
  try {
    ScheduleParams params = ScheduleParamsFrom(engine.machine, engine.state);
    if (request.sac) params.kind = AmortizationKind::ConstantAmortization;
    ScheduleTable table;
    if (!BuildSchedule(params, table)) {
      err << ScheduleRefusal(params) << "\n";
      return false;
    }
    if (request.layout == "text" || request.layout == "csv") {
      const auto format =
          request.layout == "csv" ? ScheduleTextFormat::Csv : ScheduleTextFormat::Text;
      const ScheduleViewTexts view = MakeScheduleViewTexts(table, engine.machine, engine.state, 0);
      out << BuildScheduleText(format, MakeScheduleSummary(view), &table, engine.state.thousandsSep,
                               engine.state.decimalSep);
      return true;
    }
    const Sheet sheet = MakeScheduleSheet(table, engine.machine.finN);
    if (request.layout != "xlsx") {
      out << ScheduleCsv(sheet, request.layout == "csv-br" ? ScheduleFileFormat::CsvPortuguese
                                                           : ScheduleFileFormat::CsvRfc4180);
      return true;
    }
    std::string reason;
    if (!SaveScheduleSheet(sheet, ScheduleFileFormat::Xlsx, request.file, reason)) {
      err << "numora: cannot write " << request.file << ": " << reason << "\n";
      return false;
    }
    return true;
  } catch (const MathError& fault) {
    err << ScheduleFaultText(fault.code) << "\n";
    return false;
  }
}

constexpr const char* kUsage =
    "usage: numora [--minimized] [--] [FILE]   (the window, opening the state file FILE)\n"
    "       numora [--keys \"TOKENS\"] [--load FILE] [--save FILE] [--print LIST]\n"
    "              [--timeout SECONDS] [--no-pause]\n"
    "       numora --keys \"TOKENS\" [--load FILE] [--save FILE] --schedule FORMAT [--sac]\n"
    "              FORMAT: text, csv, csv-rfc, csv-br, or xlsx FILE\n"
    "       numora [--keys \"TOKENS\"] [--load-program FILE] [--print LIST] --list-program\n"
    "       numora --keys -        (tokens read from standard input)\n"
    "       numora --rate PERCENT --per PERIOD --to PERIOD|all [--days-per-year 360|365]\n"
    "              PERIOD: business-day, day, month, quarter, half-year or year\n"
    "       numora [--keys \"TOKENS\"] [--load FILE] --business-days FROM TO [--holidays FILE]\n"
    "       numora --help | --version\n";

// Options of the headless mode, and how many values each takes.
struct Option {
  const char* name;
  int values;
};
constexpr Option kHeadlessOptions[] = {
    {"--keys", 1},         {"--print", 1},         {"--load", 1},          {"--save", 1},
    {"--timeout", 1},      {"--no-pause", 0},      {"--schedule", 1},      {"--sac", 0},
    {"--load-program", 1}, {"--list-program", 0},  {"--rate", 1},          {"--per", 1},
    {"--to", 1},           {"--days-per-year", 1}, {"--business-days", 2}, {"--holidays", 1}};
// The window's options: its own, then Qt's, which it passes on to Qt (a restored session
// starts with -session).
constexpr Option kWindowOptions[] = {{kStartMinimizedOption, 0},
                                     {"-platform", 1},
                                     {"-style", 1},
                                     {"-display", 1},
                                     {"-geometry", 1},
                                     {"-session", 1},
                                     {"-name", 1},
                                     {"-title", 1},
                                     {"-reverse", 0},
                                     {"-qwindowgeometry", 1}};

template <size_t N>
const Option* FindOption(const Option (&options)[N], const std::string& arg) {
  for (const Option& option : options)
    if (arg == option.name) return &option;
  return nullptr;
}

// Seconds of --timeout: a positive number, at most a year.
bool ReadSeconds(const std::string& text, double& seconds) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
  return ec == std::errc() && ptr == end && seconds > 0 && seconds <= 366.0 * 24 * 3600;
}

// A text from the command line as a message shows it: control bytes escaped, at most
// kShownTokenLength characters (not cutting a UTF-8 character in two).
constexpr size_t kShownTokenLength = 40;
std::string ShownToken(std::string_view token) {
  size_t length = token.size();
  const bool cut = length > kShownTokenLength;
  if (cut) {
    length = kShownTokenLength;
    while (length > 0 && (static_cast<unsigned char>(token[length]) & 0xC0) == 0x80) --length;
  }
  std::string shown;
  for (const char c : token.substr(0, length)) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  if (cut) shown += "...";
  return shown;
}

}  // namespace

std::string UsageText() {
  return kUsage;
}

std::string VersionText() {
  return std::string("numora ") + NUMORA_VERSION + "\n";
}

std::string HelpText() {
  return "Numora, an RPN financial calculator.\n\n" + UsageText() +
         "\nWithout options the calculator window opens. Any of --keys, --load, --save, --print,\n"
         "--timeout, --no-pause, --schedule, --load-program, --list-program, --rate and\n"
         "--business-days runs the headless mode instead, which needs no display:\n"
         "  --keys TOKENS      keys to press, such as \"2 ENTER 3 +\" (- reads standard input)\n"
         "  --load FILE        open a state file before the keys\n"
         "  --load-program FILE\n"
         "                     import a program listing before the keys (after --load)\n"
         "  --list-program     print the program as a listing after the keys\n"
         "  --save FILE        save the state after the keys\n"
         "  --print LIST       comma-separated items to print (default: display; tape prints\n"
         "                     the paper tape of the keys)\n"
         "  --timeout SECONDS  stop a running program after that time (exit status 124)\n"
         "  --no-pause         skip the one-second waits of PSE and PREFIX\n"
         "  --schedule FORMAT  print the amortization schedule after the keys: text, csv,\n"
         "                     csv-rfc, csv-br, or xlsx FILE (written to FILE)\n"
         "  --sac              the schedule by constant amortization (SAC), END mode only\n"
         "  --rate PERCENT --per PERIOD --to PERIOD\n"
         "                     print the compound equivalent of a rate per PERIOD in percent,\n"
         "                     15 significant digits (--to all: the table of every period);\n"
         "                     business days are 252 a year, calendar days 360 or 365\n"
         "                     (--days-per-year, 360 when not given)\n"
         "  --business-days FROM TO\n"
         "                     print the business days from FROM (counted) to TO (not\n"
         "                     counted): Monday to Friday less the national holidays and those\n"
         "                     of the user's file (~/.config/numora/feriados.txt); dates in the\n"
         "                     calculator's order after the keys (M.DY unless \"g 4\" or the\n"
         "                     state file chose D.MY: 01.02.2027 or 02.01.2027) or ISO 2027-01-02\n"
         "  --holidays FILE    the extra holidays of this run, instead of the user's file\n"
         "SIGINT and SIGTERM stop a running program; the items are still printed and the file\n"
         "saved, and the exit status is 128 + the signal.\n";
}

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  bool headless = false;
  bool optionsEnded = false;
  int files = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      ++files;
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") return {StartMode::Help, {}};
    if (arg == "--version") return {StartMode::Version, {}};
    const Option* option = FindOption(kHeadlessOptions, arg);
    if (option) {
      headless = true;
    } else {
      option = FindOption(kWindowOptions, arg);
      if (!option) return {StartMode::UsageError, "unknown option: " + ShownToken(arg)};
    }
    i += static_cast<size_t>(option->values);
  }
  if (headless) return {StartMode::Headless, {}};  // its own reading judges the rest
  if (files > 1) return {StartMode::UsageError, "the calculator opens one state file"};
  return {StartMode::Window, {}};
}

bool ParseKeyTokens(std::string_view tokens, std::vector<HeadlessKey>& keys, std::string& error) {
  size_t i = 0;
  while (i < tokens.size()) {
    while (i < tokens.size() && std::isspace(static_cast<unsigned char>(tokens[i]))) ++i;
    size_t end = i;
    while (end < tokens.size() && !std::isspace(static_cast<unsigned char>(tokens[end]))) ++end;
    if (end == i) break;
    const std::string_view token = tokens.substr(i, end - i);
    int code = 0;
    if (NamedKeyCode(token, code)) {
      keys.push_back({code});
    } else if (!NumberKeys(token, keys)) {
      error = "unknown key: ";
      error += ShownToken(token);
      return false;
    }
    i = end;
  }
  return true;
}

int RunHeadless(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  const StopSignals stopSignals;
  std::string tokens;
  std::string printList = "display";
  std::string loadFile;
  std::string saveFile;
  bool havePrint = false;
  ScheduleRequest schedule;
  bool haveSchedule = false;
  std::string programFile;
  bool listProgram = false;
  RateRequest rate;
  bool haveRate = false;
  BusinessDaysRequest businessDays;
  bool haveBusinessDays = false;
  std::vector<std::string> others;  // the options that go with neither of the two
  RunLimits limits;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Option* option = FindOption(kHeadlessOptions, arg);
    if (!option) {
      err << "numora: unknown argument: " << ShownToken(arg) << "\n" << kUsage;
      return 2;
    }
    if (arg == "--sac") {
      schedule.sac = true;
      continue;
    }
    if (arg == "--no-pause") {
      limits.noPause = true;
      continue;
    }
    if (arg == "--list-program") {
      listProgram = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      err << "numora: " << arg << " needs an argument\n" << kUsage;
      return 2;
    }
    const std::string& value = args[++i];
    if (arg != "--rate" && arg != "--per" && arg != "--to" && arg != "--days-per-year" &&
        arg != "--business-days" && arg != "--holidays")
      others.push_back(arg);
    if (arg == "--rate") {
      rate.rate = value;
      haveRate = true;
    } else if (arg == "--per") {
      rate.per = value;
    } else if (arg == "--to") {
      rate.to = value;
    } else if (arg == "--days-per-year") {
      rate.daysPerYear = value;
    } else if (arg == "--holidays") {
      businessDays.holidayFile = value;
      if (value.empty()) {
        err << "numora: --holidays needs a file name\n" << kUsage;
        return 2;
      }
    } else if (arg == "--business-days") {
      if (i + 1 >= args.size()) {
        err << "numora: --business-days needs two dates\n" << kUsage;
        return 2;
      }
      businessDays.from = value;
      businessDays.to = args[++i];
      haveBusinessDays = true;
    } else if (arg == "--keys") {
      tokens = value;
      if (value == "-") tokens.assign(std::istreambuf_iterator<char>(in), {});
    } else if (arg == "--print") {
      printList = value;
      havePrint = true;
    } else if (arg == "--schedule") {
      haveSchedule = true;
      schedule.layout = value;
      if (value == "xlsx") {
        if (i + 1 >= args.size()) {
          err << "numora: --schedule xlsx needs a file name\n" << kUsage;
          return 2;
        }
        schedule.file = args[++i];
      }
    } else if (arg == "--load") {
      loadFile = value;
    } else if (arg == "--load-program") {
      programFile = value;
    } else if (arg == "--save") {
      saveFile = value;
    } else {
      double seconds = 0;
      if (!ReadSeconds(value, seconds)) {
        err << "numora: --timeout needs a number of seconds, not " << ShownToken(value) << "\n";
        return 2;
      }
      limits.deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(seconds));
    }
  }
  if (haveRate) {
    if (rate.per.empty() || rate.to.empty()) {
      err << "numora: --rate needs --per PERIOD and --to PERIOD\n" << kUsage;
      return 2;
    }
    if (haveBusinessDays || !others.empty() || listProgram || limits.noPause || schedule.sac ||
        !businessDays.holidayFile.empty()) {
      err << "numora: --rate takes --per, --to and --days-per-year, and nothing else\n" << kUsage;
      return 2;
    }
    return PrintEquivalentRates(rate, out, err);
  }
  if (!rate.per.empty() || !rate.to.empty() || !rate.daysPerYear.empty()) {
    err << "numora: --per, --to and --days-per-year go with --rate\n" << kUsage;
    return 2;
  }
  if (!businessDays.holidayFile.empty() && !haveBusinessDays) {
    err << "numora: --holidays goes with --business-days\n" << kUsage;
    return 2;
  }
  if (haveBusinessDays && (havePrint || haveSchedule || listProgram)) {
    err << "numora: --business-days prints the count alone: no --print, --schedule or "
           "--list-program\n"
        << kUsage;
    return 2;
  }
  if (schedule.sac && !haveSchedule) {
    err << "numora: --sac needs --schedule\n" << kUsage;
    return 2;
  }
  if (haveSchedule) {
    if (havePrint || listProgram) {
      err << "numora: --schedule and " << (havePrint ? "--print" : "--list-program")
          << " cannot be used together\n"
          << kUsage;
      return 2;
    }
    if (!KnownScheduleLayout(schedule.layout)) {
      err << "numora: unknown schedule layout: " << ShownToken(schedule.layout)
          << " (text, csv, csv-rfc, csv-br or xlsx FILE)\n";
      return 2;
    }
  }

  std::vector<HeadlessKey> keys;
  std::string error;
  // A stop while the tokens were being read leaves them cut: none is pressed.
  if (limits.MustStop()) tokens.clear();
  if (!ParseKeyTokens(tokens, keys, error)) {
    err << "numora: " << error << "\n";
    return 2;
  }
  const std::vector<std::string> items = SplitList(printList);
  Engine engine;
  HeadlessShell shell(engine, err, limits);
  Tape tape;
  std::string value;
  for (const std::string& item : items) {
    if (!PrintItem(item, engine, shell, tape, value)) {
      err << "numora: unknown item to print: " << ShownToken(item) << "\n";
      return 2;
    }
    // The tape listens only when it is to be printed.
    if (item == "tape") engine.keyRecorder = &tape;
  }

  engine.AttachShell(&shell);
  engine.AttachDisplay(&shell);
  if (!loadFile.empty() && !LoadFile(engine, loadFile, err)) return 2;
  if (!programFile.empty()) {
    std::string message;
    if (!ImportProgram(engine, programFile.c_str(), message)) {
      err << message << "\n";
      return 2;
    }
  }
  for (const HeadlessKey& key : keys) {
    if (limits.MustStop()) break;
    shell.PressKey(key.code);
  }
  if (engine.state.entryState == kStartup) ShowX(engine);  // no key at all: show X as at start

  int status = limits.stopped;
  if (!saveFile.empty()) {
    int reason = 0;
    if (!SaveStateFile(engine, saveFile.c_str(), reason)) {
      err << SaveFailureMessage(saveFile.c_str(), reason) << "\n";
      if (status == 0) status = 2;
    }
  }
  if (haveSchedule) {
    if (status == 0 && !WriteSchedule(engine, schedule, out, err)) status = 2;
    return status;
  }
  // The dates are read in the date order the keys left.
  if (haveBusinessDays)
    return status != 0 ? status : PrintBusinessDays(businessDays, engine.state.dateMode, out, err);
  // The listing alone, unless items were asked for too: they come first.
  if (!listProgram || havePrint) {
    for (const std::string& item : items) {
      PrintItem(item, engine, shell, tape, value);
      out << value << "\n";
    }
  }
  if (listProgram) out << ProgramListing(engine.machine.prog);
  return status;
}

}  // namespace numora
