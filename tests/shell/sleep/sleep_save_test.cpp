// Before the machine sleeps, logind says so on the system bus: the calculator saves what
// changed. A private bus daemon stands in for the system bus, and this test owns logind's
// name on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

#include "engine/engine.h"
#include "engine/key_codes.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/state_keeper.h"

namespace numora {
namespace {

QString busAddress;

void SendPrepareForSleep(bool starting) {
  QDBusConnection login1 = QDBusConnection::connectToBus(busAddress, "login1");
  ASSERT_TRUE(login1.isConnected());
  ASSERT_TRUE(login1.registerService("org.freedesktop.login1"));
  QDBusMessage signal = QDBusMessage::createSignal(
      "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep");
  signal << starting;
  ASSERT_TRUE(login1.send(signal));
}

TEST(Sleep, WhatChangedIsSavedBeforeTheMachineSleeps) {
  ASSERT_TRUE(QDBusConnection::systemBus().isConnected());
  QTemporaryDir dir;
  const QString folder = dir.path() + '/';
  Engine engine;
  MainWindow window(engine);
  StateKeeper keeper(window, engine, folder, 600000);  // no autosave during the test
  keeper.WatchSleep();
  window.show();

  SendPrepareForSleep(true);  // nothing changed: nothing to save
  QTest::qWait(300);
  EXPECT_FALSE(QFile::exists(folder + kAutomaticStateFileName));

  window.OnCommand(kKey7, CommandOrigin::Replay);
  SendPrepareForSleep(false);  // waking up saves nothing
  QTest::qWait(300);
  EXPECT_FALSE(QFile::exists(folder + kAutomaticStateFileName));

  SendPrepareForSleep(true);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return QFile::exists(folder + kAutomaticStateFileName); }, 5000));
  EXPECT_TRUE(QFile::exists(folder + kSettingsFileName));
  EXPECT_FALSE(keeper.Changed());
}

}  // namespace
}  // namespace numora

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // the list needs no bus
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QProcess daemon;
  daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
  if (!daemon.waitForStarted() || !daemon.waitForReadyRead(10000)) {
    std::fprintf(stderr, "no private bus daemon could be started\n");
    return 1;
  }
  numora::busAddress = QString::fromUtf8(daemon.readLine().trimmed());
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", numora::busAddress.toUtf8());
  int result = 0;
  {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    result = RUN_ALL_TESTS();
  }
  daemon.terminate();
  daemon.waitForFinished();
  return result;
}
