// Keys typed at the calculator window, as the keyboard sends them: how many keys a second the
// window takes (goal: at least 1,000, so that a backlog of typed or scripted keys drains
// rather than grows), and the time from one key event to the display painted with its new
// text. Each key shows its pressed face by a timer, so neither measure waits for it. Runs on
// the offscreen platform unless another is set; built with the windows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "engine/engine.h"
#include "shell/calculator_face.h"
#include "shell/display_window.h"
#include "shell/main_window.h"

namespace numora::bench {
namespace {

// Counts the paints of one widget.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// A key as the keyboard gives it to the focused window.
void Type(QWidget& target, Qt::Key key, const char* text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
  QApplication::sendEvent(&target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString::fromLatin1(text));
  QApplication::sendEvent(&target, &release);
}

struct Window {
  Window() : window(engine) {
    window.show();
    QApplication::processEvents();
  }
  Engine engine;
  MainWindow window;
};

// 7 ENTER: a digit and the key that lifts it, with the events of each key handled (the
// display and the key faces painted) before the next.
void BM_TypedKeysAtTheWindow(benchmark::State& state) {
  Window w;
  QWidget& face = w.window.Face();
  for (auto _ : state) {
    Type(face, Qt::Key_7, "7");
    QApplication::processEvents();
    Type(face, Qt::Key_Return, "\r");
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TypedKeysAtTheWindow)->Unit(benchmark::kMicrosecond);

// One digit key, from its event to the end of the display's paint that shows it.
void BM_KeyEventToRepaintedDisplay(benchmark::State& state) {
  Window w;
  QWidget& face = w.window.Face();
  PaintCounter display(&w.window.Face().Display());
  for (auto _ : state) {
    const int before = display.paints;
    Type(face, Qt::Key_3, "3");
    while (display.paints == before) QApplication::processEvents();
    state.PauseTiming();
    Type(face, Qt::Key_C, "c");  // CLx: the next digit starts a new number
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyEventToRepaintedDisplay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numora::bench

int main(int argc, char** argv) {
  // QT_QPA_PLATFORM=xcb under xvfb-run measures a real X window.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
