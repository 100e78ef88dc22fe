// The gold f legends above the keys, the blue g legends below them, and the three bracketed
// section labels BOND, CLEAR and DEPRECIATION.
#pragma once

#include <QFont>
#include <QLine>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "resources/codes/text_numbers.h"

namespace numora {

class DrawingObjects;

// The square-root legend laid out in a label of this size: the sign, " x " after it, and the
// sign's bar, which starts where the sign's stroke ends at its top and runs on over the x.
struct RootLegend {
  QPoint signAt, radicandAt;  // text baselines
  QRect signInk;              // where the sign's stroke lies
  QLine bar, barEnd;          // the bar and its short downward end
};
RootLegend LayOutRootLegend(const QFont& signFont, const QString& sign, const QFont& radicandFont,
                            int width, int height);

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
  bool IsSection() const { return control_ >= kTextBondSection; }
  bool IsFLegend() const { return control_ > kTextFLegendBase && control_ < kTextGLegendBase; }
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
