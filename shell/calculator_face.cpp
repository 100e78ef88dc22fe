#include "shell/calculator_face.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "engine/display.h"
#include "engine/engine.h"
#include "shell/bevel.h"
#include "shell/key_button.h"
#include "shell/legend_label.h"
#include "windows/window_placement.h"

namespace numora {

CalculatorFace::CalculatorFace(Engine& engine, ScreenKind kind, QWidget* parent)
    : QWidget(parent),
      engine_(engine),
      objects_(kind),
      display_(objects_, this),
      pad_(objects_, this) {
  setObjectName("CalculatorFace");
  // Qt no longer clears the background, so paintEvent has to fill the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void CalculatorFace::resizeEvent(QResizeEvent* event) {
  const PadLayout layout = ComputeLayout(event->size().width(), event->size().height());
  objects_.SetLayout(layout);
  display_.setGeometry(DisplayRect(layout));
  pad_.Place(layout);
  AnnounceKeypadArea();
  ShowX(engine_);
  setFocus();  // keys typed after a resize go to the calculator
  update();
}

// New windows keep off the keys and their legends while the screen has room elsewhere.
void CalculatorFace::AnnounceKeypadArea() {
  QRect area;
  for (const KeyButton* key : pad_.Keys()) area |= key->geometry();
  for (const LegendLabel* label : pad_.Labels()) area |= label->geometry();
  window()->setProperty(kKeypadAreaProperty, QRect(mapTo(window(), area.topLeft()), area.size()));
}

// The face shows only between its keys, labels and display: a region of some hundred
// rectangles. Clipped to all of it at once, the raster engine would reserve room for every
// row times every rectangle (over half a megabyte, for a moment); a rectangle at a time,
// each clip is plain and the pixels are the same.
void CalculatorFace::paintEvent(QPaintEvent* event) {
  objects_.Ensure();
  QPainter painter(this);
  for (const QRect& part : event->region()) {
    painter.setClipRect(part);
    painter.fillRect(rect().adjusted(0, 0, 1, 1), objects_.Colours().background);
    PaintFrame(painter);
  }
}

// A raised bevel around the face (on larger windows), then a sunken line inside it.
void CalculatorFace::PaintFrame(QPainter& painter) {
  int b = BevelWidth(width(), height());
  // A bevel width of 3 is drawn and puts the line at offset 6; a width of 2 draws no bevel and
  // puts it at 3.
  if (b > 2) {
    DrawBevel(painter, rect(), b, QColor(192, 192, 192), QColor(128, 128, 128));
    b *= 2;
  } else {
    b += 1;
  }
  const int left = 0, top = 0, right = width(), bottom = height();
  painter.setPen(Qt::black);
  painter.drawPolyline(
      QPolygon({{left + b, bottom - b}, {left + b, top + b}, {right - b - 1, top + b}}));
  painter.setPen(Qt::white);
  painter.drawPolyline(QPolygon(
      {{right - b - 1, top + b}, {right - b - 1, bottom - b - 1}, {left + b, bottom - b - 1}}));
}

}  // namespace numora
