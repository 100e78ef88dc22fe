/*
 * Works on the texts of the fields and leaves the machine alone until accept stores them. The
 * constructor fills the fields from engine_.machine. Leaving a field commits it, a NumberField by
 * its own signal and a count through eventFilter, and either way the shown results are blanked.
 * Calculate and CopyFlows first commit the field that still has the focus, then refuse to go on
 * while a field in use shows "Error", and only then expand the groups into flows. The button
 * actions run inside RunGuarded, which turns a MathError into a message box.
 */
#include "windows/cash_flow_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <vector>

#include "base/format.h"
#include "base/language.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/registers.h"
#include "engine/texts.h"
#include "functions/cash_flows.h"
#include "functions/root_finder.h"
#include "platform/dialog_background.h"
#include "platform/dialog_template.h"
#include "resources/codes/codes.h"
#include "resources/editor_dialogs.h"
#include "windows/core/cash_flow_table.h"
#include "windows/core/edited_values.h"
#include "windows/core/viewer_texts.h"
#include "windows/editor_layout.h"
#include "windows/number_field.h"

namespace numora {
namespace {

using namespace resources;

constexpr const char* kErrorText = TrLater("Error");
constexpr const char* kBadFlowsText = TrLater("Bad Cash Flows!");
// %1 takes the refused action, such as "calcular", and %2 the name that FieldInError gives the
// field.
constexpr const char* kFieldInErrorText =
    TrLater("Não foi possível %1: %2 mostra \"Error\". Corrija o valor.");
// Two characters hold a count up to 99. A last group may thus be typed as 35, which CommitCount
// brings down to 20.
constexpr int kCountFieldMax = 2;
constexpr int kHelpTopic = kCmdEditCashFlows;  // the topic of the command that opens it
// Nine integer digits and nine decimals (the last three padded with zeros); the IRR adds its
// percent sign.
constexpr char kWidestResult[] = "-888,888,888.888888000 %";

// The fault codes of the floating-point unit; lower codes are the math library's.
bool IsFloatingPointFault(int code) {
  return code >= kFpeIntDivide;
}

// The wait cursor for the life of the object, also when a fault ends the work early.
struct WaitCursor {
  // Qt stacks override cursors, so each one set needs exactly one restore. A copy of this object
  // would restore twice, which is why copying is deleted.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

QString CountText(int value) {
  return value > 0 ? QString::number(value) : QString();
}

// An empty count writes its amount once: the field says so in grey.
void ShowCountOfOne(QLineEdit& count) {
  count.setPlaceholderText(QStringLiteral("1"));
}

}  // namespace

CashFlowEditor::CashFlowEditor(Engine& engine, QWidget* parent, HelpFunction help)
    : QDialog(parent), engine_(engine), help_(std::move(help)) {
  // Edit and Control find the dialog's controls by id, so the dialog must be built before any of
  // the lines below.
  platform::BuildDialog(*this, kEditCfDialog);
  platform::UseDialogBackground(*this);
  // Help comes with the help documents; without them the button is not offered.
  auto* helpButton = platform::Control<QPushButton>(*this, kHelpButton);
  if (help_) {
    connect(helpButton, &QPushButton::clicked, this, [this] { help_(kHelpTopic); });
  } else {
    helpButton->hide();
  }

  // The format is read from engine_.state at each call, not fixed when the editor opens.
  const auto amountForm = [this](Real v) { return DisplayForm(engine_.state, v); };
  for (int j = 0; j < kGroupCount; ++j) {
    amounts_[j] = new NumberField(Edit(kFirstAmountField + j), engine_, amountForm, this);
    amounts_[j]->SetValue(CashFlowAmount(engine_.machine, j));
    connect(amounts_[j], &NumberField::committed, this, &CashFlowEditor::BlankResults);
    QLineEdit& count = Edit(kFirstCountField + j);
    count.setMaxLength(kCountFieldMax);
    count.setText(CountText(engine_.machine.nj[j]));
    ShowCountOfOne(count);
    // A count is a plain QLineEdit without a NumberField around it, so the filter is what notices
    // that the user leaves it.
    count.installEventFilter(this);
  }
  rate_ = new NumberField(
      Edit(kRateField), engine_, [this](Real v) { return RateForm(engine_.state, v); }, this);
  // The machine keeps the rate as a fraction and the field shows a percentage: 0.015 appears as
  // 1.5, and accept divides by 100 again.
  rate_->SetValue(engine_.machine.finI * 100);
  connect(rate_, &NumberField::committed, this, &CashFlowEditor::BlankResults);

  QLineEdit& lastGroup = Edit(kLastGroupField);
  lastGroup.setMaxLength(kCountFieldMax);
  lastGroup.installEventFilter(this);
  // n can hold any number, so it is first brought to a whole group number that the rows can
  // follow: 0 gives 1, and 25 gives 20.
  const int group = LastGroupOfN(engine_.machine.finN);
  lastGroup.setText(QString::number(group));
  EnableRows(group);

  // accept is virtual, so this connection reaches CashFlowEditor::accept, which stores the values
  // before the dialog closes.
  connect(platform::Control<QPushButton>(*this, kEditorOk), &QPushButton::clicked, this,
          &QDialog::accept);
  connect(platform::Control<QPushButton>(*this, kEditorCancel), &QPushButton::clicked, this,
          &QDialog::reject);
  ConnectButton(kClearAllButton, &CashFlowEditor::ClearAll);
  ConnectButton(kCalculateButton, &CashFlowEditor::Calculate);
  ConnectButton(kCopyButton, &CashFlowEditor::CopyFlows);

  // The results get room for the widest text they can show, as the fields have.
  for (int id : {kNpvResult, kIrrResult}) {
    platform::Control<QLabel>(*this, id)->setProperty(platform::kWidestTextProperty, kWidestResult);
  }
  // Fitting needs the widest texts set above and may move or resize the fields, so the headings
  // are aligned after it.
  platform::FitToText(*this);
  AlignHeadingOver(*findChild<QWidget*>("amountHeading0"), Edit(kFirstAmountField));
  AlignHeadingOver(*findChild<QWidget*>("countHeading0"), Edit(kFirstCountField));
  AlignHeadingOver(*findChild<QWidget*>("amountHeading1"), Edit(kFirstAmountField + 11));
  AlignHeadingOver(*findChild<QWidget*>("countHeading1"), Edit(kFirstCountField + 11));
}

// Nothing watches the edits any more when they are destroyed (they lose the focus then).
CashFlowEditor::~CashFlowEditor() {
  // A QObject leaves its parent's list when it is deleted, so the base class does not delete these
  // a second time.
  for (NumberField* field : amounts_) delete field;
  delete rate_;
  for (int j = 0; j < kGroupCount; ++j) Edit(kFirstCountField + j).removeEventFilter(this);
  Edit(kLastGroupField).removeEventFilter(this);
}

// The id must belong to a line edit of this dialog, as the pointer is used unchecked. The ids of a
// column are consecutive: kFirstAmountField + j is the amount of group j.
QLineEdit& CashFlowEditor::Edit(int id) const {
  return *platform::Control<QLineEdit>(*this, id);
}

// Going through RunGuarded keeps a MathError from leaving the slot, since Qt does not support
// exceptions that pass through its event loop.
void CashFlowEditor::ConnectButton(int id, void (CashFlowEditor::*action)()) {
  connect(platform::Control<QPushButton>(*this, id), &QPushButton::clicked, this,
          [this, action] { RunGuarded(action); });
}

void CashFlowEditor::RunGuarded(void (CashFlowEditor::*action)()) {
  try {
    (this->*action)();
  } catch (const MathError& fault) {
    // Unwinding has already destroyed Calculate's WaitCursor here, so the box opens with the
    // normal cursor. A floating-point fault is blamed on the flows; other codes have their own
    // text.
    const char* text = IsFloatingPointFault(fault.code) ? Tr(kBadFlowsText) : ErrorText(fault.code);
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(Tr(kErrorCaption)),
                    QString::fromUtf8(text), QMessageBox::Ok, this);
    box.exec();
  }
}

bool CashFlowEditor::eventFilter(QObject* watched, QEvent* event) {
  // Opening a popup, such as the field's context menu, also takes the focus but does not end the
  // editing, so it commits nothing.
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit) CommitCount(*edit, edit == &Edit(kLastGroupField));
  }
  return QDialog::eventFilter(watched, event);
}

