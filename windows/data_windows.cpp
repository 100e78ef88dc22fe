#include "windows/data_windows.h"

#include <vector>

#include "engine/engine.h"
#include "keys/dispatcher.h"
#include "windows/cash_flow_editor.h"
#include "windows/fin_reg_viewer.h"
#include "windows/register_editor.h"
#include "windows/stack_viewer.h"
#include "windows/stat_viewer.h"
#include "windows/tape_window.h"
#include "windows/viewer.h"

namespace numora {

DataWindows::DataWindows(Engine& engine, QWidget& mainWindow)
    : QObject(&mainWindow), engine_(engine), mainWindow_(mainWindow) {}

DataWindows::~DataWindows() {
  if (engine_.keyRecorder == &tape_) engine_.keyRecorder = nullptr;
}

bool DataWindows::IsViewerCommand(int command) {
  return command == kCmdStackViewer || command == kCmdFinRegViewer || command == kCmdStatViewer ||
         command == kCmdTape;
}

bool DataWindows::Handles(int command) {
  return IsViewerCommand(command) || command == kCmdEditRegisters || command == kCmdEditCashFlows;
}

void DataWindows::Command(int command) {
  if (command == kCmdTape) {
    ToggleTape();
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
}

void DataWindows::CloseViewers() {
  for (Viewer* viewer : {stack_.data(), finReg_.data(), stat_.data()}) {
    if (viewer) viewer->close();
  }
  closingWithCalculator_ = true;
  if (tapeWindow_) tapeWindow_->close();
}

// The tape keeps its lines while its window is closed; it records only while it is open, so
// that a closed tape costs the keys nothing.
void DataWindows::ToggleTape() {
  if (IsOpen(kCmdTape)) {
    tapeWindow_->close();
    return;
  }
  auto* window = new TapeWindow(tape_, mainWindow_);
  tapeWindow_ = window;
  engine_.keyRecorder = &tape_;
  tape_.SetWrittenListener([this] {
    if (tapeWindow_) tapeWindow_->RequestRefresh();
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

void DataWindows::OpenTapeSoon() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!IsOpen(kCmdTape)) ToggleTape();
      },
      Qt::QueuedConnection);
}

}  // namespace numora
