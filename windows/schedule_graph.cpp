/*
 * Draws the loan's balance and payments as two charts and lays them out in a dialog with axis
 * texts and a legend. The dialog's constructor gets heights on a scale of 0 to 1,000 from the
 * table and hands them to the charts, along with payment totals and extra payment periods where
 * they apply. Each paint maps those heights to the widget's current size, so a resize needs no new
 * figures. The table is read during construction and not kept.
 */
#include "windows/schedule_graph.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "base/format.h"
#include "base/language.h"
#include "engine/texts.h"
#include "platform/dialog_template.h"
#include "windows/core/schedule_chart.h"

namespace numora {
namespace {

constexpr int kGridDivisions = 4;
// The legend of the marks of the extra payments on the balance line.
constexpr const char* kExtraPaymentMarkText = TrLater("Amortização extra");
const QColor kGridColor(123, 123, 123);

// A small swatch beside a legend text: a filled square or the balance line.
enum class SampleShape { Square, Line, Dot };

// A plain widget has no size hint of its own, so whoever creates a sample must also fix its size.
class LegendSample final : public QWidget {
 public:
  LegendSample(QColor color, SampleShape shape) : color_(color), shape_(shape) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (shape_ == SampleShape::Line) {
      p.setPen(QPen(color_, 1));
      p.drawLine(QPointF(r.right(), r.center().y()), QPointF(r.left(), r.center().y()));
    } else if (shape_ == SampleShape::Dot) {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(color_);
      p.drawEllipse(r.center(), 3.0, 3.0);
    } else {
      p.fillRect(rect(), color_);
    }
  }

 private:
  QColor color_;
  SampleShape shape_;
};

QString Utf8(const std::string& text) {
  return QString::fromStdString(text);
}

QLabel* RightLabel(const QString& text, Qt::Alignment vertical) {
  auto* label = new QLabel(text);
  label->setAlignment(Qt::AlignRight | vertical);
  return label;
}

}  // namespace

ScheduleChart::ScheduleChart(Kind kind, std::vector<int> heights, int periods, QWidget* parent)
    : QWidget(parent), kind_(kind), heights_(std::move(heights)), periods_(periods) {
  setObjectName(kind == Kind::Payment ? QStringLiteral("paymentChart")
                                      : QStringLiteral("balanceChart"));
}

// Period 1 at the left edge, the last period at the right; 0 at the bottom, 1,000 at the top.
QPointF ScheduleChart::Point(int period, int height) const {
  // A single period would give a span of 0, so 1 stands in as the divisor. With 4 periods the span
  // is 3: in a chart 300 wide and 200 high, period 2 at height 250 lies at x = 100, y = 200 - 50 =
  // 150.
  const qreal span = periods_ > 1 ? periods_ - 1 : 1;
  return QPointF((period - 1) * width() / span, this->height() - height * this->height() / 1000.0);
}

void ScheduleChart::DrawGrid(QPainter& painter) const {
  painter.setPen(QPen(kGridColor, 1));
  // Starts at 1 and stops before the last division, so the chart's edges get no line: 4 divisions
  // give 3 lines each way.
  for (int k = 1; k < kGridDivisions; ++k) {
    // The half pixel puts a line one pixel wide on the centre of a pixel instead of across two. In
    // a width of 122 the lines fall at 30.5, 61.5 and 91.5.
    const qreal x = std::floor(width() * k / kGridDivisions) + 0.5;
    const qreal y = std::floor(height() * k / kGridDivisions) + 0.5;
    painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    painter.drawLine(QPointF(0, y), QPointF(width(), y));
  }
}

// The area from the bottom up to the heights, period 1 to the last.
QPainterPath ScheduleChart::Area(const std::vector<int>& heights) const {
  // The path starts on the base line, follows the heights and drops back to the base at the last
  // period. It expects one height per period; with fewer, the closing edge would slant.
  QPainterPath area(Point(1, 0));
  for (size_t k = 0; k < heights.size(); ++k)
    area.lineTo(Point(static_cast<int>(k) + 1, heights[k]));
  area.lineTo(Point(periods_, 0));
  area.closeSubpath();
  return area;
}

void ScheduleChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (kind_ == Kind::Payment) {
    if (heights_.empty()) return;  // no payment: the chart stays empty
    painter.setRenderHint(QPainter::Antialiasing);
    // The fills are layers: the interest colour goes down first and the principal covers its lower
    // part, so what stays visible is the interest. With totals, the interest stops at the whole
    // payment and grey shows above it, which requires totals and principal on the same scale.
    if (totals_.empty()) {
      painter.fillRect(rect(), InterestColor());
    } else {
      painter.fillRect(rect(), QColor(192, 192, 192));
      painter.fillPath(Area(totals_), InterestColor());
    }
    painter.fillPath(Area(heights_), PrincipalColor());
    // The grid comes last here because the fills would hide it, and without smoothing so its lines
    // stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawGrid(painter);
    return;
  }
  painter.fillRect(rect(), QColor(192, 192, 192));
  // Here the grid goes under the balance line and the dots. It is drawn before the test for
  // heights, so a chart with no balance still shows its grid.
  DrawGrid(painter);
  if (heights_.empty()) return;
  QPolygonF line;
  for (size_t k = 0; k < heights_.size(); ++k) line << Point(static_cast<int>(k) + 1, heights_[k]);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(BalanceColor(), 1.5));
  painter.drawPolyline(line);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ExtraColor());
  for (int period : extras_) {
    // Periods count from 1 and the heights from index 0, so period 12 reads heights_[11]. A period
    // outside the heights is skipped instead of reading past the vector.
    if (period < 1 || period > static_cast<int>(heights_.size())) continue;
    painter.drawEllipse(Point(period, heights_[static_cast<size_t>(period) - 1]), 3.0, 3.0);
  }
}

