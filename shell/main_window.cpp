#include "shell/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWindow>

#include "base/language.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/key_codes.h"
#include "engine/out_of_memory.h"
#include "engine/program.h"
#include "engine/state_file.h"
#include "engine/undo_history.h"
#include "keys/dispatcher.h"
#include "platform/focus_return.h"
#include "platform/help_window.h"
#include "resources/click_sound.h"
#include "resources/menu_table.h"
#include "shell/about_dialog.h"
#include "shell/accelerators.h"
#include "shell/calculator_face.h"
#include "shell/clipboard.h"
#include "shell/converter_start.h"
#include "shell/help_topics.h"
#include "shell/key_button.h"
#include "shell/legend_label.h"
#include "shell/program_listing_dialogs.h"
#include "shell/state_file_dialogs.h"
#include "shell/step_preview.h"
#include "windows/data_windows.h"
#include "windows/schedule_dialog.h"

namespace numora {
namespace {

constexpr int kPressShownMilliseconds = 50;
constexpr int kHandedFileRetryMilliseconds = 250;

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
    : QMainWindow(parent),
      engine_(engine),
      numberLocale_(QLocale::system()),
      help_(*this, platform::HelpDirectory()),
      clickSound_(resources::kClickSound) {
  setObjectName(resources::kMenuName);
  setWindowTitle("Numora");
  face_ = new CalculatorFace(engine_, ScreenKindOf(screen()), this);
  setCentralWidget(face_);
  converter_ = new ConverterStarter(*this);
  dataWindows_ = new DataWindows(engine_, *this);
  dataWindows_->SetHelp(
      {[this] { return help_.Present(); }, [this](int topic) { help_.Help(topic, topic); }});
  // The open viewers follow every key.
  connect(this, &MainWindow::keyDispatched, dataWindows_, &DataWindows::RefreshViewers);
  BuildMenu();
  // The smallest window is three inches by two.
  setMinimumSize(3 * logicalDpiX(), 2 * logicalDpiY());

  engine_.AttachShell(this);
  engine_.AttachDisplay(&face_->Display());
  ReadSeparators(engine_);
  // An allocation that fails asks the user, in this window's box, whether to end or retry.
  InstallOutOfMemoryHandler(this);
  // A closed dialog hands the keyboard back to its window, also without a window manager.
  platform::ReturnFocusToOpeners(*this);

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
  // Opening or closing the paper tape is a setting to save.
  connect(dataWindows_, &DataWindows::tapeWantedChanged, this, &MainWindow::stateChanged);
  connect(dataWindows_, &DataWindows::ratesYearChanged, this, &MainWindow::stateChanged);
  connect(dataWindows_, &DataWindows::valuePut, this, &MainWindow::stateChanged);
}

MainWindow::~MainWindow() {
  InstallOutOfMemoryHandler(nullptr);
  qApp->removeEventFilter(this);
  engine_.AttachDisplay(nullptr);
  engine_.AttachShell(nullptr);
}

// The menu's commands. A window joins the menu with one row here and one handler.
const MainWindow::MenuRoute* MainWindow::FindRoute(int command) {
  static const MenuRoute kRoutes[] = {
      {kCmdOpen, &MainWindow::OpenCommand, nullptr, nullptr, Opens::ModalDialog},
      {kCmdSaveAs, &MainWindow::SaveAsCommand, nullptr, nullptr, Opens::ModalDialog},
      {kCmdExportProgram, &MainWindow::ExportProgramCommand, nullptr, nullptr, Opens::ModalDialog},
      {kCmdImportProgram, &MainWindow::ImportProgramCommand, nullptr, nullptr, Opens::ModalDialog},
      {kCmdExit, &MainWindow::ExitCommand},
      {kCmdCopy, &MainWindow::CopyCommand},
      {kCmdPaste, &MainWindow::PasteCommand, &MainWindow::CanPaste},
      {kCmdUndo, &MainWindow::UndoCommand, &MainWindow::CanUndo},
      {kCmdRedo, &MainWindow::RedoCommand, &MainWindow::CanRedo},
      {kCmdEditRegisters, &MainWindow::DataWindowCommand, nullptr, nullptr, Opens::ModalDialog},
      {kCmdEditCashFlows, &MainWindow::DataWindowCommand, nullptr, nullptr, Opens::ModalDialog},
      {kCmdStackViewer, &MainWindow::DataWindowCommand, nullptr, &MainWindow::ViewerOpen},
      {kCmdFinRegViewer, &MainWindow::DataWindowCommand, nullptr, &MainWindow::ViewerOpen},
      {kCmdStatViewer, &MainWindow::DataWindowCommand, nullptr, &MainWindow::ViewerOpen},
      {kCmdTape, &MainWindow::DataWindowCommand, nullptr, &MainWindow::ViewerOpen},
      {kCmdRates, &MainWindow::DataWindowCommand, nullptr, &MainWindow::ViewerOpen},
      {kCmdSchedule, &MainWindow::ScheduleCommand, nullptr, nullptr, Opens::ModalDialog},
      {kCmdAlwaysOnTop, &MainWindow::AlwaysOnTopCommand, nullptr, &MainWindow::AlwaysOnTop},
      {kCmdKeyClicks, &MainWindow::KeyClicksCommand, nullptr, &MainWindow::KeyClicksOn},
      {kCmdKeptTape, &MainWindow::KeptTapeCommand, nullptr, &MainWindow::KeptTapeOn},
      {kCmdConverter, &MainWindow::ConverterCommand, &MainWindow::ConverterPresent},
      {kCmdHelpIndex, &MainWindow::HelpCommand, &MainWindow::HelpPresent},
      {kCmdHelpMode, &MainWindow::HelpModeCommand, &MainWindow::HelpPresent},
      {kCmdHelpOnHelp, &MainWindow::HelpCommand, &MainWindow::HelpPresent},
      {kCmdAbout, &MainWindow::AboutCommand, nullptr, nullptr, Opens::ModalDialog},
  };

  for (const MenuRoute& route : kRoutes)
    if (route.command == command) return &route;
  return nullptr;
}

bool MainWindow::IsAvailableMenuCommand(int command) {
  return FindRoute(command) != nullptr;
}

// The sound system is looked for once, when clicks are first wanted or the menu that holds
// their item first opens: a start without clicks never loads it.
void MainWindow::CheckSoundSystem() {
  if (soundChecked_) return;
  soundChecked_ = true;
  if (clickSound_.Open()) {
    if (!keyClicks_) clickSound_.Close();  // held only while clicks are on
    return;
  }
  soundPresent_ = false;
  SetKeyClicks(false);
  if (!keyClicksAction_) return;
  auto* menu = qobject_cast<QMenu*>(keyClicksAction_->parent());
  delete keyClicksAction_;  // leaves every menu it is in
  keyClicksAction_ = nullptr;
  if (menu && menu->actions().isEmpty()) menuBar()->removeAction(menu->menuAction());
}

void MainWindow::SetKeyClicks(bool on) {
  keyClicks_ = on && soundPresent_;
  if (!keyClicks_) clickSound_.Close();
  if (keyClicksAction_) keyClicksAction_->setChecked(keyClicks_);
  // Opening the sound device takes a moment: it waits until the window is up.
  if (keyClicks_ && !soundChecked_)
    QMetaObject::invokeMethod(this, &MainWindow::CheckSoundSystem, Qt::QueuedConnection);
}

// The index (kCmdHelpIndex) or help on help (kCmdHelpOnHelp).
void MainWindow::HelpCommand(int command) {
  help_.Help(command, command);
}

void MainWindow::ScheduleCommand(int) {
  ScheduleDialog::Open(engine_, this);
}

void MainWindow::DataWindowCommand(int command) {
  dataWindows_->Command(command);
}

bool MainWindow::ViewerOpen(int command) const {
  return dataWindows_->IsOpen(command);
}

void MainWindow::KeepTapeIn(const QString& folder) {
  dataWindows_->KeepTapeIn(folder);
}

void MainWindow::KeptTapeCommand(int) {
  dataWindows_->SetTapeKept(!dataWindows_->TapeKept());
}

bool MainWindow::KeptTapeOn(int) const {
  return dataWindows_->TapeKept();
}

void MainWindow::KeyClicksCommand(int) {
  CheckSoundSystem();
  SetKeyClicks(!keyClicks_);
  if (keyClicks_) clickSound_.Open();  // now, so that no key waits for it
}

void MainWindow::Click() {
  if (keyClicks_) SetKeyClicks(clickSound_.Play());
}

void MainWindow::ShowAbout() {
  AboutDialog about(engine_.state.separators.thousandsSep, this);
  about.exec();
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
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(Tr(resources::kMenuPopups[popup])));
    // Opening a menu stops a running program before anything else.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
      if (ProgramRunning()) StopProgram(engine_);
      // Without a sound system the clicks' item goes before anyone sees it.
      if (keyClicksAction_ && menu->actions().contains(keyClicksAction_)) CheckSoundSystem();
      PrepareMenu(*menu);
    });
    connect(menu, &QMenu::hovered, this, [this](QAction* action) {
      if (const int command = action->data().toInt()) lastMenuItem_ = command;
    });
    for (const resources::MenuEntry* entry : items) {
      if (entry->command == 0) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString::fromUtf8(Tr(entry->text)));
      action->setData(entry->command);
      if (entry->shortcut) {
        // The table writes its keys the portable way ("Ctrl+C"), in every language.
        action->setShortcut(QKeySequence::fromString(QString::fromLatin1(entry->shortcut),
                                                     QKeySequence::PortableText));
        addAction(action);  // the key works while the menu is closed too
      }
      action->setCheckable(FindRoute(entry->command)->checked != nullptr);
      const int command = entry->command;
      if (command == kCmdKeyClicks) {
        action->setChecked(keyClicks_);
        keyClicksAction_ = action;
      }
      if (FindRoute(command)->opens == Opens::ModalDialog) {
        connect(action, &QAction::triggered, this, [this, command] {
          QMetaObject::invokeMethod(
              this, [this, command] { OnCommand(command, CommandOrigin::Menu); },
              Qt::QueuedConnection);
        });
      } else {
        connect(action, &QAction::triggered, this,
                [this, command] { OnCommand(command, CommandOrigin::Menu); });
      }
    }
    if (popup == resources::kLanguagePopup) AddLanguageMenu(*menu);
  }
}

