// The paper tape window beside a calculator window on the offscreen platform: opened from
// Mostrar, following the keys, its buttons, saving, printing to PDF and its remembered state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <memory>

#include "base/language.h"
#include "engine/engine.h"
#include "engine/key_codes.h"
#include "platform/modules.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "tests/support/full_disk.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/print_module.h"
#include "windows/core/tape_file.h"
#include "windows/data_windows.h"
#include "windows/tape_window.h"

namespace numora {
namespace {

// Grabs a window to a PNG when TAPE_SCREENSHOTS names a folder (to look at, not compared).
void Screenshot(QWidget& w, const char* name) {
  // Without the variable the test goes on unchanged; with it the PNG lands in that folder under
  // the given name.
  const QByteArray dir = qgetenv("TAPE_SCREENSHOTS");
  if (dir.isEmpty()) return;
  w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

class TapeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<MainWindow>(engine);
    window->show();
    QApplication::processEvents();
  }

  // Looked up afresh on every call, because a test can close the tape or replace the whole main
  // window in between. Null when the window has no such direct child.
  TapeWindow* Tape() { return window->findChild<TapeWindow*>("TAPE", Qt::FindDirectChildrenOnly); }
  QString Lines() {
    // The tape brings its text up to date some time after a key, so reading at once could return
    // the old lines. The wait runs the event loop for at most two seconds. EXPECT is used because
    // the ASSERT macros return without a value and would not compile here.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Tape()->RefreshPending(); }, 2000));
    return Tape()->findChild<QPlainTextEdit*>("tapeLines")->toPlainText();
  }
  void Click(const char* button) {
    Tape()->findChild<QPushButton*>(button)->click();
    QApplication::processEvents();
  }
  // Hands the codes straight to the window as accelerator commands, so the result does not depend
  // on which window has the keyboard focus.
  void Keys(std::initializer_list<int> codes) {
    for (int code : codes) window->OnCommand(code, CommandOrigin::Accelerator);
  }
  bool Checked() {
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
      // The menus are not really opened in the test, so the signal that opening would send is
      // emitted by hand before the check marks are read.
      emit menu->aboutToShow();
      for (QAction* action : menu->actions())
        if (action->data().toInt() == kCmdTape) return action->isChecked();
    }
    ADD_FAILURE() << "no Fita item";
    return false;
  }
  // Loan of 100,000 over 360 months at 0.5 %: the payment.
  void KeyLoan() {
    // Keys 360 n, 0.5 i, 100000 PV, 0 FV and PMT. With i = 0.005 the payment is 100000 × 0.005 /
    // (1 - 1.005^-360) = 500 / 0.833958 = 599.55, negative because it is paid out.
    Keys({kKey3, kKey6, kKey0, kKeyN, kKey0, kKeyPoint, kKey5, kKeyI, kKey1, kKey0, kKey0, kKey0,
          kKey0, kKey0, kKeyPV, kKey0, kKeyFV, kKeyPMT});
  }

  // Declared before the window, so it is built first and destroyed last; the window works on this
  // engine for its whole life.
  Engine engine;
  std::unique_ptr<MainWindow> window;
};

// The digits of a number share one line with the key that ends them, and a result gets its own
// line after "= ". There is no line end after the last line here; the copied and the saved text do
// have one.
constexpr char kLoanTape[] = "360 n\n0.5 i\n100,000 PV\n0 FV\nPMT\n= -599.55";

TEST_F(TapeWindowTest, FollowsTheKeysOnlyWhileOpen) {
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  ASSERT_NE(Tape(), nullptr);
  EXPECT_EQ(Tape()->windowTitle(), "Fita");
  EXPECT_TRUE(Checked());
  KeyLoan();
  EXPECT_EQ(Lines(), kLoanTape);
  Screenshot(*Tape(), "tape.png");
  Screenshot(*window, "calculator.png");

  window->OnCommand(kCmdTape, CommandOrigin::Menu);  // closes it
  QApplication::processEvents();
  EXPECT_FALSE(Checked());
  // Closing the tape must unhook the recorder from the engine, otherwise the next keys would still
  // be recorded.
  EXPECT_EQ(engine.keyRecorder, nullptr);
  Keys({kKey2, kKeyEnter});  // not recorded

  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  EXPECT_EQ(Lines(), kLoanTape);  // the lines kept while it was closed
  Keys({kKey3, kKeyMultiply});
  // The 2 ENTER keyed while the tape was closed still reached the engine: 2 waits on the stack, so
  // 3 × gives 6.00 although the tape never shows the 2.
  EXPECT_EQ(Lines().toStdString(), std::string(kLoanTape) + "\n3 ×\n= 6.00");
}

