#include "shell/state_keeper.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

#include "base/language.h"
#include "engine/state_file.h"
#include "engine/texts.h"
#include "platform/config_paths.h"
#include "platform/profile.h"
#include "shell/file_dialogs.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/state_file_dialogs.h"

namespace numora {
namespace {

// The self-pipe: the signal handler only writes a byte, the event loop does the work.
int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(signalPipe[1], &byte, 1);
  errno = saved;
}

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

const char* kLogin1Service = "org.freedesktop.login1";
const char* kLogin1Path = "/org/freedesktop/login1";
const char* kLogin1Manager = "org.freedesktop.login1.Manager";

}  // namespace

void RestoreAutomaticState(Engine& engine, const QString& folder) {
  const QString path = folder + kAutomaticStateFileName;
  if (!QFile::exists(path)) return;
  const QByteArray name = QFile::encodeName(path);
  int error = 0;
  if (LoadStateFile(engine, name.constData(), error)) return;
  if (error != kStateFileDamaged && error != kStateFileForeign) return;
  // The next save would replace the file: what may be recovered from it goes aside first.
  const std::string kept = KeepDamagedFile(name.constData());
  if (kept.empty()) {
    ShowStateFileError(engine, name.constData(), error);
    return;
  }
  const std::string message = KeptFileMessage(name.constData(), error, kept);
  engine.shell->Beep(BeepKind::Stop);
  engine.shell->MessageBox(message.c_str(), kProgramClassName, MessageIcon::Stop);
}

StateKeeper::StateKeeper(MainWindow& window, Engine& engine, QString folder,
                         int autosaveMilliseconds)
    : QObject(&window), window_(window), engine_(engine), folder_(std::move(folder)) {
  autosave_.setSingleShot(true);
  autosave_.setInterval(autosaveMilliseconds);
  connect(&autosave_, &QTimer::timeout, this, &StateKeeper::Autosave);
  connect(&window_, &MainWindow::keyDispatched, this, &StateKeeper::MarkChanged);
  connect(&window_, &MainWindow::stateChanged, this, &StateKeeper::MarkChanged);
  connect(&window_, &MainWindow::closing, this, &StateKeeper::SaveAll);
  connect(qApp, &QGuiApplication::commitDataRequest, this, &StateKeeper::SaveAll);
}

StateKeeper::~StateKeeper() {
  if (sleepDelayLock_ >= 0) close(sleepDelayLock_);
  if (signalNotifier_ != nullptr)
    for (const int signal : kTerminationSignals) std::signal(signal, SIG_DFL);
}

void StateKeeper::MarkChanged() {
  changed_ = true;
  autosave_.start();  // restarted by every change: the save waits for a quiet moment
}

bool StateKeeper::SaveSettings(int& reason) {
  CalculatorSettings settings = window_.CurrentSettings();
  platform::ProfileFile profile(folder_ + kSettingsFileName);
  WriteSettings(profile, settings, platform::ExecutableDirectory(), window_.RectWorthSaving());
  int error = 0;
  const bool saved = profile.Save(error);
  reason = saved ? 0 : SaveReasonOf(error);
  return saved;
}

void StateKeeper::SaveAll() {
  autosave_.stop();
  if (endingBySignal_) return;  // saved already, and nobody is there to answer a box
  QDir().mkpath(folder_);
  // The settings that cannot be written are offered for retry in the state file's box.
  const QString settingsPath = folder_ + kSettingsFileName;
  SaveWithRetry(settingsPath, [this](int& reason) { return SaveSettings(reason); });
  const QString path = folder_ + kAutomaticStateFileName;
  if (SaveStateWithRetry(engine_, path, path)) changed_ = false;
}

// No box: nobody asked for this save. A failure keeps the change marked for the next one.
bool StateKeeper::SaveQuietly(bool tell) {
  QDir().mkpath(folder_);
  int settingsReason = 0;
  int stateReason = 0;
  const bool settings = SaveSettings(settingsReason);
  const QByteArray settingsName = QFile::encodeName(folder_ + kSettingsFileName);
  const QByteArray state = QFile::encodeName(folder_ + kAutomaticStateFileName);
  const bool stateSaved = SaveStateFile(engine_, state.constData(), stateReason);
  if (tell && !settings)
    std::fprintf(stderr, "numora: %s\n",
                 SaveFailureMessage(settingsName.constData(), settingsReason).c_str());
  if (tell && !stateSaved)
    std::fprintf(stderr, "numora: %s\n",
                 SaveFailureMessage(state.constData(), stateReason).c_str());
  if (settings && stateSaved) changed_ = false;
  return settings && stateSaved;
}

void StateKeeper::Autosave() {
  // A running program changes the machine at every step: its state is saved once it stops.
  if (engine_.state.runState == kRunning) {
    autosave_.start();
    return;
  }
  if (changed_) SaveQuietly();
}

void StateKeeper::WatchTerminationSignals() {
  if (signalPipe[0] < 0 && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
    return;
  fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
  signalNotifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(signalNotifier_, &QSocketNotifier::activated, this, &StateKeeper::TerminationRequested);
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kTerminationSignals) sigaction(signal, &action, nullptr);
}

void StateKeeper::TerminationRequested() {
  char bytes[16];
  [[maybe_unused]] const ssize_t n = read(signalPipe[0], bytes, sizeof bytes);
  // Saved first, so that nothing is lost should the shutdown be cut short; then the
  // shutdown a closed window makes, which ends any dialog that is open. Nobody may be there
  // to answer a box: the signal's save is the last, and a failure is told on standard error.
  autosave_.stop();
  SaveQuietly(true);
  endingBySignal_ = true;
  window_.close();
  QCoreApplication::quit();
}

void StateKeeper::WatchSleep() {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return;
  bus.connect(kLogin1Service, kLogin1Path, kLogin1Manager, "PrepareForSleep", this,
              SLOT(PrepareForSleep(bool)));
  TakeSleepDelay();
}

// A delay lock makes logind wait (up to its own limit) until the save is done.
void StateKeeper::TakeSleepDelay() {
  if (sleepDelayLock_ >= 0) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kLogin1Service, kLogin1Path, kLogin1Manager, "Inhibit");
  call << QString("sleep") << QString("Numora")
       << QString::fromUtf8(Tr("Salvando o estado da calculadora")) << QString("delay");
  auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
    if (reply.isValid() && reply.value().isValid() && sleepDelayLock_ < 0)
      sleepDelayLock_ = dup(reply.value().fileDescriptor());
    w->deleteLater();
  });
}

void StateKeeper::PrepareForSleep(bool starting) {
  if (!starting) {
    TakeSleepDelay();
    return;
  }
  if (changed_) SaveAll();
  if (sleepDelayLock_ >= 0) {
    close(sleepDelayLock_);
    sleepDelayLock_ = -1;
  }
}

}  // namespace numora
