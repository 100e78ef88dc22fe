#include "headless/headless.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

#include "base/language.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/key_codes.h"
#include "engine/program.h"
#include "engine/program_listing.h"
#include "engine/state_file.h"
#include "headless/headless_shell.h"
#include "headless/print_items.h"
#include "headless/rate_commands.h"
#include "headless/schedule_output.h"
#include "windows/core/tape.h"
#include "windows/core/tape_file.h"

namespace numora {
namespace {

// A mistake on the command line: its message, the usage when it helps, status 2.
int UsageFailure(const std::string& message, bool withUsage, std::ostream& err) {
  err << "numora: " << message << "\n";
  if (withUsage) err << UsageText();
  return 2;
}

// The tokens of `--keys -`: the whole stream, or, from a descriptor, what arrives before the
// end of the input, a stop signal or the --timeout clock. The stop signals are let in only
// while ppoll waits, so that one arriving between the check and the wait is not missed.
void ReadInputTokens(std::istream& in, int descriptor, RunLimits& limits, std::string& tokens) {
  if (descriptor < 0) {
    tokens.assign(std::istreambuf_iterator<char>(in), {});
    return;
  }
  sigset_t stops, open;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, &open);
  while (!limits.MustStop()) {
    timespec wait{};
    if (limits.deadline) {
      const auto left = std::max(std::chrono::steady_clock::duration::zero(),
                                 *limits.deadline - std::chrono::steady_clock::now());
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
      wait.tv_sec = static_cast<time_t>(seconds.count());
      wait.tv_nsec = static_cast<long>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count());
    }
    pollfd ready{descriptor, POLLIN, 0};
    const int n = ppoll(&ready, 1, limits.deadline ? &wait : nullptr, &open);
    if (n < 0 && errno != EINTR) break;
    if (n <= 0) continue;  // a signal or the clock: the check above says which
    char chunk[4096];
    const ssize_t got = read(descriptor, chunk, sizeof chunk);
    if (got > 0)
      tokens.append(chunk, static_cast<size_t>(got));
    else if (got == 0 || (errno != EINTR && errno != EAGAIN))
      break;  // the end of the input, or a failure that ends it
  }
  pthread_sigmask(SIG_SETMASK, &open, nullptr);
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
    const std::string reason =
        systemError != 0 ? std::strerror(systemError) : TrCommandLine("not a regular file");
    err << "numora: " << Filled(TrCommandLine("cannot read %1: %2"), {name, reason}) << "\n";
  }
  return false;
}

// The state file and the program listing to start from; false after a message on err.
bool OpenStartFiles(Engine& engine, const HeadlessRequest& request, std::ostream& err) {
  if (!request.loadFile.empty() && !LoadFile(engine, request.loadFile, err)) return false;
  if (request.programFile.empty()) return true;
  std::string message;
  if (ImportProgram(engine, request.programFile.c_str(), message)) return true;
  err << message << "\n";
  return false;
}

// The items, or the listing, or both (items first), that the run writes after its keys.
void WriteItems(const HeadlessRequest& request, const std::vector<std::string>& items,
                const Engine& engine, const HeadlessShell& shell, const Tape& tape,
                std::ostream& out) {
  if (!request.listProgram || request.havePrint) {
    std::string value;
    for (const std::string& item : items) {
      PrintItem(item, engine, shell, tape, value);
      out << value << "\n";
    }
  }
  if (request.listProgram) out << ProgramListing(engine.machine.prog);
}

// The run's tape lines after the dated line of the run, appended to the file of --tape-file.
// A run that wrote no line appends nothing.
bool AppendTape(const Engine& engine, const Tape& tape, const std::string& file,
                std::ostream& err) {
  if (tape.Lines().empty()) return true;
  std::deque<TapeLine> lines = tape.Lines();
  lines.push_front(SessionLine(tape.Now(), engine.state.modes.dateMode));
  std::string reason;
  if (AppendTapeFile(file, lines, reason)) return true;
  err << "numora: " << Filled(TrCommandLine("cannot write the tape to %1: %2"), {file, reason})
      << "\n";
  return false;
}

}  // namespace

int RunHeadless(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, int inputDescriptor) {
  const StopSignals stopSignals;
  HeadlessRequest request;
  OptionError optionError;
  if (!ReadHeadlessOptions(args, in, request, optionError))
    return UsageFailure(optionError.message, optionError.withUsage, err);
  if (request.haveRate) return PrintEquivalentRates(request.rate, out, err);
  RunLimits limits;
  limits.noPause = request.noPause;
  limits.deadline = request.deadline;
  // Read once every option is known: the --timeout clock, which runs from the start, and a
  // stop signal end the wait for input too.
  if (request.tokensFromInput) ReadInputTokens(in, inputDescriptor, limits, request.tokens);

  std::vector<HeadlessKey> keys;
  std::string error;
  // A stop while the tokens were being read leaves them cut: none is pressed.
  if (limits.MustStop()) request.tokens.clear();
  if (!ParseKeyTokens(request.tokens, keys, error)) return UsageFailure(error, false, err);
  const std::vector<std::string> items = SplitList(request.printList);
  Engine engine;
  HeadlessShell shell(engine, err, limits);
  Tape tape;
  std::string value;
  for (const std::string& item : items) {
    if (!PrintItem(item, engine, shell, tape, value))
      return UsageFailure(Filled(TrCommandLine("unknown item to print: %1"), {ShownToken(item)}),
                          false, err);
    // The tape listens only when it is to be printed or kept.
    if (item == "tape") engine.keyRecorder = &tape;
  }
  if (!request.tapeFile.empty()) engine.keyRecorder = &tape;

  engine.AttachShell(&shell);
  engine.AttachDisplay(&shell);
  if (!OpenStartFiles(engine, request, err)) return 2;
  for (const HeadlessKey& key : keys) {
    if (limits.MustStop()) break;
    shell.PressKey(key.code);
  }
  if (engine.state.entryState == kStartup) ShowX(engine);  // no key at all: show X as at start

  int status = limits.stopped;
  if (!request.saveFile.empty()) {
    int reason = 0;
    if (!SaveStateFile(engine, request.saveFile.c_str(), reason)) {
      err << SaveFailureMessage(request.saveFile.c_str(), reason) << "\n";
      if (status == 0) status = 2;
    }
  }
  if (!request.tapeFile.empty() && !AppendTape(engine, tape, request.tapeFile, err) && status == 0)
    status = 2;
  if (request.haveSchedule) {
    if (status == 0 && !WriteSchedule(engine, request.schedule, out, err)) status = 2;
    return status;
  }
  // The dates are read in the date order that the keys (or the state file) left.
  if (request.haveBusinessDays)
    return status != 0
               ? status
               : PrintBusinessDays(request.businessDays, engine.state.modes.dateMode, out, err);
  WriteItems(request, items, engine, shell, tape, out);
  return status;
}

}  // namespace numora