// A count is an integer; one above 0 is written back, anything else empties the field. The
// last group is kept within 1 ... 20 and sets which rows can be edited.
void CashFlowEditor::CommitCount(QLineEdit& edit, bool lastGroup) {
  BlankResults();
  // Text after the digits is dropped, so "7x" becomes 7, while "-3" empties a count. An empty last
  // group reads as 0 and is raised to 1 before it is written back and the rows are opened.
  int value = LeadingInteger(edit.text().toStdString());
  if (lastGroup) value = LimitLastGroup(value);
  edit.setText(CountText(value));
  if (lastGroup) EnableRows(value);
}

void CashFlowEditor::CommitFocusedField(bool stay) {
  // Enter or an Alt shortcut can start an action without moving the focus, so no FocusOut has
  // committed the field yet. When a button holds the focus, nothing below matches and the fields
  // stay as they are.
  QWidget* focused = focusWidget();
  const auto read = [stay](NumberField* field) {
    if (stay) {
      field->CommitAndStay();
    } else {
      field->Commit();
    }
  };
  for (int j = 0; j < kGroupCount; ++j) {
    if (focused == &Edit(kFirstAmountField + j)) read(amounts_[j]);
    if (focused == &Edit(kFirstCountField + j)) CommitCount(Edit(kFirstCountField + j), false);
  }
  if (focused == &Edit(kRateField)) read(rate_);
  if (focused == &Edit(kLastGroupField)) CommitCount(Edit(kLastGroupField), true);
}

