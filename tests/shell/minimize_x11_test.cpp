// On a real X server without a window manager a minimize is never carried out: the window
// stays on screen and must keep taking keys. A minimized window the server no longer shows
// (unmapped, as a window manager does when it iconifies) takes none.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "engine/engine.h"
#include "engine/key_codes.h"
#include "shell/main_window.h"

namespace numora {
namespace {

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

TEST(MinimizeOnX11, AWindowThatStaysOnScreenKeepsTakingKeys) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
  Engine engine;
  MainWindow window(engine);
  window.resize(400, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy keys(&window, &MainWindow::keyDispatched);

  for (const auto key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    QTest::keyClick(&window, key);
    QTest::qWait(200);  // nobody carries the minimize out
    ASSERT_TRUE(window.windowHandle()->isExposed());
    keys.clear();
    window.OnCommand(kKey5, CommandOrigin::Accelerator);
    EXPECT_EQ(keys.count(), 1) << "after key " << key;
  }

  // Now carried out, as a window manager does: still minimized, and no longer mapped.
  ASSERT_TRUE(window.isMinimized());
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_unmap_window(Connection(), id);
  xcb_flush(Connection());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowHandle()->isExposed(); }, 2000));
  keys.clear();
  window.OnCommand(kKey6, CommandOrigin::Accelerator);
  EXPECT_EQ(keys.count(), 0);

  xcb_map_window(Connection(), id);
  xcb_flush(Connection());
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowHandle()->isExposed(); }, 2000));
  window.OnCommand(kKey7, CommandOrigin::Accelerator);
  EXPECT_EQ(keys.count(), 1);
}

}  // namespace
}  // namespace numora
