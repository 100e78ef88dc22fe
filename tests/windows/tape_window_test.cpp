// The paper tape window beside a calculator window on the offscreen platform: opened from
// Mostrar, following the keys, its buttons, saving, printing to PDF and its remembered state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/engine.h"
#include "engine/key_codes.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "tests/support/modal_dialogs.h"
#include "windows/data_windows.h"
#include "windows/tape_window.h"

namespace numora {
namespace {

// Grabs a window to a PNG when TAPE_SCREENSHOTS names a folder (to look at, not compared).
void Screenshot(QWidget& w, const char* name) {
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

  TapeWindow* Tape() { return window->findChild<TapeWindow*>("TAPE", Qt::FindDirectChildrenOnly); }
  QString Lines() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Tape()->RefreshPending(); }, 2000));
    return Tape()->findChild<QPlainTextEdit*>("tapeLines")->toPlainText();
  }
  void Click(const char* button) {
    Tape()->findChild<QPushButton*>(button)->click();
    QApplication::processEvents();
  }
  void Keys(std::initializer_list<int> codes) {
    for (int code : codes) window->OnCommand(code, CommandOrigin::Accelerator);
  }
  bool Checked() {
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
      emit menu->aboutToShow();
      for (QAction* action : menu->actions())
        if (action->data().toInt() == kCmdTape) return action->isChecked();
    }
    ADD_FAILURE() << "no Fita item";
    return false;
  }
  // Loan of 100,000 over 360 months at 0.5 %: the payment.
  void KeyLoan() {
    Keys({kKey3, kKey6, kKey0, kKeyN, kKey0, kKeyPoint, kKey5, kKeyI, kKey1, kKey0, kKey0, kKey0,
          kKey0, kKey0, kKeyPV, kKey0, kKeyFV, kKeyPMT});
  }

  Engine engine;
  std::unique_ptr<MainWindow> window;
};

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
  EXPECT_EQ(engine.keyRecorder, nullptr);
  Keys({kKey2, kKeyEnter});  // not recorded

  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  EXPECT_EQ(Lines(), kLoanTape);  // the lines kept while it was closed
  Keys({kKey3, kKeyMultiply});
  EXPECT_EQ(Lines().toStdString(), std::string(kLoanTape) + "\n3 ×\n= 6.00");
}

// With the calculator at the left edge the tape's first place has no room; the next one is the
// stack viewer's, and an open stack viewer keeps it.
TEST_F(TapeWindowTest, OpensOffAnOpenStackViewer) {
  window->move(window->screen()->availableGeometry().topLeft());
  QApplication::processEvents();
  window->OnCommand(kCmdStackViewer, CommandOrigin::Menu);
  QApplication::processEvents();
  const auto* stack = window->findChild<QDialog*>("STACKDLG");
  ASSERT_NE(stack, nullptr);
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  QApplication::processEvents();
  ASSERT_NE(Tape(), nullptr);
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
  EXPECT_EQ(Lines(), "2 ENTER");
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
}

TEST_F(TapeWindowTest, PrintsEveryLineToPdf) {
  if (std::string(PDFTOTEXT).empty()) GTEST_SKIP() << "pdftotext is not installed (make deps)";
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  KeyLoan();
  QTemporaryDir dir;
  const QString pdf = dir.filePath("fita.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  ASSERT_TRUE(Tape()->PrintTo(printer));
  QProcess tool;
  tool.start(PDFTOTEXT, {"-layout", pdf, "-"});
  ASSERT_TRUE(tool.waitForFinished(10000));
  const QString text = QString::fromUtf8(tool.readAllStandardOutput());
  for (const char* line : {"360 n", "0.5 i", "100,000 PV", "0 FV", "PMT", "= -599.55"})
    EXPECT_TRUE(text.contains(line)) << line << " missing in\n" << text.toStdString();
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

// Open when the calculator closes, open at the next start; closed by its own button, closed.
TEST_F(TapeWindowTest, ItsOpenStateIsASetting) {
  int changes = 0;
  QObject::connect(window.get(), &MainWindow::stateChanged, [&] { ++changes; });
  window->OnCommand(kCmdTape, CommandOrigin::Menu);
  EXPECT_TRUE(window->CurrentSettings().tapeOpen);
  window->close();
  QApplication::processEvents();
  const CalculatorSettings saved = window->CurrentSettings();
  EXPECT_TRUE(saved.tapeOpen);

  window = std::make_unique<MainWindow>(engine);
  window->ApplySettings(saved);
  window->show();
  QApplication::processEvents();
  ASSERT_NE(Tape(), nullptr);
  EXPECT_TRUE(Tape()->isVisible());
  changes = 0;
  QObject::connect(window.get(), &MainWindow::stateChanged, [&] { ++changes; });
  Click("closeButton");
  EXPECT_FALSE(window->CurrentSettings().tapeOpen);
  EXPECT_EQ(changes, 1);  // the keeper saves it
  EXPECT_EQ(engine.keyRecorder, nullptr);
}

}  // namespace
}  // namespace numora