// With the calculator at the left edge the tape's first place has no room; the next one is the
// stack viewer's, and an open stack viewer keeps it.
TEST_F(TapeWindowTest, OpensOffAnOpenStackViewer) {
  // The available geometry leaves out panels and docks, so the window goes to the corner of the
  // space windows can really use.
  window->move(window->screen()->availableGeometry().topLeft());
  QApplication::processEvents();
  window->OnCommand(kCmdStackViewer, CommandOrigin::Menu);
  QApplication::processEvents();
  const auto* stack = window->findChild<QDialog*>("STACKDLG");
  ASSERT_NE(stack, nullptr);
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  QApplication::processEvents();
  ASSERT_NE(Tape(), nullptr);
  // Frame geometry takes in the title bar and borders, so an overlap of the frames alone fails
  // too.
  EXPECT_FALSE(Tape()->frameGeometry().intersects(stack->frameGeometry()));
  EXPECT_FALSE(Tape()->frameGeometry().intersects(window->frameGeometry()));
}

TEST_F(TapeWindowTest, CopiesAndClears) {
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  KeyLoan();
  Click("copyButton");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(kLoanTape) + "\n");
  Click("clearButton");
  EXPECT_EQ(Lines(), "");
  Keys({kKey2, kKeyEnter});
  // The first entry after clearing starts the tape, with no empty line before it.
  EXPECT_EQ(Lines(), "2 ENTER");
  // Clearing the tape leaves the text copied earlier on the clipboard.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(kLoanTape) + "\n");
}

TEST_F(TapeWindowTest, SavesUtf8TextAndSaysWhyItCannot) {
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  Keys({kKey3, kKeyEnter, kKey4, kKeyMultiply});
  QTemporaryDir dir;
  const QString path = dir.filePath("fita.txt");
  QString error;
  ASSERT_TRUE(Tape()->SaveTo(path, error)) << error.toStdString();
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("3 ENTER\n4 \xC3\x97\n= 12.00\n"));
  saved.close();

  for (const QString& wrong : {dir.filePath("missing/fita.txt"), path + "/fita.txt", dir.path()}) {
    error.clear();
    EXPECT_FALSE(Tape()->SaveTo(wrong, error)) << wrong.toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("3 ENTER\n4 \xC3\x97\n= 12.00\n"));
  saved.close();

  // A full disk, at the first byte or after a few, keeps the saved tape as it was.
  Keys({kKey5, kKeyAdd});
  for (const size_t room : {size_t{0}, size_t{4}}) {
    error.clear();
    {
      const test::FullDisk full(test::FullAt::Write, room);
      EXPECT_FALSE(Tape()->SaveTo(path, error));
    }
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("3 ENTER\n4 \xC3\x97\n= 12.00\n"));
    saved.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }
}