// Opções > Idioma: one choice of three, kept in NUMORA.INI; the texts change at the next start.
void MainWindow::AddLanguageMenu(QMenu& options) {
  options.addSeparator();
  QMenu* languages = options.addMenu(QString::fromUtf8(Tr(resources::kLanguageMenuText)));
  languages->setObjectName(QStringLiteral("languageMenu"));
  languages->menuAction()->setStatusTip(QString::fromUtf8(Tr(resources::kLanguageMenuTip)));
  languages->setToolTipsVisible(true);
  auto* group = new QActionGroup(languages);
  for (const resources::LanguageEntry& entry : resources::kLanguageEntries) {
    QAction* action = languages->addAction(QString::fromUtf8(Tr(entry.text)));
    action->setCheckable(true);
    action->setActionGroup(group);
    action->setToolTip(QString::fromUtf8(Tr(resources::kLanguageMenuTip)));
    const auto choice = static_cast<LanguageChoice>(entry.choice);
    action->setChecked(settings_.language == choice);
    connect(action, &QAction::triggered, this, [this, choice] { ChooseLanguage(choice); });
  }
  languageGroup_ = group;
}

void MainWindow::ChooseLanguage(LanguageChoice choice) {
  if (settings_.language == choice) return;
  settings_.language = choice;
  QMessageBox box(QMessageBox::Information, QString::fromUtf8(Tr("Idioma")),
                  QString::fromUtf8(Tr(resources::kLanguageMenuTip)), QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("languageNote"));
  box.exec();
}

