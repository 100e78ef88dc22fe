// The calculator window: the engine's shell and the one command path. Every key of every
// origin (a click on a key, the PC keyboard, a running program) and every menu item ends in
// OnCommand, which sets the key source and hands the key to the dispatcher.
#pragma once

#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

class QActionGroup;
class QKeyEvent;
class QMenu;

#include "engine/shell.h"
#include "platform/sound.h"
#include "resources/codes/codes.h"
#include "shell/calculator_help.h"
#include "shell/settings.h"

namespace numora {

struct Engine;
class CalculatorFace;
class ConverterStarter;
class KeyButton;
class DataWindows;

// Where a command comes from.
enum class CommandOrigin {
  Button,       // a click on a key
  Accelerator,  // the keyboard map
  Menu,         // a menu item
  Replay,       // a key of a running program
};

class MainWindow final : public QMainWindow, public Shell {
  Q_OBJECT

 public:
  explicit MainWindow(Engine& engine, QWidget* parent = nullptr);
  ~MainWindow() override;

  void OnCommand(int command, CommandOrigin origin);
  // Comes to the front, restored when minimized (a second start asked for it).
  void BringToFront();
  // A file a second start handed over (opened from the file manager): comes to the front
  // and opens it as Abrir does, once no modal dialog is open.
  void OpenHandedFile(const QString& path);
  // The locale whose separators the calculator follows; the system's by default.
  void SetNumberLocale(const QLocale& locale);
  // True for the commands of the menu that this window can carry out.
  static bool IsAvailableMenuCommand(int command);

  CalculatorFace& Face() { return *face_; }
  CalculatorHelp& Help() { return help_; }
  // While on, the next click on the face or the next command shows its help topic instead.
  bool InHelpMode() const { return helpMode_; }

  // The settings read at start: faces asked for, options (always on top applied at once).
  void ApplySettings(const CalculatorSettings& settings);
  // The settings as they are now, with the window's rectangle and the faces in use.
  CalculatorSettings CurrentSettings() const;
  // The window's rectangle now is a default the user did not choose: it is not to be saved
  // while the window keeps it.
  void MarkDefaultRect() { defaultRect_ = QRect(pos(), size()); }
  bool RectWorthSaving() const;
  ConverterStarter& Converter() { return *converter_; }
  // The paper tape is kept in this folder from run to run, while Fita Permanente is on.
  void KeepTapeIn(const QString& folder);

  // The key-click option ("KeyClicks" of the settings). It stays off without a sound system.
  bool KeyClicks() const { return keyClicks_; }
  void SetKeyClicks(bool on);
  // False once the sound system was looked for and not found: the option's menu item is gone then.
  bool SoundSystemPresent() const { return soundPresent_; }

  // The engine's shell.
  void Beep(BeepKind kind) override;
  void RequestClose() override;
  void ReplayKey(int code, bool sent) override;
  void Pause(unsigned milliseconds, bool handleEvents) override;
  void FocusMainWindow() override;
  void MessageBox(const char* text, const char* caption, MessageIcon icon) override;
  char IntlChar(IntlKey key, char current) override;
  std::string CurrencySymbol(const std::string& current) override;

 signals:
  // After every key handed to the dispatcher, and after the backspace command.
  void keyDispatched(int code, int source);
  void beeped();
  // A menu command may have changed the machine or the settings.
  void stateChanged();
  // The window is closing: the settings and the state are to be saved.
  void closing();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // A menu command: what it does, and how its item is prepared when its menu opens.
  // Each member is given the item's command, so that one handler serves a family of items.
  // An item that opens a modal dialog runs once its click has returned: a screen reader's
  // action on it, or the menu's own click, is not held up until the dialog closes.
  enum class Opens { Nothing, ModalDialog };
  struct MenuRoute {
    int command;
    void (MainWindow::*run)(int command);
    bool (MainWindow::*enabled)(int command) const = nullptr;  // null: always enabled
    bool (MainWindow::*checked)(int command) const = nullptr;  // null: no check mark
    Opens opens = Opens::Nothing;
  };
  static const MenuRoute* FindRoute(int command);
  void BuildMenu();
  void AddLanguageMenu(QMenu& options);
  void ChooseLanguage(LanguageChoice choice);
  void PrepareMenu(QMenu& menu);

  void OpenCommand(int);
  void SaveAsCommand(int);
  void ExitCommand(int);
  void ExportProgramCommand(int);
  void ImportProgramCommand(int);
  void CopyCommand(int);
  void PasteCommand(int);
  bool CanPaste(int) const;
  void UndoCommand(int);
  void RedoCommand(int);
  bool CanUndo(int) const;
  bool CanRedo(int) const;
  // Whether a command moves through the undo history rather than making a step of it.
  static bool IsHistoryCommand(int command) { return command == kCmdUndo || command == kCmdRedo; }
  void AlwaysOnTopCommand(int);
  bool AlwaysOnTop(int) const { return settings_.alwaysOnTop; }
  void ApplyAlwaysOnTop();
  void ConverterCommand(int);
  bool ConverterPresent(int) const;
  void KeptTapeCommand(int);
  bool KeptTapeOn(int) const;
  void KeyClicksCommand(int);
  bool KeyClicksOn(int) const { return keyClicks_; }
  void HelpCommand(int command);
  void HelpModeCommand(int) { EnterHelpMode(); }
  bool HelpPresent(int) const { return help_.Present(); }
  void AboutCommand(int) { ShowAbout(); }
  void ScheduleCommand(int);
  void DataWindowCommand(int command);
  bool ViewerOpen(int command) const;
  void CheckSoundSystem();
  // A key click when clicks are on; a click that fails turns them off.
  void Click();
  void ShowAbout();

  void PressKey(KeyButton& key, int source);
  void PressKeyboardKey(int code, int source);
  void TypedCharacter();
  bool ProgramRunning() const;
  bool OnScreen() const;
  void Minimize();
  void ScheduleProgram();
  void RunProgramSteps();
  void ApplicationStateChanged(Qt::ApplicationState state);
  void EnterHelpMode();
  void LeaveHelpMode();
  void ShowHelpFor(int context);
  bool HelpClick(QObject* watched);
  bool HelpKey(QWidget* widget, const QKeyEvent& key);
  void TakeOwnKeys(QObject* watched, QKeyEvent* key);
  void HelpOnMenuItem(QMenu& menu);

  Engine& engine_;
  CalculatorFace* face_;
  DataWindows* dataWindows_ = nullptr;
  QTimer programTimer_;
  QLocale numberLocale_;
  CalculatorSettings settings_;
  QActionGroup* languageGroup_ = nullptr;
  ConverterStarter* converter_;
  CalculatorHelp help_;
  int lastMenuItem_ = 0;  // the command of the menu item last highlighted
  bool helpMode_ = false;
  platform::SoundPlayer clickSound_;
  QAction* keyClicksAction_ = nullptr;
  bool keyClicks_ = false;
  bool soundPresent_ = true;
  bool soundChecked_ = false;
  bool inProgram_ = false;
  bool closing_ = false;
  QRect defaultRect_;  // null unless the window started at a default
};

}  // namespace numora