TEST_F(TapeWindowTest, PrintsEveryLineToPdf) {
  if (std::string(PDFTOTEXT).empty()) GTEST_SKIP() << "pdftotext is not installed (make deps)";
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  KeyLoan();
  QTemporaryDir dir;
  const QString pdf = dir.filePath("fita.pdf");
  const std::unique_ptr<Printer> printer = test::PdfPrinter(pdf);
  ASSERT_TRUE(printer);
  ASSERT_TRUE(Tape()->PrintTo(*printer));
  QProcess tool;
  tool.start(PDFTOTEXT, {"-layout", pdf, "-"});
  ASSERT_TRUE(tool.waitForFinished(10000));
  const QString text = QString::fromUtf8(tool.readAllStandardOutput());
  for (const char* line : {"360 n", "0.5 i", "100,000 PV", "0 FV", "PMT", "= -599.55"})
    EXPECT_TRUE(text.contains(line)) << line << " missing in\n" << text.toStdString();
  // The date in the calculator's order (M.DY here) and the page number at the foot.
  const QString today = QDate::currentDate().toString("MM/dd/yyyy");
  EXPECT_TRUE(text.contains(QRegularExpression(today + " +Página 1 de 1")))
      << today.toStdString() << " missing in\n"
      << text.toStdString();
  // The job is named for the tape, not for the schedule.
  QProcess info;
  info.start(PDFINFO, {pdf});
  ASSERT_TRUE(info.waitForFinished(10000));
  const QString title = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(title.contains(QRegularExpression("Title:\\s+NUMORA Fita\\n")))
      << title.toStdString();
}

// Without the print module Imprimir says why, in a box over the tape, and the tape goes on.
TEST_F(TapeWindowTest, WithoutThePrintModuleImprimirSaysWhyAndTheTapeGoesOn) {
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  Keys({kKey5, kKeyEnter});
  QTemporaryDir empty;
  platform::SetModuleFolders({empty.path()});
  QString title, text;
  test::WithModal([&] { Click("printButton"); },
                  [&](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    ASSERT_NE(box, nullptr);
                    title = box->windowTitle();
                    text = box->text();
                    Screenshot(*box, "print_module_missing.png");
                    box->accept();
                  });
  test::UseTheBuiltPrintModule();
  EXPECT_EQ(title, "Fita");
  EXPECT_TRUE(
      text.startsWith("Não foi possível imprimir: o módulo de impressão não pôde ser carregado.\n\n"
                      "O arquivo numora_print.so não foi encontrado em:\n" +
                      empty.path()))
      << text.toStdString();
  EXPECT_TRUE(Tape()->isEnabled());
  Keys({kKey2, kKeyAdd});
  EXPECT_EQ(Lines(), "5 ENTER\n2 +\n= 7.00");
}

TEST_F(TapeWindowTest, SavesCsvForASpreadsheet) {
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  Keys({kKey1, kKey2, kKey3, kKey4, kKeyPoint, kKey5, kKeyEnter, kKey2, kKeyMultiply});
  QTemporaryDir dir;
  const QString path = dir.filePath("fita.csv");
  EXPECT_EQ(TapeWindow::FormatOf(path), TapeSaveFormat::Csv);
  QString error;
  ASSERT_TRUE(Tape()->SaveTo(path, error, TapeSaveFormat::Csv)) << error.toStdString();
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QStringList rows = QString::fromUtf8(saved.readAll()).split("\r\n");
  ASSERT_EQ(rows.size(), 5);  // the header, three lines, and nothing after the last CRLF
  EXPECT_EQ(rows[0], "Data e hora,Número,Tecla ou resultado,Fita");
  const QRegularExpression stamp(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,)");
  EXPECT_TRUE(stamp.match(rows[1]).hasMatch()) << rows[1].toStdString();
  EXPECT_TRUE(rows[1].endsWith(R"(,1234.5,ENTER,"1,234.5 ENTER")")) << rows[1].toStdString();
  EXPECT_TRUE(rows[2].endsWith(",2,×,2 ×")) << rows[2].toStdString();
  EXPECT_TRUE(rows[3].endsWith(R"(,2469,=,"= 2,469.00")")) << rows[3].toStdString();
}

// Fita Permanente: the lines of one run come back in the next, under the dated line of the
// session they began; Limpar empties the kept tape too; switched off, the tape starts empty.
class KeptTapeTest : public TapeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    TapeWindowTest::SetUp();
    window->KeepTapeIn(folder.path());
  }
  // Closes the calculator and starts it again with the settings it saved.
  void Restart() {
    window->close();
    QApplication::processEvents();
    const CalculatorSettings saved = window->CurrentSettings();
    window = std::make_unique<MainWindow>(engine);
    window->KeepTapeIn(folder.path());
    window->ApplySettings(saved);
    window->show();
    QApplication::processEvents();
  }
  QString KeptFile() {
    QFile file(QDir(folder.path()).filePath(kKeptTapeFileName));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  static bool IsSessionLine(const QString& line) {
    return QRegularExpression(R"(^— \d\d/\d\d/\d{4} \d\d:\d\d —$)").match(line).hasMatch();
  }

  QTemporaryDir folder;
};

