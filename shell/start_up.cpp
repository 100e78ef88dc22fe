#include "shell/start_up.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "base/language.h"
#include "engine/engine.h"
#include "engine/state_file.h"
#include "engine/texts.h"
#include "platform/config_paths.h"
#include "platform/instance_socket.h"
#include "platform/profile.h"
#include "platform/single_instance.h"
#include "shell/calculator_face.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/splash_window.h"
#include "shell/state_keeper.h"

namespace numora {

bool StoredRectComplete(const StoredRect& s) {
  return s.left != kAbsentField && s.top != kAbsentField && s.width != kAbsentField &&
         s.height != kAbsentField;
}

bool StoredRectFits(const StoredRect& s, const QSize& screen) {
  return StoredRectComplete(s) && s.width < screen.width() && s.height < screen.height() &&
         s.left + s.width <= screen.width() && s.top + s.height <= screen.height();
}

QRect ChooseWindowRect(const StoredRect& s, const QSize& screen) {
  if (StoredRectFits(s, screen)) return QRect(s.left, s.top, s.width, s.height);
  return QRect(16, 16, screen.width() * 10 / 16, screen.height() * 10 / 16);
}

void ReportStartFailure() {
  QApplication::beep();
  const QString text = QString::fromUtf8(LoadText(kTextCannotRun))
                           .replace("%s", QString::fromUtf8(kProgramClassName));
  QMessageBox box(QMessageBox::Critical, QString(), text, QMessageBox::Ok);
  box.exec();
}

namespace {

// The only argument the calculator takes: the name of a state file to open, perhaps after
// "--" (so that it may start with '-').
QByteArray CommandLineFileName(const QStringList& arguments) {
  qsizetype k = 1;
  if (k < arguments.size() && arguments.at(k) == QLatin1String("--")) ++k;
  return k < arguments.size() ? arguments.at(k).toLocal8Bit() : QByteArray();
}

// Calls back once, after the window was first painted: it is on the screen then.
class AfterFirstPaint final : public QObject {
 public:
  AfterFirstPaint(QWidget* window, void (*then)()) : QObject(window), then_(then) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, watched, then_);
      deleteLater();
    }
    return false;
  }

 private:
  void (*then_)();
};

void ShowSplash() {
  auto* splash = new SplashWindow;
  splash->show();
  splash->repaint();
  splash->CloseWhenDue();
}

}  // namespace

bool CommandLineFits(const QStringList& arguments) {
  return CommandLineFileName(arguments).size() <= kMaxCommandLineFileName;
}

bool OpenCommandLineStateFile(Engine& engine, const QStringList& arguments) {
  const QByteArray name = CommandLineFileName(arguments);
  if (name.isEmpty() || name.size() > kMaxCommandLineFileName) return false;
  return OpenStateFile(engine, name.constData());
}

void ServeCalculator(platform::SingleInstance& instance, MainWindow& window) {
  instance.SetShowHandler([&window] { window.BringToFront(); });
  instance.SetOpenHandler([&window](const QString& path) { window.OpenHandedFile(path); });
  instance.SetMainWindowTest([&window](quint64 id) {
    return window.isVisible() && static_cast<quint64>(window.winId()) == id;
  });
  instance.SetClipboardHandler([](const QString& text) {
    // The converter's copy, offered on by the calculator once the converter has gone.
    QGuiApplication::clipboard()->setText(text);
  });
}

namespace {
constexpr int kSleepWatchDelayMilliseconds = 1000;

// What a second start asks of the calculator already running: to open the file it names, or
// to come to the front.
QByteArray SecondStartRequest(const QStringList& arguments) {
  const QByteArray name = CommandLineFileName(arguments);
  if (name.isEmpty()) return platform::kShowCommand;
  const QByteArray open = platform::OpenRequest(QFile::decodeName(name));
  return open.isEmpty() ? QByteArray(platform::kShowCommand) : open;
}

void ReportBusy() {
  constexpr const char* kBusy =
      TrLater("The calculator already running does not answer: it is busy. Try again in a moment.");
  std::fprintf(stderr, "numora: %s\n", TrCommandLine(kBusy));
  const char* text = Tr(kBusy);
  // A box only where someone can see it.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;
  QApplication::beep();
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kProgramClassName),
                  QString::fromUtf8(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace

int RunCalculator(QApplication& app) {
  QStringList arguments = app.arguments();
  const bool minimized = arguments.removeAll(kStartMinimizedOption) > 0;
  if (!CommandLineFits(arguments)) return 0;
  platform::SingleInstance instance;
  switch (instance.ClaimOrActivate(SecondStartRequest(arguments))) {
    case platform::SingleInstance::Claim::OtherRunning:
      return 0;
    case platform::SingleInstance::Claim::Busy:
      ReportBusy();
      return 1;
    case platform::SingleInstance::Claim::Serving:
    case platform::SingleInstance::Claim::Failed:
      break;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    ReportStartFailure();
    return 1;
  }

  const QString folder = platform::ConfigDirectory();
  const CalculatorSettings settings =
      ReadSettings(platform::ProfileFile(folder + kSettingsFileName));
  Engine engine;
  MainWindow window(engine);
  RestoreAutomaticState(engine, folder);
  const QRect rect = ChooseWindowRect(settings.rect, screen->geometry().size());
  window.move(rect.topLeft());
  window.resize(rect.size());
  // A default taken because the stored rectangle does not fit this screen (another scale, a
  // smaller monitor) is not saved over it, unless the user moves or resizes the window.
  if (StoredRectComplete(settings.rect) &&
      !StoredRectFits(settings.rect, screen->geometry().size()))
    window.MarkDefaultRect();
  window.KeepTapeIn(folder);
  window.ApplySettings(settings);
  StateKeeper keeper(window, engine, folder);
  // A file named on the command line is not yet in the automatic state.
  if (OpenCommandLineStateFile(engine, arguments)) keeper.MarkChanged();
  keeper.WatchTerminationSignals();
  ServeCalculator(instance, window);
  if (minimized) {
    window.showMinimized();
  } else {
    window.show();
    // Made once the calculator is on the screen, so that it costs the start nothing; it
    // closes itself by its timer.
    new AfterFirstPaint(&window.Face(), &ShowSplash);
  }
  // The system bus is asked once the window is up, so the start does not wait for it.
  QTimer::singleShot(kSleepWatchDelayMilliseconds, &keeper, &StateKeeper::WatchSleep);
  return app.exec();
}

}  // namespace numora
