#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QThread>

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/key_codes.h"
#include "engine/program.h"
#include "keys/dispatcher.h"
#include "resources/menu_table.h"
#include "shell/accelerators.h"
#include "shell/calculator_face.h"
#include "shell/key_button.h"
#include "shell/step_preview.h"

namespace numora {
namespace {

constexpr unsigned kKeyboardPressMilliseconds = 50;

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

MainWindow::MainWindow(Engine& engine, QWidget* parent)
    : QMainWindow(parent), engine_(engine), numberLocale_(QLocale::system()) {
  setObjectName(resources::kMenuName);
  setWindowTitle("Numora");
  face_ = new CalculatorFace(engine_, ScreenKindOf(screen()), this);
  setCentralWidget(face_);
  BuildMenu();
  // The smallest window is three inches by two.
  setMinimumSize(3 * logicalDpiX(), 2 * logicalDpiY());

  engine_.AttachShell(this);
  engine_.AttachDisplay(&face_->Display());
  ReadSeparators(engine_);

  for (KeyButton* key : face_->Pad().Keys()) {
    connect(key, &QAbstractButton::clicked, this,
            [this, key] { OnCommand(key->Code(), CommandOrigin::Button); });
  }
  // Holding SST down shows the program line it is about to run.
  KeyButton* sst = face_->Pad().FindKey(kKeySst);
  connect(sst, &KeyButton::lookChanged, this, [this](bool down) {
    if (!down) {
      ShowX(engine_);
    } else if (const auto step = PreviewStepNumber(engine_)) {
      ShowStepLine(engine_, *step);
    }
  });

  programTimer_.setInterval(0);
  connect(&programTimer_, &QTimer::timeout, this, &MainWindow::RunProgramSteps);
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  engine_.AttachDisplay(nullptr);
  engine_.AttachShell(nullptr);
}

bool MainWindow::IsAvailableMenuCommand(int command) {
  return command == kCmdExit;
}

// Only the items whose work exists are shown; a popup left without items is left out.
void MainWindow::BuildMenu() {
  menuBar()->setObjectName(resources::kMenuName);
  const int popups = static_cast<int>(std::size(resources::kMenuPopups));
  for (int popup = 0; popup < popups; ++popup) {
    std::vector<const resources::MenuEntry*> items;
    for (const resources::MenuEntry& entry : resources::kMenuEntries) {
      if (entry.popup != popup) continue;
      if (entry.command == 0 ? !items.empty() && items.back()->command != 0
                             : IsAvailableMenuCommand(entry.command))
        items.push_back(&entry);
    }
    while (!items.empty() && items.back()->command == 0) items.pop_back();
    if (items.empty()) continue;
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(resources::kMenuPopups[popup]));
    // Opening a menu stops a running program before anything else.
    connect(menu, &QMenu::aboutToShow, this, [this] {
      if (ProgramRunning()) StopProgram(engine_);
    });
    for (const resources::MenuEntry* entry : items) {
      if (entry->command == 0) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString::fromUtf8(entry->text));
      action->setData(entry->command);
      const int command = entry->command;
      connect(action, &QAction::triggered, this,
              [this, command] { OnCommand(command, CommandOrigin::Menu); });
    }
  }
}

bool MainWindow::ProgramRunning() const {
  return engine_.state.runState == kRunning;
}

void MainWindow::OnCommand(int command, CommandOrigin origin) {
  if (isMinimized() && !ProgramRunning()) return;
  if (command == kCmdBackspace) {
    BackspaceKey(engine_);
    emit keyDispatched(command, kSourceKeyboard);
    return;
  }
  if (command == kCmdMinimize) {
    QMetaObject::invokeMethod(
        this, [this] { showMinimized(); }, Qt::QueuedConnection);
    return;
  }
  if (origin == CommandOrigin::Button) {
    if (KeyButton* key = face_->Pad().FindKey(command)) PressKey(*key, kSourceMouse);
    return;
  }
  if (origin == CommandOrigin::Menu && IsAvailableMenuCommand(command)) {
    if (command == kCmdExit) close();
    return;
  }
  PressKeyboardKey(command, origin == CommandOrigin::Replay ? kSourceReplay : kSourceKeyboard);
}

// A key pressed by the keyboard or by a program: shown pressed (for a moment when typed),
// then released and handed on.
void MainWindow::PressKeyboardKey(int code, int source) {
  KeyButton* key = face_->Pad().FindKey(code);
  if (!key) {
    Beep(BeepKind::Default);
    return;
  }
  const bool typed = source != kSourceReplay;
  key->ShowPressed(true, typed);
  if (typed) Pause(kKeyboardPressMilliseconds, false);
  key->ShowPressed(false, false);
  PressKey(*key, source);
}

