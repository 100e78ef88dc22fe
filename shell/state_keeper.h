// Keeps the settings and the automatic state on disk: at the save points (the window
// closing, the session ending, the machine going to sleep after a change) and, so that a
// crash or a kill loses at most a few seconds, a few seconds after the last change and when
// the process is asked to end (SIGTERM, SIGHUP).
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

namespace numora {

struct Engine;
class MainWindow;

inline constexpr int kAutosaveMilliseconds = 3000;

// Reads NUMORA.FIN of the folder into the machine: a missing file changes nothing silently,
// a damaged or foreign one is renamed to NUMORA.FIN.damaged (numbered when that is taken),
// says so, names the copy, and leaves the machine as it was.
void RestoreAutomaticState(Engine& engine, const QString& folder);

class StateKeeper final : public QObject {
  Q_OBJECT

 public:
  StateKeeper(MainWindow& window, Engine& engine, QString folder,
              int autosaveMilliseconds = kAutosaveMilliseconds);
  ~StateKeeper() override;

  // The save point: settings, then the state file until it is written or the user cancels.
  void SaveAll();
  // Something the files hold has changed: saved quietly once no change came for a while.
  void MarkChanged();
  bool Changed() const { return changed_; }

  // SIGTERM, SIGINT and SIGHUP save without asking anyone (a failure is told on standard
  // error) and then end the calculator.
  void WatchTerminationSignals();
  // Before the machine sleeps (logind on the system bus), saves what changed.
  void WatchSleep();

 public slots:
  void PrepareForSleep(bool starting);

 private:
  bool SaveSettings(int& reason);
  // Reasons of a failure go to standard error when tell is set.
  bool SaveQuietly(bool tell = false);
  void Autosave();
  void TerminationRequested();
  void TakeSleepDelay();

  MainWindow& window_;
  Engine& engine_;
  QString folder_;
  QTimer autosave_;
  bool changed_ = false;
  bool endingBySignal_ = false;  // the signal's save was the last: the closing asks nothing
  QSocketNotifier* signalNotifier_ = nullptr;
  int sleepDelayLock_ = -1;  // a logind delay lock: the machine waits for the save
};

}  // namespace numora
