/*
 * Paints the legends and section labels around the keys. paintEvent makes sure that the shared
 * colours and fonts exist, clears the label and hands over to PaintSection or PaintLegend.
 * PaintLegend sends the legends that need two fonts or a drawn line to their own painters and
 * draws the others as one centred line from ShownText. Whether signs or worded texts appear
 * depends on legendSigns in the shared fonts, which ShownText and PaintLegend both consult.
 */
#include "shell/legend_label.h"

#include <algorithm>

#include <QPainter>

#include "base/language.h"
#include "engine/texts.h"
#include "resources/key_pad_tables.h"
#include "shell/drawing_objects.h"
#include "shell/tool_tips.h"

namespace numora {
namespace {

// Control numbers of the legends that get a text or a painter of their own; they are constexpr so
// that they can serve as case labels.
constexpr int kStatLegend = FLegendText(kKeySst);
constexpr int kRootLegend = GLegendText(kKeyPower);
constexpr int kExpLegend = GLegendText(kKeyReciprocal);
constexpr int kDeltaDaysLegend = GLegendText(kKeyEex);
constexpr int kWeightedMeanLegend = GLegendText(kKey6);
constexpr int kXEstimateLegend = GLegendText(kKey1);
constexpr int kYEstimateLegend = GLegendText(kKey2);
constexpr int kMeanLegend = GLegendText(kKey0);
constexpr int kSigmaMinusLegend = GLegendText(kKeySigmaPlus);

constexpr const char* kRootWorded = "SQRT x";

}  // namespace

LegendLabel::LegendLabel(int control, DrawingObjects& objects, QWidget* parent)
    : QWidget(parent), control_(control), objects_(objects) {
  setObjectName(QString("legend%1").arg(control));
  setAccessibleName(QString::fromUtf8(Tr(resources::SpokenNameOf(control))));
  setToolTip(ToolTipOf(control));
  // Qt does not erase the background of such a widget, so paintEvent has to fill the whole
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QString LegendLabel::ShownText() const {
  const SignEncoding signs = objects_.Fonts().legendSigns;
  // The font fitting found no encoding for the signs, so the legends that contain one are spelled
  // out instead.
  const bool worded = signs == SignEncoding::None;
  switch (control_) {
    case kStatLegend:
      return worded ? QString::fromUtf8(LoadText(kTextWordedStat)) : SignText(signs, Sign::Sigma);
    case kSigmaMinusLegend:
      return worded ? QString::fromUtf8(LoadText(kTextWordedSigmaMinus))
                    : SignText(signs, Sign::Sigma) + SignText(signs, Sign::Minus);
    case kRootLegend:
      return worded ? QString(kRootWorded) : SignText(signs, Sign::Root) + " x ";
    case kDeltaDaysLegend:
      return worded ? QString::fromUtf8(LoadText(control_)) : SignText(signs, Sign::Delta) + " DYS";
    default:
      return QString::fromUtf8(LoadText(control_));
  }
}

void LegendLabel::paintEvent(QPaintEvent*) {
  objects_.Ensure();
  QPainter painter(this);
  painter.fillRect(rect(), objects_.Colours().background);
  if (IsSection())
    PaintSection(painter);
  else
    PaintLegend(painter);
}

// A bracket from the label's left to its right edge, broken by the centred text.
void LegendLabel::PaintSection(QPainter& painter) {
  const QColor colour = objects_.Colours().fLegend;
  const int right = width(), bottom = height();
  painter.setPen(QPen(colour, 2));
  // The line is drawn unbroken first; the filled box below then cuts the gap for the text, so the
  // order line, box, text matters.
  painter.drawPolyline(
      QPolygon({{0, bottom}, {0, bottom / 2}, {right - 1, bottom / 2}, {right - 1, bottom + 1}}));
  painter.setFont(objects_.Fonts().small);
  // The spaces widen the box, which keeps the ends of the line clear of the letters.
  const QString text = " " + QString::fromUtf8(LoadText(control_)) + " ";
  const QFontMetrics metrics = painter.fontMetrics();
  const int textWidth = metrics.horizontalAdvance(text);
  // A text 40 wide in a label 100 wide gets a box starting at 30. For a text wider than the label
  // the start is negative and the box covers the whole middle line.
  const QRect box((width() - textWidth) / 2, 0, textWidth, std::min(metrics.height(), height()));
  painter.fillRect(box, objects_.Colours().background);
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, text);
}

void LegendLabel::PaintLegend(QPainter& painter) {
  const PadFonts& fonts = objects_.Fonts();
  const bool signs = fonts.legendSigns != SignEncoding::None;
  // Pen and font are set before the switch because PaintAccent measures with the painter's font
  // and the final drawText uses both.
  painter.setPen(IsFLegend() ? objects_.Colours().fLegend : objects_.Colours().gLegend);
  painter.setFont(control_ == kStatLegend || control_ == kSigmaMinusLegend ? fonts.symbolLegend
                                                                           : fonts.legend);
  switch (control_) {
    case kRootLegend:
      // Without signs the legend falls through to the ordinary drawing below, with the worded text
      // from ShownText.
      if (signs) return PaintRoot(painter);
      break;
    case kExpLegend:
      return PaintExponential(painter);
    case kDeltaDaysLegend:
      if (signs) return PaintDeltaDays(painter);
      break;
    case kWeightedMeanLegend:
    case kMeanLegend:
      PaintAccent(painter, false);
      break;
    case kXEstimateLegend:
    case kYEstimateLegend:
      PaintAccent(painter, true);
      break;
    default:
      break;
  }
  painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, ShownText());
}

