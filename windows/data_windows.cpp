#include "windows/data_windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <vector>

#include "base/language.h"
#include "engine/engine.h"
#include "keys/dispatcher.h"
#include "windows/cash_flow_editor.h"
#include "windows/core/tape_file.h"
#include "windows/fin_reg_viewer.h"
#include "windows/rates_window.h"
#include "windows/register_editor.h"
#include "windows/stack_viewer.h"
#include "windows/stat_viewer.h"
#include "windows/tape_window.h"
#include "windows/viewer.h"

namespace numora {
namespace {

// New lines are written to the kept tape this long after the last of them: a burst of keys
// makes one write, and a crash loses at most this moment.
constexpr int kKeptTapeSaveMilliseconds = 2000;
constexpr const char* kKeptTapeUnsaved = TrLater("Não foi possível guardar a fita em %1:\n%2");
constexpr const char* kKeptTapeUnreadable = TrLater(
    "A fita guardada em %1 não foi lida: %2.\nEla fica como está, e a fita desta sessão não é "
    "guardada.");

}  // namespace

DataWindows::DataWindows(Engine& engine, QWidget& mainWindow)
    : QObject(&mainWindow), engine_(engine), mainWindow_(mainWindow) {
  keptSave_.setSingleShot(true);
  keptSave_.setInterval(kKeptTapeSaveMilliseconds);
  connect(&keptSave_, &QTimer::timeout, this, [this] { SaveKeptTape(); });
}

DataWindows::~DataWindows() {
  if (engine_.keyRecorder == &tape_) engine_.keyRecorder = nullptr;
}

bool DataWindows::IsViewerCommand(int command) {
  return command == kCmdStackViewer || command == kCmdFinRegViewer || command == kCmdStatViewer ||
         command == kCmdTape || command == kCmdRates;
}

bool DataWindows::Handles(int command) {
  return IsViewerCommand(command) || command == kCmdEditRegisters || command == kCmdEditCashFlows;
}

void DataWindows::Command(int command) {
  if (command == kCmdTape) {
    ToggleTape();
  } else if (command == kCmdRates) {
    ToggleRates();
  } else if (IsViewerCommand(command)) {
    ToggleViewer(command);
  } else if (Handles(command)) {
    RunEditor(command);
  }
}

QPointer<Viewer>& DataWindows::Slot(int command) {
  return command == kCmdStackViewer ? stack_ : command == kCmdFinRegViewer ? finReg_ : stat_;
}

const QPointer<Viewer>& DataWindows::Slot(int command) const {
  return command == kCmdStackViewer ? stack_ : command == kCmdFinRegViewer ? finReg_ : stat_;
}

bool DataWindows::IsOpen(int command) const {
  if (command == kCmdTape) return tapeWindow_ && !tapeWindow_->isHidden();
  if (command == kCmdRates) return ratesWindow_ && !ratesWindow_->isHidden();
  // A closed viewer is hidden at once and destroyed a moment later.
  return IsViewerCommand(command) && Slot(command) && !Slot(command)->isHidden();
}

// An open viewer closes; a closed one opens anew at its place beside the calculator. A viewer
// closed by its own button counts as closed at once, before it is destroyed.
void DataWindows::ToggleViewer(int command) {
  QPointer<Viewer>& slot = Slot(command);
  if (IsOpen(command)) {
    slot->close();
    return;
  }
  Viewer* viewer = nullptr;
  if (command == kCmdStackViewer) viewer = new StackViewer(engine_, mainWindow_);
  if (command == kCmdFinRegViewer) viewer = new FinRegViewer(engine_, mainWindow_);
  if (command == kCmdStatViewer) viewer = new StatViewer(engine_, mainWindow_);
  slot = viewer;
  viewer->Open();
}

void DataWindows::RunEditor(int command) {
  // The engine takes no keys while an editor is open, a running program's neither.
  if (engine_.state.runState == kRunning) StopProgram(engine_);
  if (command == kCmdEditRegisters) {
    RegisterEditor editor(engine_, &mainWindow_);
    editor.exec();
  } else {
    // The editor's Help button is offered only with the help documents.
    CashFlowEditor::HelpFunction help;
    if (help_.present && help_.show && help_.present()) help = help_.show;
    CashFlowEditor editor(engine_, &mainWindow_, help);
    editor.exec();
  }
  RefreshViewers();
}

void DataWindows::RefreshViewers() {
  for (Viewer* viewer : {stack_.data(), finReg_.data(), stat_.data()}) {
    if (viewer) viewer->RequestRefresh();
  }
  // The date order or the separators may have changed with the key.
  if (ratesWindow_) ratesWindow_->Refresh();
}

void DataWindows::CloseViewers() {
  for (Viewer* viewer : {stack_.data(), finReg_.data(), stat_.data()}) {
    if (viewer) viewer->close();
  }
  closingWithCalculator_ = true;
  if (tapeWindow_) tapeWindow_->close();
  if (ratesWindow_) ratesWindow_->close();
  SaveKeptTape(true);  // the last chance: a failure is said
}

void DataWindows::KeepTapeIn(const QString& folder) {
  keptTapeFolder_ = folder;
}

QString DataWindows::KeptTapePath() const {
  return QDir(keptTapeFolder_).filePath(QString::fromLatin1(kKeptTapeFileName));
}

void DataWindows::SetTapeKept(bool on) {
  tapeKept_ = on;
  if (!on) {
    keptSave_.stop();
    return;
  }
  // Turned on with the tape open: the earlier lines come back before this session's, so
  // that the next write keeps them.
  if (IsOpen(kCmdTape)) {
    LoadKeptTape();
    KeptTapeChanged();
  }
}

// Once per run, before the first line could be written over the file.
void DataWindows::LoadKeptTape() {
  if (keptLoaded_ || !tapeKept_ || keptTapeFolder_.isEmpty()) return;
  keptLoaded_ = true;
  const QString path = KeptTapePath();
  std::deque<TapeLine> lines;
  std::string reason;
  switch (ReadTapeFile(QFile::encodeName(path).toStdString(), lines, reason)) {
    case TapeFileStatus::Read:
      tape_.Restore(std::move(lines));
      break;
    case TapeFileStatus::Missing:
      break;
    case TapeFileStatus::Refused: {
      keptRefused_ = true;
      QApplication::beep();
      QMessageBox box(QMessageBox::Warning, QString::fromUtf8(Tr("Fita")),
                      QString::fromUtf8(Tr(kKeptTapeUnreadable))
                          .arg(QDir::toNativeSeparators(path), QString::fromStdString(reason)),
                      QMessageBox::Ok, &mainWindow_);
      box.setObjectName(QStringLiteral("KeptTapeUnreadable"));
      box.exec();
      return;
    }
  }
  tape_.MarkNextSession(true);
}

void DataWindows::KeptTapeChanged() {
  if (!tapeKept_ || !keptLoaded_ || keptRefused_) return;
  keptDirty_ = true;
  keptSave_.start();
}

bool DataWindows::SaveKeptTape(bool tell) {
  keptSave_.stop();
  if (!keptDirty_ || !tapeKept_ || !keptLoaded_ || keptRefused_) return true;
  QDir().mkpath(keptTapeFolder_);
  std::string reason;
  // A failure (a full disk) keeps the lines marked: the next save tries again, and the file
  // keeps what it held.
  if (!SaveTapeFile(QFile::encodeName(KeptTapePath()).toStdString(), tape_.Lines(), reason)) {
    if (tell) {
      QApplication::beep();
      QMessageBox box(
          QMessageBox::Warning, QString::fromUtf8(Tr("Fita")),
          QString::fromUtf8(Tr(kKeptTapeUnsaved))
              .arg(QDir::toNativeSeparators(KeptTapePath()), QString::fromStdString(reason)),
          QMessageBox::Ok, &mainWindow_);
      box.setObjectName(QStringLiteral("KeptTapeUnsaved"));
      box.exec();
    }
    return false;
  }
  keptDirty_ = false;
  return true;
}

// The tape keeps its lines while its window is closed; it records only while it is open, so
// that a closed tape costs the keys nothing.
void DataWindows::ToggleTape() {
  if (IsOpen(kCmdTape)) {
    tapeWindow_->close();
    return;
  }
  LoadKeptTape();
  auto* window = new TapeWindow(tape_, mainWindow_);
  tapeWindow_ = window;
  engine_.keyRecorder = &tape_;
  tape_.SetWrittenListener([this] {
    if (tapeWindow_) tapeWindow_->RequestRefresh();
    KeptTapeChanged();
  });
  // Limpar empties the kept tape at once.
  connect(window, &TapeWindow::cleared, this, [this] {
    KeptTapeChanged();
    SaveKeptTape();
  });
  connect(window, &QDialog::finished, this, [this] {
    engine_.keyRecorder = nullptr;
    tape_.SetWrittenListener(nullptr);
    // Closed with the calculator, it opens again at the next start.
    if (closingWithCalculator_) return;
    tapeWanted_ = false;
    emit tapeWantedChanged();
  });
  window->Open();
  tapeWanted_ = true;
  emit tapeWantedChanged();
}

// The window opens beside the calculator, off the open windows, by the tape's sides.
void DataWindows::ToggleRates() {
  if (IsOpen(kCmdRates)) {
    ratesWindow_->close();
    return;
  }
  auto* window = new RatesWindow(engine_, ratesYear_, mainWindow_);
  ratesWindow_ = window;
  connect(window, &RatesWindow::yearChanged, this, [this, window] {
    ratesYear_ = window->Year();
    emit ratesYearChanged();
  });
  connect(window, &RatesWindow::valuePut, this, [this] {
    RefreshViewers();
    emit valuePut();
  });
  window->Open();
}

RatesWindow* DataWindows::Rates() const {
  return ratesWindow_.data();
}

void DataWindows::OpenTapeSoon() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!IsOpen(kCmdTape)) ToggleTape();
      },
      Qt::QueuedConnection);
}

}  // namespace numora
