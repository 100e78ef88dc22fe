// The calculator window: the engine's shell and the one command path. Every key of every
// origin (a click on a key, the PC keyboard, a running program) and every menu item ends in
// OnCommand, which sets the key source and hands the key to the dispatcher.
#pragma once

#include <QLocale>
#include <QMainWindow>
#include <QTimer>

class QKeyEvent;
class QMenu;

#include "engine/shell.h"
#include "platform/sound.h"
#include "shell/calculator_help.h"

namespace numora {

struct Engine;
class CalculatorFace;
class KeyButton;
class DataWindows;

// Where a command comes from.
enum class CommandOrigin {
  Button,       // a click on a key
  Accelerator,  // the keyboard map
  Menu,         // a menu item
  Replay,       // a key of a running program
};

// Menu commands the window carries out.
inline constexpr int kCmdExit = 1003;
inline constexpr int kCmdSchedule = 7001;
inline constexpr int kCmdKeyClicks = 4002;
inline constexpr int kCmdAbout = 6004;

class MainWindow final : public QMainWindow, public Shell {
  Q_OBJECT

 public:
  explicit MainWindow(Engine& engine, QWidget* parent = nullptr);
  ~MainWindow() override;

  void OnCommand(int command, CommandOrigin origin);
  // Comes to the front, restored when minimized (a second start asked for it).
  void BringToFront();
  // The locale whose separators the calculator follows; the system's by default.
  void SetNumberLocale(const QLocale& locale);
  // True for the commands of the menu that this window can carry out.
  static bool IsAvailableMenuCommand(int command);

  CalculatorFace& Face() { return *face_; }
  CalculatorHelp& Help() { return help_; }
  // While on, the next click on the face or the next command shows its help topic instead.
  bool InHelpMode() const { return helpMode_; }

  // The key-click option ("KeyClicks" of the settings). It stays off without a sound system.
  bool KeyClicks() const { return keyClicks_; }
  void SetKeyClicks(bool on);
  // False once the start found no sound device: the option's menu item is gone then.
  bool SoundSystemPresent() const { return soundPresent_; }

  // The engine's shell.
  void Beep(BeepKind kind) override;
  void RequestClose() override;
  void ReplayKey(int code, bool sent) override;
  void Pause(unsigned milliseconds, bool handleEvents) override;
  void FocusMainWindow() override;
  void MessageBox(const char* text, const char* caption, MessageIcon icon) override;
  char IntlChar(IntlKey key, char current) override;

 signals:
  // After every key handed to the dispatcher, and after the backspace command.
  void keyDispatched(int code, int source);
  void beeped();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenu();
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
  void HelpOnMenuItem(QMenu& menu);

  Engine& engine_;
  CalculatorFace* face_;
  DataWindows* dataWindows_ = nullptr;
  QTimer programTimer_;
  QLocale numberLocale_;
  CalculatorHelp help_;
  int lastMenuItem_ = 0;  // the command of the menu item last highlighted
  bool helpMode_ = false;
  platform::SoundPlayer clickSound_;
  QAction* keyClicksAction_ = nullptr;
  bool keyClicks_ = false;
  bool soundPresent_ = true;
  bool inProgram_ = false;
  bool closing_ = false;
};

}  // namespace numora