// Works out the positions without painting, centring sign and radicand as a pair by their advance
// widths. With width 60, height 20, a sign 10 wide and a radicand 14 wide, x0 is (60 - 10 - 14) /
// 2 = 18, the radicand starts at 28 and the bar ends at 42 with a drop of 2 pixels, unless the
// sign's ink reaches further right. The points for the texts lie on the baseline, hence the
// ascents.
RootLegend LayOutRootLegend(const QFont& signFont, const QString& sign, const QFont& radicandFont,
                            int width, int height) {
  const QFontMetrics signMetrics(signFont), radicandMetrics(radicandFont);
  const QString radicand = " x ";
  const int rootWidth = signMetrics.horizontalAdvance(sign);
  const int radicandWidth = radicandMetrics.horizontalAdvance(radicand);
  const int x0 = (width - rootWidth - radicandWidth) / 2;
  const int tenth = height / 10;
  RootLegend legend;
  legend.signAt = QPoint(x0, tenth + signMetrics.ascent());
  legend.radicandAt = QPoint(x0 + rootWidth, radicandMetrics.ascent());
  // The bar is drawn at the top of the sign's own stroke, from where that stroke ends: at any
  // scale the two meet.
  legend.signInk = signMetrics.tightBoundingRect(sign).translated(legend.signAt);
  // A sign taller than the label reaches past its top: the bar then runs along the top edge,
  // where the visible stroke ends (the pen is two pixels wide).
  const int barY = std::max(1, legend.signInk.top());
  const int barStart = legend.signInk.right();
  // The ink of a sign can reach past its advance width; the maximum keeps the bar from running
  // backwards.
  const int barEnd = std::max(barStart, x0 + rootWidth + radicandWidth);
  legend.bar = QLine(barStart, barY, barEnd, barY);
  legend.barEnd = QLine(barEnd, barY, barEnd, barY + tenth);
  return legend;
}