// Items are greyed or checked as the calculator is now, each time their menu opens.
void MainWindow::PrepareMenu(QMenu& menu) {
  for (QAction* action : menu.actions()) {
    const MenuRoute* route = FindRoute(action->data().toInt());
    if (route == nullptr) continue;
    action->setEnabled(route->enabled == nullptr || (this->*route->enabled)(route->command));
    if (route->checked != nullptr) action->setChecked((this->*route->checked)(route->command));
  }
}

void MainWindow::OpenCommand(int) {
  OpenStateFileDialog(engine_, *this);
}

void MainWindow::SaveAsCommand(int) {
  SaveStateFileAsDialog(engine_, *this);
}

void MainWindow::ExportProgramCommand(int) {
  ExportProgramDialog(engine_, *this);
}

void MainWindow::ImportProgramCommand(int) {
  ImportProgramDialog(engine_, *this);
}

void MainWindow::ExitCommand(int) {
  close();
}

void MainWindow::CopyCommand(int) {
  CopyX(engine_);
}

void MainWindow::PasteCommand(int) {
  // Ctrl+V with no number on the clipboard is a refused key.
  if (!PasteIntoX(engine_, UserSeparators(engine_.state))) Beep(BeepKind::Default);
}

bool MainWindow::CanPaste(int) const {
  return ClipboardNumber(UserSeparators(engine_.state)).has_value();
}

