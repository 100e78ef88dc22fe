#include "headless/headless.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <thread>

#include "base/c_locale.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/key_codes.h"
#include "engine/program.h"
#include "engine/state_file.h"
#include "keys/dispatcher.h"

namespace numora {
namespace {

struct NamedKey {
  const char* name;
  int code;
};

constexpr NamedKey kKeyNames[] = {
    {"ENTER", kKeyEnter},
    {"CHS", kKeyChs},
    {"EEX", kKeyEex},
    {"+", kKeyAdd},
    {"-", kKeySubtract},
    {"*", kKeyMultiply},
    {"/", kKeyDivide},
    {"n", kKeyN},
    {"i", kKeyI},
    {"PV", kKeyPV},
    {"PMT", kKeyPMT},
    {"FV", kKeyFV},
    {"f", kKeyF},
    {"g", kKeyG},
    {"STO", kKeySto},
    {"RCL", kKeyRcl},
    {"CLx", kKeyClx},
    {"x<>y", kKeyExchange},
    {"RDN", kKeyRollDown},
    {"R/S", kKeyRunStop},
    {"SST", kKeySst},
    {"y^x", kKeyPower},
    {"1/x", kKeyReciprocal},
    {"%T", kKeyPercentTotal},
    {"D%", kKeyDeltaPercent},
    {"%", kKeyPercent},
    {"S+", kKeySigmaPlus},
    {".", kKeyPoint},
    {"Off", kKeyOff},
};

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
  for (const NamedKey& k : kKeyNames) {
    if (t == k.name) {
      code = k.code;
      return true;
    }
  }
  if (t.size() == 3 && t[0] == '#' && IsDigit(t[1]) && IsDigit(t[2])) {
    code = (t[1] - '0') * 10 + (t[2] - '0');
    return IsKeyCode(code);
  }
  return false;
}

// The text display and the shell of the headless mode.
class HeadlessShell final : public Shell, public DisplayModel {
 public:
  HeadlessShell(Engine& engine, std::ostream& messages) : engine_(engine), messages_(messages) {}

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
  void Pause(unsigned milliseconds, bool) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }

  // One key as the user presses it, then the keys it queued, then a program it started.
  void PressKey(int code) {
    Dispatch(code, kSourceKeyboard);
    DrainQueue();
    while (engine_.state.runState == kRunning) {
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
               std::string& value) {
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
  if (name == "pc") {
    value = std::to_string(m.pc);
    return true;
  }
  if (name == "fix") {
    value = std::to_string(e.state.fixDigits);
    return true;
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

constexpr const char* kUsage =
    "usage: numora --keys \"TOKENS\" [--load FILE] [--save FILE] [--print LIST]\n"
    "       numora --keys -        (tokens read from standard input)\n";

}  // namespace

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
      error += token;
      return false;
    }
    i = end;
  }
  return true;
}

bool WantsHeadless(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--keys") == 0) return true;
  return false;
}

int RunHeadless(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  std::string tokens;
  std::string printList = "display";
  std::string loadFile;
  std::string saveFile;
  bool haveKeys = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--keys" || arg == "--print" || arg == "--load" || arg == "--save") {
      if (!hasValue) {
        err << "numora: " << arg << " needs an argument\n" << kUsage;
        return 2;
      }
      const std::string& value = args[++i];
      if (arg == "--keys") {
        haveKeys = true;
        tokens = value;
        if (value == "-") tokens.assign(std::istreambuf_iterator<char>(in), {});
      } else if (arg == "--print") {
        printList = value;
      } else if (arg == "--load") {
        loadFile = value;
      } else {
        saveFile = value;
      }
    } else {
      err << "numora: unknown argument: " << arg << "\n" << kUsage;
      return 2;
    }
  }
  if (!haveKeys) {
    err << kUsage;
    return 2;
  }

  std::vector<HeadlessKey> keys;
  std::string error;
  if (!ParseKeyTokens(tokens, keys, error)) {
    err << "numora: " << error << "\n";
    return 2;
  }
  const std::vector<std::string> items = SplitList(printList);
  Engine engine;
  HeadlessShell shell(engine, err);
  std::string value;
  for (const std::string& item : items) {
    if (!PrintItem(item, engine, shell, value)) {
      err << "numora: unknown item to print: " << item << "\n";
      return 2;
    }
  }

  engine.AttachShell(&shell);
  engine.AttachDisplay(&shell);
  if (!loadFile.empty() && !LoadFile(engine, loadFile, err)) return 2;
  for (const HeadlessKey& key : keys) shell.PressKey(key.code);
  if (engine.state.entryState == kStartup) ShowX(engine);  // no key at all: show X as at start

  int status = 0;
  if (!saveFile.empty()) {
    int reason = 0;
    if (!SaveStateFile(engine, saveFile.c_str(), reason)) {
      err << SaveFailureMessage(saveFile.c_str(), reason) << "\n";
      status = 2;
    }
  }
  for (const std::string& item : items) {
    PrintItem(item, engine, shell, value);
    out << value << "\n";
  }
  return status;
}

}  // namespace numora