// Groups 0 and 1 are always open; groups 2 ... 20 up to the last one in use.
void CashFlowEditor::EnableRows(int lastGroup) {
  for (int j = 2; j < kGroupCount; ++j) {
    const bool open = j <= lastGroup;
    // A closed row keeps its amount and count. They return when the last group is raised again,
    // and accept stores them as well.
    Edit(kFirstAmountField + j).setEnabled(open);
    Edit(kFirstCountField + j).setEnabled(open);
  }
}

void CashFlowEditor::BlankResults() {
  platform::Control<QLabel>(*this, kIrrResult)->setText(" ");
  platform::Control<QLabel>(*this, kNpvResult)->setText(" ");
}

std::array<int16_t, kGroupCount> CashFlowEditor::Counts() const {
  std::array<int16_t, kGroupCount> counts{};
  for (int j = 0; j < kGroupCount; ++j) {
    // An empty field gives 0, the same as a count that EditorCount rejects.
    counts[j] = EditorCount(LeadingInteger(Edit(kFirstCountField + j).text().toStdString()));
  }
  return counts;
}

int CashFlowEditor::LastGroup() const {
  // Gives the number as it stands in the field, without limits; FieldInError limits it again
  // before using it to bound its loop.
  return LeadingInteger(Edit(kLastGroupField).text().toStdString());
}

std::array<Real, kGroupCount> CashFlowEditor::Amounts() const {
  std::array<Real, kGroupCount> amounts{};
  for (int j = 0; j < kGroupCount; ++j) amounts[j] = amounts_[j]->Value();
  return amounts;
}

void CashFlowEditor::accept() {
  CommitFocusedField(false);
  const auto counts = Counts();
  // The copy must be taken before the first write below, because ReportEditedValues finds the
  // changes by comparing it with the machine afterwards.
  const MachineState before = engine_.machine;
  for (int j = 0; j < kGroupCount; ++j) {
    CashFlowAmount(engine_.machine, j) = amounts_[j]->Value();
    engine_.machine.nj[j] = counts[j];
  }
  engine_.machine.finI = rate_->Value() / 100;
  engine_.machine.finN = LastGroup();
  ReportEditedValues(engine_, before);
  QDialog::accept();
}

