// The gold f legends above the keys, the blue g legends below them, and the three bracketed
// section labels BOND, CLEAR and DEPRECIATION.
#pragma once

#include <QWidget>

namespace numora {

class DrawingObjects;

// Control numbers: 4200 + key for f legends, 4300 + key for g legends, 5000..5002 for the
// section labels.
class LegendLabel final : public QWidget {
 public:
  LegendLabel(int control, DrawingObjects& objects, QWidget* parent);

  int Control() const { return control_; }
  // The text as it would be drawn now (worded forms when the symbol face lacks the signs).
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool IsSection() const { return control_ >= 5000; }
  bool IsFLegend() const { return control_ > 4200 && control_ < 4300; }
  void PaintSection(QPainter& painter);
  void PaintLegend(QPainter& painter);
  void PaintRoot(QPainter& painter);
  void PaintExponential(QPainter& painter);
  void PaintDeltaDays(QPainter& painter);
  void PaintAccent(QPainter& painter, bool hat);

  int control_;
  DrawingObjects& objects_;
};

}  // namespace numora
