// The clipboard between real X clients: X copied by the calculator is read by another
// program, another program's text is pasted (or greyed when it is no number), and the
// converter's copy stays on the clipboard after the converter has ended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "engine/engine.h"
#include "platform/single_instance.h"
#include "shell/converter_start.h"
#include "shell/main_window.h"
#include "shell/start_up.h"
#include "tests/support/xdotool.h"

namespace numora {
namespace {

QString ClipboardOfAnotherClient() {
  QProcess client;
  client.start(CLIPBOARD_CLIENT, {"get"});
  // The calculator answers the client's request for the text meanwhile.
  if (!QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 10000))
    return "(no answer)";
  return QString::fromUtf8(client.readAllStandardOutput());
}

// Another client that owns the clipboard with this text while it lives.
class OtherOwner {
 public:
  explicit OtherOwner(const QString& text) {
    process_.start(CLIPBOARD_CLIENT, {"set", text});
    // Ready once this program has heard of the new owner.
    ready_ = process_.waitForReadyRead(10000) &&
             QTest::qWaitFor([&] { return QApplication::clipboard()->text() == text; }, 10000);
  }
  ~OtherOwner() {
    process_.terminate();
    process_.waitForFinished();
  }
  bool Ready() const { return ready_; }

 private:
  QProcess process_;
  bool ready_ = false;
};

class X11Clipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QAction* PasteItem() {
    for (QAction* popup : window.menuBar()->actions())
      for (QAction* item : popup->menu()->actions())
        if (item->data().toInt() == kCmdPaste) {
          emit popup->menu()->aboutToShow();
          return item;
        }
    return nullptr;
  }

  Engine engine;
  MainWindow window{engine};
};

TEST_F(X11Clipboard, CopiedXIsReadByAnotherClient) {
  engine.machine.x = 1E100L;
  window.OnCommand(kCmdCopy, CommandOrigin::Accelerator);
  EXPECT_EQ(ClipboardOfAnotherClient(), "1E+100");
}

TEST_F(X11Clipboard, AnotherClientsTextIsPastedOrGreyed) {
  {
    OtherOwner owner("12abc");
    ASSERT_TRUE(owner.Ready());
    EXPECT_FALSE(QApplication::clipboard()->ownsClipboard());
    ASSERT_NE(PasteItem(), nullptr);
    EXPECT_FALSE(PasteItem()->isEnabled());
  }
  OtherOwner owner("1,234.5");
  ASSERT_TRUE(owner.Ready());
  ASSERT_TRUE(PasteItem()->isEnabled());
  PasteItem()->trigger();
  EXPECT_EQ(engine.machine.x, 1234.5L);
}

// The converter is the real program, driven by X key events as a user would drive it.
TEST_F(X11Clipboard, TheConvertersCopyOutlivesTheConverter) {
  QTemporaryDir runtime;
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  platform::SingleInstance instance;
  ASSERT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
  ServeCalculator(instance, window);
  QApplication::clipboard()->clear();

  window.Converter().Start(MEZURA_EXECUTABLE);
  ASSERT_TRUE(QTest::qWaitFor([&] { return instance.ConverterAttached(); }, 10000));
  QProcess xdotool;
  xdotool.start("xdotool", {"search", "--sync", "--name", "^Mezura$", "windowfocus", "--sync",
                            "type", "--delay", "20", "Milha (mi)\tMetro (m)\t"});
  ASSERT_TRUE(xdotool.waitForFinished(20000));
  // The result as the converter shows it, with the separators of the C.UTF-8 locale.
  const QString result = "1,609.34";
  test::Xdotool({"key", "alt+c"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::clipboard()->text() == result; }, 10000));
  EXPECT_FALSE(QApplication::clipboard()->ownsClipboard());  // the converter owns it
  test::Xdotool({"key", "Escape"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Converter().Running(); }, 10000));
  qputenv("XDG_RUNTIME_DIR", saved);

  EXPECT_TRUE(QApplication::clipboard()->ownsClipboard());  // handed over
  EXPECT_EQ(ClipboardOfAnotherClient(), result);
  EXPECT_TRUE(PasteItem()->isEnabled());
  PasteItem()->trigger();
  EXPECT_EQ(engine.machine.x, 1609.34L);
}

}  // namespace
}  // namespace numora
