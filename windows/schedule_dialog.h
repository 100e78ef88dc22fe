// The schedule dialog: the monthly and annual panel, the totals, the two-line heading and the
// list of periods of the loan in the financial registers, with buttons to copy the schedule,
// open the graph and print. Reads the machine state; changes no register.
#pragma once

#include <QDialog>

#include "windows/core/schedule.h"
#include "windows/core/schedule_sheet.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableView;
class QSpinBox;
class QPushButton;
class QRadioButton;

namespace numora {

struct Engine;
class PanelFigure;
class ScheduleTableModel;

class ScheduleDialog final : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kObjectName = "ANNUITYDLG";

  // Opens the dialog modally over parent and returns its result: 0 when the schedule could not
  // be built (the reason was shown through the engine's shell, over the main window).
  static int Open(Engine& engine, QWidget* parent);

  ScheduleDialog(Engine& engine, ScheduleTable table, QWidget* parent);

  // The table's width in characters of its fixed-pitch font, after the cells' margins.
  unsigned ListWidthInCharacters() const;
  // Fills the list, heading, totals and panel. A math fault raises MathError.
  void Fill();

  // The schedule of the other system: the table built again and the dialog filled anew. A
  // table that cannot be built leaves the dialog as it was, after saying why.
  void ShowKind(AmortizationKind kind);
  AmortizationKind Kind() const { return table_.params.kind; }
  // The schedule with the choices of the controls (cents, carência, extra payments, costs):
  // false, the dialog as it was, after saying why when they give no table.
  bool ApplyChoices();
  const ScheduleTable& Table() const { return table_; }

  // Writes the schedule to path in the format; false after showing the reason.
  bool SaveTo(const QString& path, ScheduleFileFormat format);

  // The system the dialog opens with: the one chosen last (kept in NUMORA.INI), equal
  // payments in BEGIN mode, where constant amortization has no reading.
  static AmortizationKind RememberedKind(const EngineState& s);
  // Whether the table is in cents: the choice made last, kept in NUMORA.INI.
  static bool RememberedCents();

 protected:
  // Enter in a field of the choices applies them instead of closing the dialog.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void Copy();
  void ShowGraph();
  void Print();
  void Save();
  void RestoreDefaultButton();
  QLayout* BuildKindChoice();
  QLayout* BuildChoices();
  void FillMoreRows();
  void FitToScreen();
  // The registers with the kind and the controls' choices; false after saying why a field
  // cannot be read.
  bool ChosenParams(AmortizationKind kind, ScheduleParams& params);
  // Builds and shows the table of params; false, the dialog as it was, after saying why.
  bool Rebuild(const ScheduleParams& params);

  Engine& engine_;
  ScheduleTable table_;
  int SizeColumns();
  // The copy button's own text again: the clipboard no longer holds the schedule shown.
  void ForgetCopy();
  // Margin of a cell's text on either side, as the table's style draws it.
  int CellMargin() const;

  ScheduleViewTexts view_;
  ScheduleTableModel* cells_;
  QTableView* list_;
  PanelFigure* totalPrincipal_;
  PanelFigure* totalInterest_;
  PanelFigure* values_[8];
  QLabel* rowCaptions_[4];
  QLabel* columnHeadings_[2];
  QPushButton* close_;
  QPushButton* copy_;
  QPushButton* graph_;
  QPushButton* print_;
  QPushButton* save_;
  QLabel* paymentRowLabel_;
  QRadioButton* price_;
  QRadioButton* sac_;
  QCheckBox* cents_;
  QSpinBox* grace_;
  QComboBox* graceKind_;
  QLineEdit* extras_;
  QComboBox* extraMode_;
  QLineEdit* fee_;
  QLineEdit* feeRate_;
  QLineEdit* perPayment_;
  QPushButton* apply_;
  QGridLayout* moreGrid_;
  std::vector<QLabel*> moreLabels_;
};

}  // namespace numora
