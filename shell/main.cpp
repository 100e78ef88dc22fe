// The calculator program: the headless mode when asked for, the window otherwise.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <clocale>
#include <iostream>

#include "engine/dispatcher.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/key_codes.h"
#include "shell/headless.h"

namespace {

// The display as a plain label until the key pad window exists.
class PlainDisplay final : public QLabel, public numora::DisplayModel {
 public:
  PlainDisplay() {
    setObjectName("CalcDisp");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = this->font();
    font.setPointSize(20);
    setFont(font);
  }

 protected:
  void Changed() override {
    QString text = QString::fromUtf8(Text());
    if (ExponentVisible()) {
      char exponent[16];
      ExponentText(exponent, sizeof exponent);
      text += "  " + QString::fromLatin1(exponent);
    }
    setText(text);
  }
};

class PlainWindow final : public QWidget, public numora::Shell {
 public:
  explicit PlainWindow(numora::Engine& engine) : engine_(engine) {
    setWindowTitle("Numora");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&display_);
    engine_.AttachShell(this);
    engine_.AttachDisplay(&display_);
    numora::ShowX(engine_);
    resize(400, 120);
  }

  void Beep(numora::BeepKind) override { QApplication::beep(); }
  void RequestClose() override { close(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int code = KeyCodeFor(event);
    if (code == numora::kCmdBackspace) {
      numora::BackspaceKey(engine_);
    } else if (code != 0) {
      engine_.s.keySource = numora::kSourceKeyboard;
      numora::DispatchKey(engine_, code);
    } else {
      QWidget::keyPressEvent(event);
    }
  }

 private:
  static int KeyCodeFor(QKeyEvent* event) {
    const QString text = event->text();
    if (event->key() == Qt::Key_Backspace) return numora::kCmdBackspace;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return numora::kKeyEnter;
    if (text.size() != 1) return 0;
    const QChar c = text[0];
    if (c.isDigit()) return numora::DigitKey(c.digitValue());
    switch (c.toLatin1()) {
      case '+':
        return numora::kKeyAdd;
      case '-':
        return numora::kKeySubtract;
      case '*':
        return numora::kKeyMultiply;
      case '/':
        return numora::kKeyDivide;
      case '.':
        return numora::kKeyPoint;
      case 'f':
        return numora::kKeyF;
      case 'g':
        return numora::kKeyG;
      default:
        return 0;
    }
  }

  numora::Engine& engine_;
  PlainDisplay display_;
};

}  // namespace

int main(int argc, char** argv) {
  if (numora::WantsHeadless(argc, argv)) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return numora::RunHeadless(args, std::cin, std::cout, std::cerr);
  }
  QApplication app(argc, argv);
  // The engine writes and reads numbers in the C conventions; Qt set the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  numora::Engine engine;
  PlainWindow window(engine);
  window.show();
  return app.exec();
}