void CashFlowEditor::ClearAll() {
  Edit(kLastGroupField).setText("1");
  for (int j = 0; j < kGroupCount; ++j) {
    amounts_[j]->SetValue(0);
    Edit(kFirstCountField + j).clear();
  }
  rate_->SetValue(0);
  // Setting the text from code is no loss of focus, so CommitCount does not run for the new last
  // group and the rows are closed here. The machine keeps its values until OK.
  EnableRows(1);
}

NumberField* CashFlowEditor::FieldInError(QString& name) const {
  // Rows after the last group take no part in the results, so an error left in one of them does
  // not block the buttons.
  const int last = LimitLastGroup(LastGroup());
  for (int j = 0; j <= last && j < kGroupCount; ++j) {
    if (amounts_[j]->Pending()) {
      name = QString::fromUtf8(Tr("o fluxo %1"))
                 .arg(platform::Control<QLabel>(*this, kFirstGroupLabel + j)->text());
      return amounts_[j];
    }
  }
  // The rate is looked at last, so an amount in error is reported first. The name is set only when
  // a field is returned.
  if (rate_->Pending()) {
    name = QString::fromUtf8(Tr("a taxa de desconto"));
    return rate_;
  }
  return nullptr;
}

// A field showing "Error" still holds its older value: a result of it would mislead.
bool CashFlowEditor::RefuseFieldInError(const char* doing) {
  QString name;
  NumberField* field = FieldInError(name);
  if (!field) return false;
  BlankResults();
  // The doing text arrives translated. Passing both arguments in one arg call fills the two places
  // in a single pass, so a % sign in the first cannot be taken for a place of the second.
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(Tr(kErrorCaption)),
                  QString::fromUtf8(Tr(kFieldInErrorText)).arg(QString::fromUtf8(doing), name),
                  QMessageBox::Ok, this);
  box.exec();
  field->Edit().setFocus(Qt::OtherFocusReason);
  return true;
}

void CashFlowEditor::Calculate() {
  CommitFocusedField(true);  // a button reached by its Alt key leaves the focus where it was
  if (RefuseFieldInError(Tr("calcular"))) return;
  // Set after the check above, so that its message box does not appear under the wait cursor.
  const WaitCursor wait;
  auto* irrText = platform::Control<QLabel>(*this, kIrrResult);
  auto* npvText = platform::Control<QLabel>(*this, kNpvResult);
  const auto amounts = Amounts();
  const auto counts = Counts();
  std::vector<Real> flows;
  // Each amount is repeated by its count: 100 with a count of 3 becomes three flows of 100. A
  // result other than 0 means there is no usable list, and neither figure is computed.
  if (ExpandFlowGroups(amounts, counts, LastGroup(), flows) != 0) {
    irrText->setText(Tr(kErrorText));
    npvText->setText(Tr(kErrorText));
    return;
  }
  const Real rate = rate_->Value() / 100;
  const Real npv = CashFlowNpv(rate, flows);
  const Real irr = CashFlowIrr(rate, flows);
  // Values down from kRootNotFound mean that no rate was found. The NPV does not depend on that
  // and is still shown.
  if (irr <= kRootNotFound) {
    irrText->setText(Tr(kErrorText));
  } else {
    // Starts empty, so that a result without an exponent adds nothing before the percent sign: an
    // irr of 0.125 can end as "12.5 %".
    char exponent[kFormatPartSize] = {};
    char formatted[kFormatTextSize];
    const std::string text =
        FormatForDisplay(formatted, engine_.state, irr * 100, nullptr, nullptr, exponent);
    irrText->setText(QString::fromStdString(text + ' ' + exponent + '%'));
  }
  npvText->setText(QString::fromStdString(DisplayForm(engine_.state, npv)));
}

void CashFlowEditor::CopyFlows() {
  CommitFocusedField(true);
  if (RefuseFieldInError(Tr("copiar"))) return;
  const auto text = CashFlowsAsText(Amounts(), Counts(), LastGroup());
  // Without a list the clipboard keeps what it held.
  if (!text) return;
  // The calculator's texts are UTF-8 plain text on this desktop.
  QApplication::clipboard()->setText(QString::fromStdString(*text));
}

}  // namespace numora
