// The schedule's copy read by another program on a real X server after the dialog closed:
// the data is written on request, by this program, from the snapshot of the copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include "engine/engine.h"
#include "windows/core/schedule_text.h"
#include "windows/schedule_dialog.h"
#include "windows/schedule_export.h"

namespace numora {
namespace {

// Runs another X client as a reader of the clipboard, serving the clipboard meanwhile.
QByteArray ReadFromAnotherProcess(const char* mime) {
  QProcess reader;
  QEventLoop loop;
  QObject::connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  reader.start(CLIPBOARD_CLIENT, {"get", QString::fromLatin1(mime)});
  loop.exec();
  EXPECT_EQ(reader.state(), QProcess::NotRunning);
  EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  return reader.readAllStandardOutput();
}

TEST(ScheduleClipboardX11, AnotherProgramPastesTheScheduleAfterTheDialogClosed) {
  Engine engine;
  engine.machine.finN = 1500;  // a text far beyond 64 kilobytes
  engine.machine.finI = 0.01L;
  engine.machine.finPV = 100000;
  ScheduleTable table;
  ASSERT_TRUE(BuildSchedule(ScheduleParamsFrom(engine.machine, engine.state), table));
  std::string expectedText, expectedCsv;
  {
    ScheduleDialog dialog(engine, table, nullptr);
    dialog.Fill();
    dialog.findChild<QPushButton*>("copy")->click();
    const ScheduleSummary s =
        MakeScheduleSummary(MakeScheduleViewTexts(table, engine.machine, engine.state, 60));
    expectedText = BuildScheduleText(ScheduleTextFormat::Text, s, &table, ',', '.');
    expectedCsv = BuildScheduleText(ScheduleTextFormat::Csv, s, &table, ',', '.');
  }
  engine.machine.finPV = 5;  // changed after the copy: not seen by the paste
  EXPECT_EQ(ReadFromAnotherProcess("text/plain").toStdString(), expectedText);
  EXPECT_EQ(ReadFromAnotherProcess("Csv").toStdString(), expectedCsv);
  EXPECT_EQ(ReadFromAnotherProcess("text/csv").toStdString(), expectedCsv);
  CancelScheduleExport();
  EXPECT_TRUE(ReadFromAnotherProcess("text/plain").isEmpty());
}

}  // namespace
}  // namespace numora