// The root sign, then " x " under the sign's bar, which runs on over the x.
void LegendLabel::PaintRoot(QPainter& painter) {
  const PadFonts& fonts = objects_.Fonts();
  const QString root = SignText(fonts.legendSigns, Sign::Root);
  // The fonts and the radicand text measured here must be the ones drawn below, or the bar would
  // miss the sign or the x.
  const RootLegend legend =
      LayOutRootLegend(fonts.symbolLegend, root, fonts.legend, width(), height());
  painter.setFont(fonts.symbolLegend);
  painter.drawText(legend.signAt, root);
  painter.setFont(fonts.legend);
  painter.drawText(legend.radicandAt, QStringLiteral(" x "));
  painter.setPen(QPen(objects_.Colours().gLegend, 2));
  painter.drawLine(legend.bar);
  painter.drawLine(legend.barEnd);
}

// "e" ending just left of the centre, a small "x" raised just right of it.
void LegendLabel::PaintExponential(QPainter& painter) {
  const PadFonts& fonts = objects_.Fonts();
  const int centre = width() / 2;
  painter.setFont(fonts.legend);
  const int eWidth = painter.fontMetrics().horizontalAdvance('e');
  // In a label 60 wide an e of width 8 starts at 20 and ends at 28, and the x starts at 32, which
  // leaves four pixels between them.
  painter.drawText(QPoint(centre - 2 - eWidth, painter.fontMetrics().ascent()), "e");
  painter.setFont(fonts.small);
  painter.drawText(QPoint(centre + 2, height() / 2), "x");
}

// Δ from the symbol face followed by DYS, the pair centred.
void LegendLabel::PaintDeltaDays(QPainter& painter) {
  const PadFonts& fonts = objects_.Fonts();
  const QString delta = SignText(fonts.legendSigns, Sign::Delta) + " ";
  const QString days = "DYS";
  // Each part is measured in its own font, the space after the sign included. Widths of 14 and 22
  // in a label 60 wide give x0 = 12, and DYS starts at 26.
  const int deltaWidth = QFontMetrics(fonts.symbolLegend).horizontalAdvance(delta);
  const int daysWidth = QFontMetrics(fonts.legend).horizontalAdvance(days);
  const int x0 = (width() - deltaWidth - daysWidth) / 2;
  painter.setFont(fonts.symbolLegend);
  painter.drawText(QPoint(x0, QFontMetrics(fonts.symbolLegend).ascent()), delta);
  painter.setFont(fonts.legend);
  painter.drawText(QPoint(x0 + deltaWidth, QFontMetrics(fonts.legend).ascent()), days);
}

// A bar (mean) or a hat (estimate) over the first letter of the centred text.
void LegendLabel::PaintAccent(QPainter& painter, bool hat) {
  const QFontMetrics metrics = painter.fontMetrics();
  const QString text = ShownText();
  // One pixel for heights 10 to 19 and two from 20 up. Below 10 the width is 0, which Qt draws as
  // a line one pixel wide.
  const int penWidth = std::min(height() / 10, 2);
  // Repeats the centring that PaintLegend's drawText applies to the same text, so that the accent
  // lands on its first letter.
  const int x0 = width() / 2 - metrics.horizontalAdvance(text) / 2;
  const int w1 = metrics.horizontalAdvance(text.left(1));
  const int h1 = metrics.height();
  const int y0 = h1 / 4;
  const QPen textPen = painter.pen();
  painter.setPen(QPen(objects_.Colours().gLegend, penWidth));
  if (hat) {
    // With a line height of 16, a first letter 8 wide and x0 = 20, the hat runs from (20, 4) over
    // (24, 2) to (28, 4); a thin pen ends it one pixel lower, at (28, 5).
    const int end = penWidth <= 1 ? y0 + 1 : y0;
    painter.drawPolyline(QPolygon({{x0, y0}, {x0 + w1 / 2, h1 / 8}, {x0 + w1, end}}));
  } else {
    painter.drawLine(x0, y0, x0 + w1, y0);
  }
  // PaintLegend draws the text after this call and needs its own pen back.
  painter.setPen(textPen);
}

}  // namespace numora
