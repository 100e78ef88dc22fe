// The client area of the calculator window: the gray face with its bevelled frame, holding
// the display and the key pad, laid out anew at every size.
#pragma once

#include <QWidget>

#include "shell/display_window.h"
#include "shell/drawing_objects.h"
#include "shell/key_pad.h"

namespace numora {

struct Engine;

class CalculatorFace final : public QWidget {
 public:
  CalculatorFace(Engine& engine, ScreenKind kind, QWidget* parent);

  DisplayWindow& Display() { return display_; }
  KeyPad& Pad() { return pad_; }
  DrawingObjects& Objects() { return objects_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintFrame(QPainter& painter);
  void AnnounceKeypadArea();

  Engine& engine_;
  DrawingObjects objects_;
  DisplayWindow display_;
  KeyPad pad_;
};

}  // namespace numora