TEST_F(KeptTapeTest, LinesComeBackAfterARestartUnderTheirDatedLine) {
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  Keys({kKey2, kKeyEnter, kKey3, kKeyMultiply});
  Restart();
  ASSERT_NE(Tape(), nullptr);  // open again, as it was
  QStringList lines = Lines().split('\n');
  ASSERT_EQ(lines.size(), 4) << Lines().toStdString();
  EXPECT_TRUE(IsSessionLine(lines[0])) << lines[0].toStdString();
  EXPECT_EQ(lines.mid(1), (QStringList{"2 ENTER", "3 ×", "= 6.00"}));
  Screenshot(*Tape(), "kept_tape.png");

  Keys({kKey4, kKeyAdd});  // the new session has its own dated line
  lines = Lines().split('\n');
  ASSERT_EQ(lines.size(), 7) << Lines().toStdString();
  EXPECT_TRUE(IsSessionLine(lines[4])) << lines[4].toStdString();
  EXPECT_EQ(lines.mid(5), (QStringList{"4 +", "= 10.00"}));

  Click("clearButton");  // at once, not at the next save
  EXPECT_EQ(KeptFile(), QString(kTapeFileHeader) + "\n");
  Restart();
  EXPECT_EQ(Lines(), "");
}

TEST_F(KeptTapeTest, SwitchedOffTheTapeStartsEmptyAndTheFileStaysAsItWas) {
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  Keys({kKey2, kKeyEnter});
  window->OnCommand(kCmdKeptTape, CommandOrigin::Menu);
  EXPECT_FALSE(window->CurrentSettings().keptTape);
  Keys({kKey5, kKeyEnter});
  Restart();
  EXPECT_FALSE(window->CurrentSettings().keptTape);
  EXPECT_EQ(Lines(), "");
  EXPECT_FALSE(KeptFile().contains("5 ENTER"));
}

TEST_F(KeptTapeTest, AKeptTapeThatCannotBeWrittenIsSaidAtClose) {
  window->OnCommand(kCmdTape, CommandOrigin::Menu);  // nothing kept yet: the file is missing
  Keys({kKey2, kKeyEnter});
  // The folder gives way to a file of that name: the tape cannot be written there.
  ASSERT_TRUE(QDir(folder.path()).removeRecursively());
  QFile blocker(folder.path());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QString shown;
  test::WithModal([&] { window->close(); },
                  [&](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    ASSERT_NE(box, nullptr);
                    EXPECT_EQ(box->objectName(), "KeptTapeUnsaved");
                    shown = box->text();
                    box->accept();
                  });
  EXPECT_TRUE(shown.startsWith("Não foi possível guardar a fita em ")) << shown.toStdString();
  QFile::remove(folder.path());
}

TEST_F(KeptTapeTest, AnUnreadableKeptTapeIsSaidAndLeftAlone) {
  QFile damaged(QDir(folder.path()).filePath(kKeptTapeFileName));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("not a tape\n");
  damaged.close();
  QString shown;
  test::WithModal([&] { window->OnCommand(kCmdTape, CommandOrigin::Menu); },
                  [&](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    ASSERT_NE(box, nullptr);
                    EXPECT_EQ(box->objectName(), "KeptTapeUnreadable");
                    shown = box->text();
                    box->accept();
                  });
  EXPECT_TRUE(shown.contains(kKeptTapeFileName)) << shown.toStdString();
  Keys({kKey2, kKeyEnter});
  window->close();  // the save point of the tape
  QApplication::processEvents();
  EXPECT_EQ(KeptFile(), "not a tape\n");
}

