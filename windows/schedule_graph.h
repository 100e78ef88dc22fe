// The amortization graph: the balance after each period as a line on top, and below how each
// payment splits into principal (filled from the bottom) and interest (the rest). Painted in
// device-independent coordinates, so it stays sharp at any scale.
#pragma once

#include <QDialog>
#include <QPainterPath>
#include <QWidget>
#include <vector>

#include "windows/core/schedule.h"

namespace numora {

class ScheduleChart final : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { Payment, Balance };
  ScheduleChart(Kind kind, std::vector<int> heights, int periods, QWidget* parent = nullptr);

  // The whole payments of a schedule whose payment falls: the interest is then drawn up to
  // them instead of over the whole chart.
  void SetFallingPayments(std::vector<int> totals) { totals_ = std::move(totals); }
  // The periods (1..N) of the extra payments, marked on the balance line.
  void SetExtraPayments(std::vector<int> periods) { extras_ = std::move(periods); }

  static QColor InterestColor() { return QColor(255, 0, 0); }
  static QColor PrincipalColor() { return QColor(0, 255, 0); }
  static QColor BalanceColor() { return QColor(0, 0, 180); }
  static QColor ExtraColor() { return QColor(230, 120, 0); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointF Point(int period, int height) const;
  void DrawGrid(QPainter& painter) const;

  Kind kind_;
  QPainterPath Area(const std::vector<int>& heights) const;

  std::vector<int> heights_;
  std::vector<int> totals_;
  std::vector<int> extras_;
  int periods_;
};

class GraphDialog final : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kObjectName = "GRAPHDLG";
  GraphDialog(const ScheduleTable& table, const EngineState& s, QWidget* parent);
};

}  // namespace numora