void MainWindow::UndoCommand(int) {
  if (!UndoLastStep(engine_)) Beep(BeepKind::Default);
  dataWindows_->RefreshViewers();
}

void MainWindow::RedoCommand(int) {
  if (!RedoStep(engine_)) Beep(BeepKind::Default);
  dataWindows_->RefreshViewers();
}

bool MainWindow::CanUndo(int) const {
  return engine_.undo.CanUndo();
}

bool MainWindow::CanRedo(int) const {
  return engine_.undo.CanRedo();
}

void MainWindow::AlwaysOnTopCommand(int) {
  settings_.alwaysOnTop = !settings_.alwaysOnTop;
  ApplyAlwaysOnTop();
}

// The flag goes to the window as it is: changing a widget's flags would make a new native
// window (hidden, shown again, and under the windows it owns). Those come up again on top.
void MainWindow::ApplyAlwaysOnTop() {
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == settings_.alwaysOnTop) return;
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, settings_.alwaysOnTop);
  overrideWindowFlags(flags);
  if (QWindow* native = windowHandle()) native->setFlags(flags);
  for (QWidget* owned : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (owned->isWindow() && owned->isVisible()) owned->raise();
  }
}

void MainWindow::ConverterCommand(int) {
  converter_->Start();
}

bool MainWindow::ConverterPresent(int) const {
  return !FindConverter().isEmpty();
}

void MainWindow::ApplySettings(const CalculatorSettings& settings) {
  settings_ = settings;
  if (languageGroup_ != nullptr) {
    const QList<QAction*> actions = languageGroup_->actions();
    for (int k = 0; k < actions.size(); ++k)
      actions[k]->setChecked(static_cast<int>(settings_.language) == k);
  }
  face_->Objects().SetFaces({settings_.faceRequested, settings_.symbolFont});
  ApplyAlwaysOnTop();
  SetKeyClicks(settings_.keyClicks);
  dataWindows_->SetTapeKept(settings_.keptTape);
  if (settings_.tapeOpen) dataWindows_->OpenTapeSoon();
  dataWindows_->SetRatesYear(settings_.calendarDays == 365 ? CalendarYear::Days365
                                                           : CalendarYear::Days360);
}

CalculatorSettings MainWindow::CurrentSettings() const {
  CalculatorSettings settings = settings_;
  settings.keyClicks = keyClicks_;
  settings.tapeOpen = dataWindows_->TapeWanted();
  settings.calendarDays = static_cast<int>(dataWindows_->RatesYear());
  settings.keptTape = dataWindows_->TapeKept();
  const QRect rect = geometry();
  settings.rect = {x(), y(), rect.width(), rect.height()};
  const PadFonts& fonts = face_->Objects().Fonts();
  if (!fonts.faceUsed.isEmpty()) settings.faceUsed = fonts.faceUsed;
  if (!fonts.symbolFaceName.isEmpty()) settings.symbolFont = fonts.symbolFaceName;
  return settings;
}

bool MainWindow::RectWorthSaving() const {
  if (isMinimized()) return false;
  return defaultRect_.isNull() || QRect(pos(), size()) != defaultRect_;
}

bool MainWindow::ProgramRunning() const {
  return engine_.state.runState == kRunning;
}

// Whether the window is shown: not hidden, and not minimized as the window system carried it
// out (the window is then no longer mapped). Qt's own minimized state alone is only what was
// asked for; a window manager may refuse it, or none may run, and a window a person can see
// must take keys.
bool MainWindow::OnScreen() const {
  if (!isVisible()) return false;
  const QWindow* handle = windowHandle();
  return !isMinimized() || (handle && handle->isExposed());
}

void MainWindow::Minimize() {
  // A minimize that was not carried out leaves Qt's state minimized: clear it, or the new
  // request would change nothing and never reach the window system.
  if (isMinimized() && OnScreen()) setWindowState(windowState() & ~Qt::WindowMinimized);
  showMinimized();
}

