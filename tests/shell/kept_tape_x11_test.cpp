// The kept tape on a real X server: the lines of one run of the calculator come back in the
// next, under the dated line of the session they began.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "engine/engine.h"
#include "engine/key_codes.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "windows/data_windows.h"
#include "windows/tape_window.h"

namespace numora {
namespace {

// Runs two calculators one after the other on the same tape folder and compares what their tape
// windows show. StartCalculator names the folder and applies the settings before the window is
// shown; TapeText then waits for the tape to settle and reads it. Only the folder and the settings
// pass from the first run to the second.
std::unique_ptr<MainWindow> StartCalculator(Engine& engine, const QString& folder,
                                            const CalculatorSettings& settings) {
  auto window = std::make_unique<MainWindow>(engine);
  window->KeepTapeIn(folder);
  window->ApplySettings(settings);
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  return window;
}

QString TapeText(MainWindow& window) {
  TapeWindow* tape = nullptr;
  // The tape window may appear a little after the main one, so it is awaited; without it the text
  // "(no tape)" makes the line count fail.
  if (!QTest::qWaitFor([&] { return (tape = window.findChild<TapeWindow*>("TAPE")) != nullptr; },
                       2000))
    return "(no tape)";
  // The lines are drawn with a delay, so the text is read only when no refresh is pending.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !tape->RefreshPending(); }, 2000));
  return tape->findChild<QPlainTextEdit*>("tapeLines")->toPlainText();
}

TEST(X11KeptTape, TheEarlierSessionsLinesComeBackUnderItsDatedLine) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  CalculatorSettings settings;
  settings.tapeOpen = true;
  Engine engine;
  auto window = StartCalculator(engine, folder.path(), settings);
  // 2 ENTER 3 × gives three lines, the last "= 6.00"; with the dated line that makes 4.
  for (int code : {kKey2, kKeyEnter, kKey3, kKeyMultiply})
    window->OnCommand(code, CommandOrigin::Accelerator);
  const QRegularExpression dated(R"(^— \d\d/\d\d/\d{4} \d\d:\d\d —$)");
  QStringList lines = TapeText(*window).split('\n');
  ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();  // a dated line begins the run
  EXPECT_TRUE(dated.match(lines[0]).hasMatch()) << lines[0].toStdString();
  window->close();
  QApplication::processEvents();
  // Settings are taken after the close but before the window is destroyed.
  settings = window->CurrentSettings();
  window.reset();

  // A new engine knows nothing of the first run, so the old lines can come only from the folder.
  Engine next;
  window = StartCalculator(next, folder.path(), settings);
  lines = TapeText(*window).split('\n');
  // Still 4: without a key pressed, the second run adds no dated line of its own.
  ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
  EXPECT_TRUE(dated.match(lines[0]).hasMatch()) << lines[0].toStdString();
  EXPECT_EQ(lines.mid(1), (QStringList{"2 ENTER", "3 ×", "= 6.00"}));
  window->close();
}

}  // namespace
}  // namespace numora
