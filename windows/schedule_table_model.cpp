/*
 * Presents a schedule table to Qt's item views, turning a figure into text each time a view asks
 * for it. Show swaps in the table, the columns derived from the layout and the two separator
 * characters, and the other methods read that state. The table is held by pointer and stays with
 * its owner.
 */
#include "windows/schedule_table_model.h"

namespace numora {
namespace {

QString Trimmed(const std::string& text) {
  return QString::fromStdString(text).trimmed();
}

}  // namespace

void ScheduleTableModel::Show(const ScheduleTable* table, const ScheduleLayout& layout, char group,
                              char decimal) {
  // The swap stays between the two reset calls, because views drop their indexes there and then
  // ask for everything again.
  beginResetModel();
  table_ = table;
  // Without a table the extras flag is false, so there are headings but no rows.
  columns_ = ScheduleColumns(layout, table && !table->params.extras.empty());
  group_ = group;
  decimal_ = decimal;
  endResetModel();
}

int ScheduleTableModel::rowCount(const QModelIndex& parent) const {
  // Cells have no children, so a valid parent has zero rows.
  return parent.isValid() || !table_ ? 0 : table_->Periods();
}

int ScheduleTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ScheduleTableModel::data(const QModelIndex& index, int role) const {
  if (!table_ || !index.isValid() || index.column() >= columnCount()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  // Model rows count from 0 and periods from 1: row 0 shows period 1.
  const ScheduleColumn& c = columns_[static_cast<size_t>(index.column())];
  // Written in the column's width, so that a value too wide for it takes its short form.
  return Trimmed(ScheduleCellText(*table_, index.row() + 1, c.kind, c.width, group_, decimal_));
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return section + 1;
    return {};
  }
  if (section < 0 || section >= columnCount()) return {};
  const ScheduleColumn& c = columns_[static_cast<size_t>(section)];
  const QString top = Trimmed(c.top);
  const QString bottom = Trimmed(c.bottom);
  switch (role) {
    case Qt::DisplayRole:
      return top + QLatin1Char('\n') + bottom;
    case Qt::AccessibleTextRole:
      // "Saldo" over "Saldo" is read once.
      return bottom.isEmpty() || bottom == top ? top : top + QLatin1Char(' ') + bottom;
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

}  // namespace numora
