// The calculator's read-out: a sunken light-gray panel with one line of text, an optional
// exponent field at its right end and the six annunciators along its bottom. It is the
// engine's display receiver: it keeps what the engine last sent and paints it.
#pragma once

#include <QWidget>

#include "engine/display_model.h"

namespace numora {

class DrawingObjects;

// The room the text takes inside the panel.
QRect DisplayTextArea(const QRect& panel);
// The cell an annunciator is drawn centred in: sevenths of the text area, the sixth empty.
QRect AnnunciatorCell(uint16_t bit, const QRect& textArea);
// The exponent field as drawn: a blank, the sign, at least three digits and a blank.
QString ExponentFieldText(const DisplayModel& model);
// What a screen reader reads: the text as shown without the sign blank, the exponent field,
// then the annunciators that are on ("12.50 BEGIN").
QString DisplayReading(const DisplayModel& model);
// The largest font, from the digit font down one pixel at a time to 3 pixels, in which the
// exponent field, the text and one space fit the width.
QFont FitDisplayFont(const QFont& digitFont, const QString& text, const QString& exponent,
                     int width);

class DisplayWindow final : public QWidget, public DisplayModel {
  Q_OBJECT

 public:
  DisplayWindow(DrawingObjects& objects, QWidget* parent);

  void RepaintNow() override;

 signals:
  // The reading changed; screen readers were told.
  void readingChanged(const QString& reading);

 protected:
  void Changed() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintPanel(QPainter& painter);
  void PaintText(QPainter& painter, QRect area);
  void PaintAnnunciators(QPainter& painter, const QRect& area);

  DrawingObjects& objects_;
  QString spokenReading_;
};

}  // namespace numora