GraphDialog::GraphDialog(const ScheduleTable& table, const EngineState& s, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QString::fromLatin1(kObjectName));
  setWindowTitle(QString::fromUtf8(Tr("Gráfico de Amortização")));
  // Sizes are given in dialog units of this font, so the layout grows with the text.
  const platform::DialogUnits units = platform::DialogUnitsOf(font());
  const int n = table.Periods();

  auto* balance = new ScheduleChart(ScheduleChart::Kind::Balance, BalanceChartHeights(table), n);
  auto* payment = new ScheduleChart(ScheduleChart::Kind::Payment, PaymentChartHeights(table), n);
  // Without totals the chart fills its whole area with interest, which suits a payment that stays
  // the same.
  if (ChartPaymentsChange(table)) payment->SetFallingPayments(PaymentTotalHeights(table));
  balance->SetExtraPayments(ExtraPaymentPeriods(table));
  for (ScheduleChart* chart : {balance, payment}) chart->setMinimumSize(units.X(122), units.Y(69));

  const ChartAxisTexts axis =
      MakeChartAxisTexts(table, s.separators.thousandsSep, s.separators.decimalSep);
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(units.X(3));
  grid->setVerticalSpacing(units.Y(3));
  auto* pvLabel = RightLabel(Utf8(axis.balanceTop), Qt::AlignTop);
  pvLabel->setObjectName(QStringLiteral("pvLabel"));
  auto* paymentLabel = RightLabel(Utf8(axis.paymentTop), Qt::AlignTop);
  paymentLabel->setObjectName(QStringLiteral("paymentLabel"));
  auto* balanceBottom = RightLabel(Utf8(axis.balanceBottom), Qt::AlignBottom);
  balanceBottom->setObjectName(QStringLiteral("balanceBottom"));
  auto* paymentBottom = RightLabel(Utf8(axis.paymentBottom), Qt::AlignBottom);
  paymentBottom->setObjectName(QStringLiteral("paymentBottom"));
  grid->addWidget(pvLabel, 0, 0);
  grid->addWidget(balanceBottom, 1, 0);
  // Each chart spans two rows, so the label in its upper row lines up with the chart's top and the
  // label in its lower row with the bottom.
  grid->addWidget(balance, 0, 1, 2, 1);
  grid->addWidget(paymentLabel, 2, 0);
  grid->addWidget(paymentBottom, 3, 0);
  grid->addWidget(payment, 2, 1, 2, 1);

  // Puts a swatch and its text in column 2. Row 1 can take two entries, so the caller's alignment
  // must keep them apart: the balance at the top, the extra payments at the bottom.
  auto legend = [&](QColor color, SampleShape shape, const char* text, int row,
                    Qt::Alignment where) {
    auto* box = new QHBoxLayout;
    auto* sample = new LegendSample(color, shape);
    sample->setFixedSize(units.X(9), units.Y(8));
    box->addWidget(sample);
    box->addWidget(new QLabel(QString::fromUtf8(text)), 1);
    grid->addLayout(box, row, 2, where);
  };
  auto* close = new QPushButton(QString::fromUtf8(Tr("&Encerra")));
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(close, 0, 2, Qt::AlignTop | Qt::AlignRight);
  legend(ScheduleChart::BalanceColor(), SampleShape::Line, LoadText(kTextScheduleBalance), 1,
         Qt::AlignTop);
  if (!table.params.extras.empty()) {
    legend(ScheduleChart::ExtraColor(), SampleShape::Dot, Tr(kExtraPaymentMarkText), 1,
           Qt::AlignBottom);
  }
  legend(ScheduleChart::InterestColor(), SampleShape::Square, LoadText(kTextScheduleInterest), 2,
         Qt::AlignTop);
  legend(ScheduleChart::PrincipalColor(), SampleShape::Square, LoadText(kTextSchedulePrincipal), 3,
         Qt::AlignBottom);

  auto* periods = new QGridLayout;
  auto* first = new QLabel(Utf8(axis.firstPeriod));
  auto* last = new QLabel(Utf8(axis.lastPeriod));
  last->setObjectName(QStringLiteral("lastPeriod"));
  last->setAlignment(Qt::AlignRight);
  auto* title = new QLabel(QString::fromUtf8(LoadText(kTextSchedulePeriod)));
  title->setAlignment(Qt::AlignHCenter);
  periods->addWidget(first, 0, 0);
  periods->addWidget(last, 0, 1);
  periods->addWidget(title, 1, 0, 1, 2);
  // Sharing column 1 with the charts keeps the first and last period under the charts' left and
  // right edges.
  grid->addLayout(periods, 4, 1);
  grid->setColumnStretch(1, 1);
  // Equal stretch on the four chart rows shares spare height evenly between the two charts.
  grid->setRowStretch(0, 1);
  grid->setRowStretch(1, 1);
  grid->setRowStretch(2, 1);
  grid->setRowStretch(3, 1);
}

}  // namespace numora
