// The calculator's data windows as its menu reaches them: the three viewers, opened and
// closed by their Mostrar items and refreshed after every key, and the two editors of the
// Editar menu, run as modal dialogs.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "functions/equivalent_rates.h"
#include "resources/codes/codes.h"
#include "windows/core/tape.h"

namespace numora {

struct Engine;
class Viewer;
class TapeWindow;
class RatesWindow;

class DataWindows final : public QObject {
  Q_OBJECT

 public:
  DataWindows(Engine& engine, QWidget& mainWindow);
  ~DataWindows() override;

  // How the editors show help: whether the help documents are there, and a topic of them.
  struct Help {
    std::function<bool()> present;
    std::function<void(int topic)> show;
  };
  void SetHelp(Help help) { help_ = std::move(help); }

  static bool Handles(int command);
  // The three viewers and the paper tape: their menu items carry check marks.
  static bool IsViewerCommand(int command);
  void Command(int command);
  // The viewer of this command is open (its menu item is checked).
  bool IsOpen(int command) const;

  // After every key the engine handled.
  void RefreshViewers();
  // The viewers do not outlive the calculator window. The tape's open state is kept for the
  // next start as it was before.
  void CloseViewers();
  // Opens the tape once the waiting events are handled (at start, when the calculator is up).
  void OpenTapeSoon();
  // The tape is open, or was open when the calculator closed: the settings keep it.
  bool TapeWanted() const { return tapeWanted_; }
  // The calendar days of a year that the equivalent-rate window uses; the settings keep it.
  CalendarYear RatesYear() const { return ratesYear_; }
  void SetRatesYear(CalendarYear year) { ratesYear_ = year; }
  RatesWindow* Rates() const;

  // The kept tape ("Fita Permanente"): the tape's lines in the file NUMORA.FITA of folder,
  // read when the tape first opens (its lines then come before this session's, which begin
  // with a dated line) and written a moment after new lines, at Limpar and when the
  // calculator closes. Without a folder nothing is kept.
  void KeepTapeIn(const QString& folder);
  void SetTapeKept(bool on);
  bool TapeKept() const { return tapeKept_; }
  // Writes the kept tape now when it has lines not yet written; false when that failed. With
  // tell, a failure is shown in a box (a quiet save tries again later).
  bool SaveKeptTape(bool tell = false);

 signals:
  void tapeWantedChanged();
  void ratesYearChanged();
  // A window put a value into X.
  void valuePut();

 public:
 private:
  void ToggleViewer(int command);
  void ToggleTape();
  void ToggleRates();
  void LoadKeptTape();
  void KeptTapeChanged();
  QString KeptTapePath() const;
  void RunEditor(int command);
  QPointer<Viewer>& Slot(int command);
  const QPointer<Viewer>& Slot(int command) const;

  Engine& engine_;
  QWidget& mainWindow_;
  QPointer<Viewer> stack_, finReg_, stat_;
  // The tape listens to the engine only while its window is open.
  Tape tape_;
  QPointer<TapeWindow> tapeWindow_;
  QPointer<RatesWindow> ratesWindow_;
  CalendarYear ratesYear_ = CalendarYear::Days360;
  bool closingWithCalculator_ = false;
  bool tapeWanted_ = false;
  QString keptTapeFolder_;
  bool tapeKept_ = true;
  bool keptLoaded_ = false;   // the file was read (or found missing) into the tape
  bool keptRefused_ = false;  // the file could not be read: it is left as it is
  bool keptDirty_ = false;    // the tape has lines the file does not
  QTimer keptSave_;
  Help help_;
};

}  // namespace numora