void MainWindow::PressKey(KeyButton& key, int source) {
  if (!ProgramRunning()) FocusMainWindow();
  engine_.state.keySource = static_cast<KeySource>(source);
  DispatchKey(engine_, key.Code());
  emit keyDispatched(key.Code(), source);
  ScheduleProgram();
}

// A character that no key took stops a program, clears an error, or is refused.
void MainWindow::TypedCharacter() {
  if (ProgramRunning()) {
    StopProgram(engine_);
  } else if (engine_.state.entryState == kErrorShown) {
    ClearError(engine_);
  } else {
    Beep(BeepKind::Default);
  }
}

// Programs run when the window has nothing else to do: a zero-interval timer fires once the
// waiting events are handled.
void MainWindow::ScheduleProgram() {
  if (ProgramRunning() && !programTimer_.isActive()) programTimer_.start();
}

void MainWindow::RunProgramSteps() {
  // A pause inside a step handles events, among them this timer: the steps must not nest.
  if (inProgram_) return;
  if (ProgramRunning()) {
    inProgram_ = true;
    RunProgram(engine_);
    inProgram_ = false;
  }
  if (!ProgramRunning()) programTimer_.stop();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::ApplicationStateChange) {
    ApplicationStateChanged(static_cast<QApplicationStateChangeEvent*>(event)->applicationState());
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this || qobject_cast<QMenuBar*>(widget)) return false;
  if (QApplication::activePopupWidget()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (const int command = MatchAccelerator(*key)) {
    OnCommand(command, CommandOrigin::Accelerator);
    return true;
  }
  if (!key->text().isEmpty() && !key->modifiers().testFlag(Qt::AltModifier)) {
    TypedCharacter();
    return true;
  }
  return false;
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) SetNumberLocale(QLocale::system());
  QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  programTimer_.stop();
  face_->Objects().Drop();
  QMainWindow::closeEvent(event);
}

void MainWindow::ApplicationStateChanged(Qt::ApplicationState state) {
  // Fonts and colours are held only while the calculator is the active program; the next
  // paint makes them again.
  if (state != Qt::ApplicationActive) face_->Objects().Drop();
}

void MainWindow::BringToFront() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void MainWindow::SetNumberLocale(const QLocale& locale) {
  numberLocale_ = locale;
  ReadSeparators(engine_);
}

void MainWindow::Beep(BeepKind) {
  QApplication::beep();
  emit beeped();
}

void MainWindow::RequestClose() {
  QMetaObject::invokeMethod(
      this, [this] { close(); }, Qt::QueuedConnection);
}

void MainWindow::ReplayKey(int code, bool sent) {
  if (sent) {
    OnCommand(code, CommandOrigin::Replay);
    return;
  }
  QMetaObject::invokeMethod(
      this, [this, code] { OnCommand(code, CommandOrigin::Replay); }, Qt::QueuedConnection);
}

void MainWindow::Pause(unsigned milliseconds, bool handleEvents) {
  if (!handleEvents) {
    QThread::msleep(milliseconds);
    return;
  }
  // Ends early when the application quits: quitting ends every running event loop. The
  // program timer rests meanwhile: it would only fire and return, spinning the processor.
  const bool programTimerWasActive = programTimer_.isActive();
  programTimer_.stop();
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(milliseconds), &loop, &QEventLoop::quit);
  loop.exec();
  if (programTimerWasActive && ProgramRunning()) programTimer_.start();
}

void MainWindow::FocusMainWindow() {
  face_->setFocus();
}

void MainWindow::MessageBox(const char* text, const char* caption, MessageIcon icon) {
  QMessageBox box(BoxIcon(icon), QString::fromUtf8(caption), QString::fromUtf8(text),
                  QMessageBox::Ok, this);
  box.exec();
}

char MainWindow::IntlChar(IntlKey key, char current) {
  QString text;
  switch (key) {
    case IntlKey::Thousand:
      text = numberLocale_.groupSeparator();
      break;
    case IntlKey::Decimal:
      text = numberLocale_.decimalPoint();
      break;
    case IntlKey::Currency:
      text = numberLocale_.currencySymbol();
      break;
  }
  // The engine keeps one plain character per setting: others leave the setting as it is.
  if (text.isEmpty() || text[0].unicode() < 0x20 || text[0].unicode() > 0x7E) return current;
  return static_cast<char>(text[0].unicode());
}

}  // namespace numora