void MainWindow::OnCommand(int command, CommandOrigin origin) {
  if (!OnScreen() && !ProgramRunning()) return;
  if (command == kCmdBackspace) {
    Click();
    BackspaceKey(engine_);
    emit keyDispatched(command, kSourceKeyboard);
    return;
  }
  if (command == kCmdMinimize) {
    QMetaObject::invokeMethod(
        this, [this] { Minimize(); }, Qt::QueuedConnection);
    return;
  }
  if (origin == CommandOrigin::Button) {
    if (KeyButton* key = face_->Pad().FindKey(command)) PressKey(*key, kSourceMouse);
    return;
  }
  if (helpMode_) {
    ShowHelpFor(command);
    return;
  }
  if (origin != CommandOrigin::Replay) {
    if (const MenuRoute* route = FindRoute(command)) {
      if (IsHistoryCommand(command)) {
        (this->*route->run)(command);
      } else {
        // What a command changes in the machine (a Paste, an editor's OK, Abrir) is a step.
        UndoStep step(engine_);
        (this->*route->run)(command);
      }
      emit stateChanged();
      return;
    }
  }
  PressKeyboardKey(command, origin == CommandOrigin::Replay ? kSourceReplay : kSourceKeyboard);
}

// A key pressed by the keyboard or by a program: pressed and released at once (what the key
// shows meanwhile, the step preview of SST, comes and goes with it), then handed on. A typed
// key keeps its pressed face for a moment by a timer: it acts now, and nothing waits.
void MainWindow::PressKeyboardKey(int code, int source) {
  KeyButton* key = face_->Pad().FindKey(code);
  if (!key) {
    Beep(BeepKind::Default);
    return;
  }
  key->ShowPressed(true, false);
  key->ShowPressed(false, false);
  if (source != kSourceReplay) key->ShowPressedFor(kPressShownMilliseconds);
  PressKey(*key, source);
}

void MainWindow::PressKey(KeyButton& key, int source) {
  if (!ProgramRunning()) FocusMainWindow();
  if (helpMode_) {
    ShowHelpFor(key.Code());
    return;
  }
  engine_.state.keyAtHand.keySource = static_cast<KeySource>(source);
  Click();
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
  if (event->type() == QEvent::MouseButtonPress && helpMode_) return HelpClick(watched);
  if (event->type() == QEvent::ShortcutOverride) {
    TakeOwnKeys(watched, static_cast<QKeyEvent*>(event));
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (widget && HelpKey(widget, *key)) return true;
  if (!widget || widget->window() != this || qobject_cast<QMenuBar*>(widget)) return false;
  if (QApplication::activePopupWidget()) return false;
  // While a modal dialog is open the calculator takes no keys, whatever sent them.
  if (QApplication::activeModalWidget()) return true;
  if (const int command = MatchAccelerator(*key, engine_.state.separators.decimalSep)) {
    OnCommand(command, CommandOrigin::Accelerator);
    return true;
  }
  if (!key->text().isEmpty() && !key->modifiers().testFlag(Qt::AltModifier)) {
    TypedCharacter();
    return true;
  }
  return false;
}

// The menu items' keys are shortcuts of their actions; the keys the calculator handles itself
// (the keyboard map's Ctrl+C and Ctrl+V, F1 and Shift+F1 with their menu rules) come to it as
// key presses, as before, and not through the shortcut.
void MainWindow::TakeOwnKeys(QObject* watched, QKeyEvent* key) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return;
  const bool ours = widget->window() == this || qobject_cast<QMenu*>(widget);
  if (!ours) return;
  const bool help = key->key() == Qt::Key_F1;
  const bool mapped = widget->window() == this && !qobject_cast<QMenuBar*>(widget) &&
                      !QApplication::activePopupWidget() && MatchAccelerator(*key) != 0;
  if (help || mapped) key->accept();
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) SetNumberLocale(QLocale::system());
  QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  LeaveHelpMode();
  help_.Quit();
  programTimer_.stop();
  emit closing();
  dataWindows_->CloseViewers();
  if (keyClicks_) clickSound_.Stop();
  face_->Objects().Drop();
  QMainWindow::closeEvent(event);
}

void MainWindow::ApplicationStateChanged(Qt::ApplicationState state) {
  // Fonts and colours are held only while the calculator is the active program; the next
  // paint makes them again.
  if (state != Qt::ApplicationActive) face_->Objects().Drop();
}

