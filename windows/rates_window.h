// The window "Taxas Equivalentes": a modeless window beside the calculator. A rate and its
// period go in, and at once it shows the compound equivalent of every other period, the
// nominal annual rate with its compounding, the factor for a number of days and the business
// days between two dates. "Tomar X" takes the rate from X, "Pôr em X" puts the chosen result
// into X. The computing is the core's (rate_table); this file places and reads the fields.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "functions/business_days.h"
#include "functions/equivalent_rates.h"
#include "windows/core/rate_table.h"
#include "windows/window_placement.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace numora {

struct Engine;

class RatesWindow final : public QDialog {
  Q_OBJECT

 public:
  RatesWindow(Engine& engine, CalendarYear year, QWidget& mainWindow);

  // Opens beside the main window, off the other open windows, with the keyboard in the rate
  // field. The user's holidays are read anew at each opening.
  void Open();

  // Takes X into the rate field, with X's exact value.
  void TakeX();
  // Puts the chosen result into X; false (with the reason shown) when there is none or the
  // calculator takes no value now.
  bool PutResultInX();
  CalendarYear Year() const { return year_; }
  // The rows shown now.
  const std::vector<RateRow>& Rows() const { return rows_; }
  // After a key: when the calculator's date order or separators changed, the fields are
  // read again.
  void Refresh();

  void accept() override;
  void reject() override;

 signals:
  // A result went into X: the viewers and the tape follow.
  void valuePut();
  void yearChanged();

 private:
  void BuildFields();
  void ReadHolidays();
  RateQuestion Question(QString& problem) const;
  void ShowRows();

  Engine& engine_;
  QWidget& mainWindow_;
  CalendarYear year_;
  HolidayCalendar holidays_;
  QString holidayProblem_;
  std::optional<Real> takenX_;  // the exact value of X while the field shows it unchanged
  std::vector<RateRow> rows_;
  // What the rows were shown with: the date order and the separators.
  struct ShownSettings {
    int16_t dateMode = -1;
    char group = 0, decimal = 0;
    bool operator==(const ShownSettings&) const = default;
  };
  ShownSettings shown_;

  QLineEdit* rate_ = nullptr;
  QComboBox* period_ = nullptr;
  QRadioButton* days360_ = nullptr;
  QRadioButton* days365_ = nullptr;
  QComboBox* compounding_ = nullptr;
  QLineEdit* days_ = nullptr;
  QComboBox* dayPeriod_ = nullptr;
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
  QTreeWidget* results_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* put_ = nullptr;
};

}  // namespace numora
