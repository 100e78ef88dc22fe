// Under X11 the converter's dialog is a transient window of the calculator's window, so the
// window manager keeps it above and with it.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "converter/owner_window.h"

namespace mezura {
namespace {

// The WM_TRANSIENT_FOR property the X server holds for the window, or 0.
quint32 TransientForOf(WId window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), XCB_ATOM_WM_TRANSIENT_FOR,
                       XCB_ATOM_WINDOW, 0, 1);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (reply == nullptr) return 0;
  quint32 owner = 0;
  if (xcb_get_property_value_length(reply) == 4) {
    owner = *static_cast<const quint32*>(xcb_get_property_value(reply));
  }
  std::free(reply);
  return owner;
}

TEST(OwnerWindow, TheDialogIsTransientForTheCalculatorsWindow) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
  QWidget calculator;
  calculator.setWindowTitle("Numora");
  calculator.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&calculator));
  const quint64 id = calculator.winId();

  QDialog dialog;
  const std::unique_ptr<QWindow> owner = MakeTransientFor(dialog, id);
  ASSERT_NE(owner, nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QGuiApplication::sync();
  EXPECT_EQ(TransientForOf(dialog.winId()), id);
}

}  // namespace
}  // namespace mezura
