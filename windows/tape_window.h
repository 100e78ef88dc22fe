// The paper tape window "Fita": a modeless window beside the calculator with the lines of the
// tape, newest at the bottom, and the buttons Limpar, Copiar, Imprimir and Salvar... It shows
// what the tape (core) wrote; it never changes the machine state and hands the keyboard back
// to the calculator when it opens.
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <cstdint>

class QPlainTextEdit;

namespace numora {

class Printer;
class Tape;

// The forms Salvar... writes: the lines as text, or CSV for a spreadsheet.
enum class TapeSaveFormat { Text, Csv };

class TapeWindow final : public QDialog {
  Q_OBJECT

 public:
  TapeWindow(Tape& tape, QWidget& mainWindow);

  // Opens beside the main window, off the open windows, with the lines written so far.
  void Open();
  // Shows the new lines a moment later: the keys of that moment make one refresh, so that
  // keys typed or replayed quickly never wait for the window to lay out and paint.
  void RequestRefresh();
  bool RefreshPending() const { return refreshTimer_.isActive(); }
  void Refresh();

  // The buttons' work, without their dialogs.
  void ClearTape();
  void CopyTape();
  // Writes the tape as UTF-8 text or as CSV, replacing the file only once the whole text is
  // written. On failure returns false and says why in error.
  bool SaveTo(const QString& path, QString& error, TapeSaveFormat format = TapeSaveFormat::Text);
  // The form a file name asks for: CSV for a name ending in .csv.
  static TapeSaveFormat FormatOf(const QString& path);
  // Prints the tape on a printer that is set up, the date and the page number at the foot of
  // every page; false when the job failed or was cancelled.
  bool PrintTo(Printer& printer);

 signals:
  // Limpar emptied the tape.
  void cleared();

 public:
  void accept() override;
  void reject() override;

 private:
  void AskAndSave();
  void AskAndPrint();
  void Failed(const QString& text);
  void GiveFocusBack();

  Tape& tape_;
  QWidget& mainWindow_;
  QPlainTextEdit* lines_ = nullptr;
  uint64_t shown_ = 0;  // the tape's count of written lines when the window last showed them
  QTimer refreshTimer_;
};

}  // namespace numora