void MainWindow::EnterHelpMode() {
  if (!helpMode_) QGuiApplication::setOverrideCursor(Qt::WhatsThisCursor);
  helpMode_ = true;
}

void MainWindow::LeaveHelpMode() {
  if (helpMode_) QGuiApplication::restoreOverrideCursor();
  helpMode_ = false;
}

// The one way out of help mode that shows something: the topic asked for.
void MainWindow::ShowHelpFor(int context) {
  LeaveHelpMode();
  help_.Help(context, context);
}

// In help mode a click on a legend, a section label or the display asks for its topic; the
// keys ask through their own click, which the key routing turns into help.
bool MainWindow::HelpClick(QObject* watched) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  if (auto* label = dynamic_cast<LegendLabel*>(widget)) {
    ShowHelpFor(label->Control());
    return true;
  }
  if (widget == &face_->Display()) {
    ShowHelpFor(kDisplayControl);
    return true;
  }
  return false;
}

// F1 opens the index, Shift+F1 enters help mode and F1 on a highlighted menu item shows that
// item's topic; all three are silent without the help documents. Escape leaves help mode.
bool MainWindow::HelpKey(QWidget* widget, const QKeyEvent& key) {
  if (key.key() == Qt::Key_Escape && helpMode_ && widget->window() == this) {
    LeaveHelpMode();
    return true;
  }
  if (key.key() != Qt::Key_F1) return false;
  auto* menu = qobject_cast<QMenu*>(widget);
  bool ours = widget->window() == this;
  // A popup is a window of its own: it is ours when the menu bar is among its parents.
  for (QWidget* parent = menu; parent != nullptr && !ours; parent = parent->parentWidget())
    ours = parent == menuBar();
  if (!ours) return false;
  if (!help_.Present()) return true;
  if (menu) {
    HelpOnMenuItem(*menu);
  } else if (key.modifiers().testFlag(Qt::ShiftModifier)) {
    if (ProgramRunning()) StopProgram(engine_);
    EnterHelpMode();
  } else {
    help_.Help(kCmdHelpIndex, kCmdHelpIndex);
  }
  return true;
}

// The open menu closes, and the highlighted item's command comes back in help mode, where it
// shows its topic instead of acting.
void MainWindow::HelpOnMenuItem(QMenu& menu) {
  const QAction* active = menu.activeAction();
  const int command = active ? active->data().toInt() : lastMenuItem_;
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (command == 0) {
    Beep(BeepKind::Default);
    return;
  }
  EnterHelpMode();
  QMetaObject::invokeMethod(
      this, [this, command] { OnCommand(command, CommandOrigin::Menu); }, Qt::QueuedConnection);
}

void MainWindow::BringToFront() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void MainWindow::OpenHandedFile(const QString& path) {
  BringToFront();
  // The open dialog's own copy of the machine would be written back over the file's.
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(kHandedFileRetryMilliseconds, this, [this, path] { OpenHandedFile(path); });
    return;
  }
  if (ProgramRunning()) StopProgram(engine_);  // as opening the menu would
  {
    UndoStep step(engine_);  // as Abrir is: Desfazer brings the machine back
    OpenStateFile(engine_, QFile::encodeName(path).constData());
  }
  emit stateChanged();
}

void MainWindow::SetNumberLocale(const QLocale& locale) {
  numberLocale_ = locale;
  ReadSeparators(engine_);
  if (dataWindows_) dataWindows_->RefreshViewers();  // they show the new separators at once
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

// Without event handling the user's input waits, in its order, until the pause ends; the
// window still paints and the socket, the autosave and the signals are still served, so the
// window's thread never sleeps.
void MainWindow::Pause(unsigned milliseconds, bool handleEvents) {
  // Ends early when the application quits: quitting ends every running event loop. The
  // program timer rests meanwhile: it would only fire and return, spinning the processor.
  const bool programTimerWasActive = programTimer_.isActive();
  programTimer_.stop();
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(milliseconds), &loop, &QEventLoop::quit);
  loop.exec(handleEvents ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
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

std::string MainWindow::CurrencySymbol(const std::string& current) {
  const std::string symbol = numberLocale_.currencySymbol().toStdString();
  if (symbol.empty() || symbol.size() > static_cast<size_t>(kCurrencyBytes)) return current;
  return symbol;
}

}  // namespace numora
