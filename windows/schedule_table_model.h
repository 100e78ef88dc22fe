// The periods of the schedule as a table model: one row per period, one column per figure, with
// the two-line column headings over them. Cells are written when a view asks for them, so a
// schedule of 2,044 periods opens as fast as one of 12.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "windows/core/schedule.h"

namespace numora {

class ScheduleTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Shows the table in the layout's columns; the table must outlive the model's use of it.
  void Show(const ScheduleTable* table, const ScheduleLayout& layout, char group, char decimal);
  const std::vector<ScheduleColumn>& Columns() const { return columns_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // Horizontal: the two heading lines, one over the other, and for a screen reader both in
  // one line ("Saldo Efetivo"). Vertical: the period number.
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  const ScheduleTable* table_ = nullptr;
  std::vector<ScheduleColumn> columns_;
  char group_ = ',';
  char decimal_ = '.';
};

}  // namespace numora
