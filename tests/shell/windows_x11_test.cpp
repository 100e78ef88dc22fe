// The calculator's windows on a real X server (the tests run with and without a window
// manager): what stays the same native window, and what lies above what.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <memory>

#include "engine/engine.h"
#include "platform/single_instance.h"
#include "shell/converter_start.h"
#include "shell/main_window.h"
#include "shell/start_up.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/xdotool.h"

namespace numora {
namespace {

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The root's children from the bottom of the stack to its top.
std::vector<xcb_window_t> StackingOrder() {
  xcb_connection_t* c = Connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
      xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &free);
  if (!tree) return {};
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  return {children, children + xcb_query_tree_children_length(tree.get())};
}

// The window, or the frame a window manager put it in: the root's child that holds it.
xcb_window_t TopLevelOf(xcb_window_t window) {
  xcb_connection_t* c = Connection();
  for (;;) {
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &free);
    if (!tree || tree->parent == tree->root || tree->parent == XCB_NONE) return window;
    window = tree->parent;
  }
}

int StackPlace(xcb_window_t window) {
  window = TopLevelOf(window);
  const auto order = StackingOrder();
  for (size_t k = 0; k < order.size(); ++k)
    if (order[k] == window) return static_cast<int>(k);
  return -1;
}

// The one visible window of that name (the calculator's group leader has it too).
xcb_window_t FindWindow(const QString& name) {
  QProcess xdotool;
  xdotool.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^" + name + "$"});
  if (!xdotool.waitForFinished(10000)) return 0;
  const QStringList ids =
      QString::fromLatin1(xdotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  return ids.size() == 1 ? ids.front().toUInt() : 0;
}

void Keys(const QStringList& keys) {
  for (const QString& key : keys) {
    test::Xdotool({"key", key});
    QTest::qWait(300);
  }
}

// The real program, driven by X key events: Always on top keeps the calculator's own window,
// and the tape stays above it.
TEST(WindowsOnX11, AlwaysOnTopKeepsTheWindowAndTheTapeStaysAbove) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
  QTemporaryDir config, runtime;
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcess calculator;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", config.path());
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  calculator.setProcessEnvironment(environment);
  calculator.start(NUMORA_EXECUTABLE, QStringList());
  ASSERT_TRUE(calculator.waitForStarted());
  const xcb_window_t main = FindWindow("Numora");
  ASSERT_NE(main, 0u);
  test::Xdotool({"windowfocus", "--sync", QString::number(main)});
  Keys({"alt+m", "f"});
  const xcb_window_t tape = FindWindow("Fita");
  ASSERT_NE(tape, 0u);
  test::Xdotool({"windowfocus", "--sync", QString::number(main)});
  Keys({"alt+o", "s"});
  EXPECT_EQ(FindWindow("Numora"), main);
  EXPECT_GT(StackPlace(tape), StackPlace(main));
  calculator.terminate();
  EXPECT_TRUE(calculator.waitForFinished(10000));
}

// Without a window manager nobody hands the keyboard back when a dialog closes: the window
// that opened it takes it again.
TEST(WindowsOnX11, TheKeyboardComesBackToTheWindowThatOpenedADialog) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
  Engine engine;
  MainWindow window(engine);
  window.resize(400, 300);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (const bool fileDialog : {false, true}) {
    test::WithModal(
        [&] {
          if (fileDialog) {
            QFileDialog dialog(&window);
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.exec();
          } else {
            window.OnCommand(kCmdAbout, CommandOrigin::Accelerator);
          }
        },
        [](QWidget* modal) {
          QTest::qWait(200);  // on the screen, with the keyboard
          modal->close();
        });
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 2000))
        << (fileDialog ? "file dialog" : "about box");
  }
}

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

Geometry GeometryOf(xcb_window_t window) {
  QProcess xdotool;
  xdotool.start("xdotool", {"getwindowgeometry", "--shell", QString::number(window)});
  xdotool.waitForFinished(5000);
  Geometry g;
  for (const QString& line : QString::fromLatin1(xdotool.readAllStandardOutput()).split('\n')) {
    const int value = line.section('=', 1).toInt();
    if (line.startsWith("X=")) g.x = value;
    if (line.startsWith("Y=")) g.y = value;
    if (line.startsWith("WIDTH=")) g.width = value;
    if (line.startsWith("HEIGHT=")) g.height = value;
  }
  return g;
}

// The converter's filter dialog opens over the converter, not at the screen's corner.
TEST(WindowsOnX11, TheConvertersFilterOpensOverTheConverter) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
  QTemporaryDir runtime;
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  Engine engine;
  MainWindow window(engine);
  window.resize(400, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  platform::SingleInstance instance;
  ASSERT_EQ(instance.ClaimOrActivate(), platform::SingleInstance::Claim::Serving);
  ServeCalculator(instance, window);
  window.Converter().Start(MEZURA_EXECUTABLE);
  // However the test ends, no converter outlives it holding the run's output open.
  struct StopConverter {
    ConverterStarter& converter;
    ~StopConverter() {
      if (converter.Running()) ::kill(static_cast<pid_t>(converter.ProcessId()), SIGKILL);
    }
  } stopConverter{window.Converter()};
  ASSERT_TRUE(QTest::qWaitFor([&] { return instance.ConverterAttached(); }, 10000));
  const xcb_window_t converter = FindWindow("Mezura");
  ASSERT_NE(converter, 0u);
  test::Xdotool({"windowfocus", "--sync", QString::number(converter)});
  test::Xdotool({"key", "alt+f"});
  const xcb_window_t filter = FindWindow("Filtro...");
  ASSERT_NE(filter, 0u);
  QTest::qWait(300);
  const Geometry c = GeometryOf(converter), f = GeometryOf(filter);
  EXPECT_TRUE(f.x > c.x && f.y > c.y && f.x < c.x + c.width && f.y < c.y + c.height)
      << "filter at " << f.x << "," << f.y << ", converter at " << c.x << "," << c.y;
  test::Xdotool({"key", "Escape"});
  QTest::qWait(300);
  test::Xdotool({"key", "Escape"});
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Converter().Running(); }, 10000));
  qputenv("XDG_RUNTIME_DIR", saved);
}

}  // namespace
}  // namespace numora