// Salvar... asks for the file (".txt" added when no suffix is typed); a file that cannot be
// written says why.
TEST_F(TapeWindowTest, SaveButtonAsksForTheFileAndReportsAFailure) {
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  Keys({kKey2, kKeyEnter});
  QTemporaryDir dir;
  auto choose = [&](const QString& name) {
    return [name](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->objectName(), "SaveTape");
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
      static_cast<QDialog*>(dialog)->accept();
    };
  };
  test::WithModal([&] { Click("saveButton"); }, choose(dir.filePath("dia")));
  QFile saved(dir.filePath("dia.txt"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "2 ENTER\n");

  // A folder where a file is: the box names the file and the reason.
  QString shown;
  test::WhenModalShows<QMessageBox>([&shown](QMessageBox& box) {
    shown = box.text();
    box.close();
  });
  test::WithModal([&] { Click("saveButton"); }, choose(dir.filePath("dia.txt/x.txt")));
  EXPECT_TRUE(shown.startsWith("Não foi possível salvar a fita em ")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("x.txt")) << shown.toStdString();
}

// The tape window of an English calculator, made after the language is chosen.
class EnglishTapeWindowTest : public TapeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(UseLanguage(Language::kEnglish, NUMORA_CATALOGUE_DIR), "");
    TapeWindowTest::SetUp();
  }
  void TearDown() override {
    window.reset();
    UseLanguage(Language::kPortuguese, "/nonexistent");  // the source texts again
  }
};

// Its caption, its CSV headings, the Save dialog's title, filters and proposed name, and the
// print job's name.
TEST_F(EnglishTapeWindowTest, ShowsEveryTextInEnglish) {
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  KeyLoan();
  EXPECT_EQ(Tape()->windowTitle(), "Tape");
  EXPECT_EQ(TapeCsv({}), "Date and time,Number,Key or result,Tape\r\n");
  test::WithModal([&] { Click("saveButton"); },
                  [](QWidget* modal) {
                    auto* dialog = qobject_cast<QFileDialog*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    EXPECT_EQ(dialog->windowTitle(), "Save Tape");
                    EXPECT_EQ(dialog->nameFilters(),
                              (QStringList{"Text (*.txt)", "CSV (*.csv)", "All files (*)"}));
                    EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "tape.txt");
                    dialog->reject();
                  });
  if (std::string(PDFINFO).empty()) GTEST_SKIP() << "pdfinfo is not installed (make deps)";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("tape.pdf");
  const std::unique_ptr<Printer> printer = test::PdfPrinter(pdf);
  ASSERT_TRUE(printer);
  ASSERT_TRUE(Tape()->PrintTo(*printer));
  QProcess info;
  info.start(PDFINFO, {pdf});
  ASSERT_TRUE(info.waitForFinished(10000));
  const QString title = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(title.contains(QRegularExpression("Title:\\s+NUMORA Tape\\n")))
      << title.toStdString();
}

// Open when the calculator closes, open at the next start; closed by its own button, closed.
TEST_F(TapeWindowTest, ItsOpenStateIsASetting) {
  int changes = 0;
  QObject::connect(window.get(), &MainWindow::stateChanged, [&] { ++changes; });
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  EXPECT_TRUE(window->CurrentSettings().tapeOpen);
  // Closing the calculator must not count as the user closing the tape, so the setting has to stay
  // true afterwards.
  window->close();
  QApplication::processEvents();
  const CalculatorSettings saved = window->CurrentSettings();
  EXPECT_TRUE(saved.tapeOpen);

  // The new window is built before the assignment destroys the old one, so for a moment both exist
  // on the same engine.
  window = std::make_unique<MainWindow>(engine);
  window->ApplySettings(saved);
  window->show();
  QApplication::processEvents();
  ASSERT_NE(Tape(), nullptr);
  EXPECT_TRUE(Tape()->isVisible());
  // Starts again from zero so that signals sent while the settings were applied do not count. The
  // first connection ended with the old window, so the new one needs its own.
  changes = 0;
  QObject::connect(window.get(), &MainWindow::stateChanged, [&] { ++changes; });
  Click("closeButton");
  EXPECT_FALSE(window->CurrentSettings().tapeOpen);
  EXPECT_EQ(changes, 1);  // the keeper saves it
  EXPECT_EQ(engine.keyRecorder, nullptr);
}

}  // namespace
}  // namespace numora
