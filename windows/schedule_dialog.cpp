/*
 * Builds an amortization schedule from the calculator's financial data and shows it in a modal
 * dialog with a summary panel, totals, a table of periods and the choices that shape it. Open
 * builds the first table, and Fill turns table_ into the column layout and the texts of view_. A
 * changed choice goes through ChosenParams and Rebuild, which builds a new table, swaps it into
 * table_ and fills again; on failure the schedule shown before stays. Copying and printing take
 * their summary from view_, so Fill must have run first. The system and the whole-cents choice are
 * kept in the profile between openings.
 */
#include "windows/schedule_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include "base/language.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/texts.h"
#include "platform/config_paths.h"
#include "platform/dialog_template.h"
#include "platform/file_dialog.h"
#include "platform/profile.h"
#include "windows/core/schedule_choices.h"
#include "windows/core/schedule_cost.h"
#include "windows/schedule_export.h"
#include "windows/schedule_figure.h"
#include "windows/schedule_graph.h"
#include "windows/schedule_print.h"
#include "windows/schedule_table_model.h"

namespace numora {
namespace {

// The copy button's text while the clipboard does not hold the schedule shown.
constexpr const char* kCopyText = TrLater("&Copiar p/ Clipboard");

QString Text(int number) {
  return QString::fromUtf8(LoadText(number));
}

// The figure is made without a parent; the layout it is added to hands it to the dialog, which
// then owns it.
PanelFigure* ValueLabel(const QFont& font, Qt::Alignment alignment, const char* name) {
  auto* label = new PanelFigure;
  label->setFont(font);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// Shows why a schedule could not be built: a floating-point fault as "ERROR: Bad Annuity
// Data" captioned with the program's name, a math library error as its text, "Error...".
void ReportFault(Engine& engine, int code) {
  // The test needs the math library's codes to be contiguous from kMathDomain to
  // kMathStackOverflow; every code outside that range is shown as a floating-point fault, without
  // the beep.
  if (code >= kMathDomain && code <= kMathStackOverflow) {
    engine.shell->Beep(BeepKind::Plain);
    engine.shell->MessageBox(ScheduleFaultText(code), Tr(kErrorCaption), MessageIcon::None);
  } else {
    engine.shell->MessageBox(ScheduleFaultText(code), LoadText(kTextProgramName),
                             MessageIcon::None);
  }
}

// Where the system chosen last is kept, in a section of its own.
constexpr const char* kKindSection = "Schedule";
constexpr const char* kKindKey = "System";
// On reading, only this value is looked for, in any letter case; anything else, a missing entry
// included, means equal payments.
constexpr const char* kSacValue = "SAC";
constexpr const char* kPriceValue = "Price";

// Written as "1" or "0"; on reading, only "1" turns the choice on.
constexpr const char* kCentsKey = "Cents";

// ShowKind calls this only after the new schedule has been built and shown, so a system that
// failed is never remembered.
void RememberKind(AmortizationKind kind) {
  platform::ProfileFile profile(platform::ConfigFilePath(QStringLiteral("NUMORA.INI")));
  profile.WriteString(
      QLatin1String(kKindSection), QLatin1String(kKindKey),
      QLatin1String(kind == AmortizationKind::ConstantAmortization ? kSacValue : kPriceValue));
  profile.Save();  // a choice that cannot be kept is only not remembered
}

// Called only once the schedule has been rebuilt with the new setting, so a refused change is not
// written.
void RememberCents(bool cents) {
  platform::ProfileFile profile(platform::ConfigFilePath(QStringLiteral("NUMORA.INI")));
  profile.WriteString(QLatin1String(kKindSection), QLatin1String(kCentsKey),
                      cents ? QStringLiteral("1") : QStringLiteral("0"));
  profile.Save();
}

// The hourglass over the whole program while the table is built and written.
class BusyCursor {
 public:
  // Qt keeps override cursors on a stack, so each one set needs one restore. Leaving that to the
  // destructor keeps the pair matched when a MathError leaves the block.
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Returns 0 when no schedule could be built, and otherwise the result of exec. Closing with Escape
// gives 0 as well, so 0 alone does not tell a caller that there was a fault.
int ScheduleDialog::Open(Engine& engine, QWidget* parent) {
  CancelScheduleExport();
  // Declared outside the try so that the dialog outlives it: exec then runs after the hourglass is
  // gone, and faults raised while the dialog is open do not reach this handler.
  std::unique_ptr<ScheduleDialog> dialog;
  try {
    BusyCursor busy;
    ScheduleTable table;
    ScheduleParams params = ScheduleParamsFrom(engine.machine, engine.state);
    // The system and the cents setting come from the profile and replace what ScheduleParamsFrom
    // put there; they must be set before the table is built.
    params.kind = RememberedKind(engine.state);
    params.cents = RememberedCents();
    std::string reason;
    // Building can fail in two ways: false with a reason to show, or a MathError, which the
    // handler below reports.
    if (!BuildSchedule(params, table, reason)) {
      engine.shell->Beep(BeepKind::Plain);
      engine.shell->MessageBox(reason.c_str(), "", MessageIcon::None);
      return 0;
    }
    dialog = std::make_unique<ScheduleDialog>(engine, std::move(table), parent);
    // Inside the try as well, because working out the texts can raise a MathError just as building
    // the table can.
    dialog->Fill();
  } catch (const MathError& fault) {
    ReportFault(engine, fault.code);
    return 0;
  }
  return dialog->exec();
}

// The table is moved in before the controls are built: they read the system, the cents setting and
// the number of periods from it. The figures stay empty until Fill is called.
ScheduleDialog::ScheduleDialog(Engine& engine, ScheduleTable table, QWidget* parent)
    : QDialog(parent), engine_(engine), table_(std::move(table)) {
  setObjectName(QString::fromLatin1(kObjectName));
  setWindowTitle(QString::fromUtf8(Tr("Esquema de Amortização")));
  BuildControls();
  // A graph needs at least two periods; Rebuild applies the same limit to each new table.
  if (table_.Periods() < 2) graph_->setEnabled(false);
}

// The controls keep the arrangement of the dialog's template, in layouts sized from the fonts
// so that no text is ever cut.
void ScheduleDialog::BuildControls() {
  // Column widths are counted in characters and multiplied by the width of a space, which holds
  // only for a fixed-pitch face.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const platform::DialogUnits units = platform::DialogUnitsOf(font());

  // The captions, the boxes and the figures are children of the dialog alike, the boxes drawn
  // behind the figures, so that each figure can name its captions.
  auto* panel = new QGridLayout;
  panel->setHorizontalSpacing(units.X(6));
  panel->setVerticalSpacing(units.Y(1));
  columnHeadings_[0] = new QLabel(Text(kTextScheduleMonthly));
  columnHeadings_[1] = new QLabel(Text(kTextScheduleAnnual));
  panel->addWidget(columnHeadings_[0], 0, 1);
  panel->addWidget(columnHeadings_[1], 0, 2);
  // Listed in the order of values_, the monthly column first. Column 1, row 2 is index 1 * 4 + 2 =
  // 6, "value203".
  const char* names[8] = {"value101", "value102", "value103", "value104",
                          "value201", "value202", "value203", "value204"};
  for (int row = 0; row < 4; ++row) {
    // The four captions are consecutive text numbers starting at kTextScheduleTerm, so their order
    // there is the order of the rows.
    rowCaptions_[row] = new QLabel(Text(kTextScheduleTerm + row));
    panel->addWidget(rowCaptions_[row], 1 + row, 0);
  }
  paymentRowLabel_ = rowCaptions_[3];  // the last row: its text follows the system
  for (int column = 0; column < 2; ++column) {
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    // The template's width as a floor for the column, not for the figures: a figure's own
    // minimum would override its text's width and let a wider row caption squeeze it.
    frame->setMinimumWidth(units.X(57));
    // The box spans the four rows of its column and is added before their figures, since later
    // siblings are stacked above earlier ones.
    panel->addWidget(frame, 1, 1 + column, 4, 1);
    for (int row = 0; row < 4; ++row) {
      PanelFigure*& value = values_[column * 4 + row];
      value = ValueLabel(fixed, Qt::AlignRight, names[column * 4 + row]);
      value->setContentsMargins(units.X(3), row == 0 ? units.Y(2) : 0, units.X(3),
                                row == 3 ? units.Y(2) : 0);
      value->SetCaptions({rowCaptions_[row], columnHeadings_[column]});
      panel->addWidget(value, 1 + row, 1 + column);
    }
  }
  // The captions get the same top and bottom margins as the figures in their row, so that both
  // stay on one line.
  for (int row = 0; row < 4; ++row)
    rowCaptions_[row]->setContentsMargins(0, row == 0 ? units.Y(2) : 0, 0,
                                          row == 3 ? units.Y(2) : 0);

  auto* totals = new QGridLayout;
  totals->setHorizontalSpacing(units.X(6));
  totalPrincipal_ = ValueLabel(fixed, Qt::AlignLeft, "totalPrincipal");
  totalInterest_ = ValueLabel(fixed, Qt::AlignLeft, "totalInterest");
  auto* principalCaption = new QLabel(Text(kTextScheduleTotalPrincipal));
  auto* interestCaption = new QLabel(Text(kTextScheduleTotalInterest));
  totalPrincipal_->SetCaptions({principalCaption});
  totalInterest_->SetCaptions({interestCaption});
  totals->addWidget(principalCaption, 0, 0);
  totals->addWidget(interestCaption, 1, 0);
  totals->addWidget(totalPrincipal_, 0, 1);
  totals->addWidget(totalInterest_, 1, 1);
  // An empty column takes the spare width, which keeps captions and figures together at the left.
  totals->setColumnStretch(3, 1);
  // Kept because FillMoreRows adds its rows to this same grid, below the two totals.
  moreGrid_ = totals;

  auto* buttons = new QVBoxLayout;
  close_ = new QPushButton(QString::fromUtf8(Tr("Encerrar")));
  copy_ = new QPushButton(QString::fromUtf8(Tr(kCopyText)));
  graph_ = new QPushButton(QString::fromUtf8(Tr("&Grafico...")));
  print_ = new QPushButton(QString::fromUtf8(Tr("&Imprimir...")));
  save_ = new QPushButton(QString::fromUtf8(Tr("&Salvar...")));
  close_->setObjectName(QStringLiteral("close"));
  copy_->setObjectName(QStringLiteral("copy"));
  graph_->setObjectName(QStringLiteral("graph"));
  print_->setObjectName(QStringLiteral("print"));
  save_->setObjectName(QStringLiteral("save"));
  for (QPushButton* b : {close_, copy_, graph_, print_, save_}) {
    b->setMinimumWidth(units.X(69));
    buttons->addWidget(b);
  }
  buttons->addStretch();
  close_->setDefault(true);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  connect(copy_, &QPushButton::clicked, this, &ScheduleDialog::Copy);
  connect(graph_, &QPushButton::clicked, this, &ScheduleDialog::ShowGraph);
  connect(print_, &QPushButton::clicked, this, &ScheduleDialog::Print);
  connect(save_, &QPushButton::clicked, this, &ScheduleDialog::Save);

  // The model has no table yet; Fill gives it a pointer to table_ along with the column layout.
  cells_ = new ScheduleTableModel(this);
  list_ = new QTableView;
  list_->setObjectName(QStringLiteral("periods"));
  list_->setAccessibleName(QString::fromUtf8(Tr("Períodos")));
  list_->setFont(fixed);
  list_->setModel(cells_);
  list_->setShowGrid(false);
  list_->setWordWrap(false);
  list_->setCornerButtonEnabled(false);
  list_->setTabKeyNavigation(false);  // Tab leaves the table, the arrows move in it
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->verticalHeader()->hide();  // the period is the first column
  // Rows of one line of the fixed-pitch face, as the list had: fixed, so that no row is ever
  // measured.
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Qt does not let a default section size go below the minimum, and a style's own minimum may be
  // taller than one line of text.
  list_->verticalHeader()->setMinimumSectionSize(1);
  list_->verticalHeader()->setDefaultSectionSize(QFontMetrics(fixed).height() + 2);
  QHeaderView* header = list_->horizontalHeader();
  header->setFont(fixed);
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  header->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // As wide as the template's list, and never narrower than the widest line of the export.
  const int space = QFontMetrics(fixed).horizontalAdvance(QLatin1Char(' '));
  // Room for 62 characters plus twelve cell margins, two for each of six columns.
  // ListWidthInCharacters takes off the same margins, scroll bar, frame and 8 pixels, so when this
  // sum is the larger one it gets exactly 62 back. A change to either expression has to be made in
  // both.
  list_->setFixedWidth(std::max(units.X(293), 62 * space + 12 * CellMargin() +
                                                  list_->verticalScrollBar()->sizeHint().width() +
                                                  2 * list_->frameWidth() + 8));
  list_->setMinimumHeight(units.Y(115));
  // Once something else is on the clipboard the button must not go on saying that the schedule is
  // there. A change that arrives while an export is still pending does not count as that.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
    if (!ScheduleExportPending()) ForgetCopy();
  });

  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addLayout(panel);
  left->addSpacing(units.Y(3));
  left->addLayout(totals);
  left->addSpacing(units.Y(3));
  left->addLayout(BuildKindChoice());
  top->addLayout(left);
  top->addStretch();
  top->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(units.X(5), units.Y(3), units.X(5), units.Y(3));
  layout->addLayout(top);
  layout->addSpacing(units.Y(3));
  layout->addLayout(BuildChoices());
  layout->addSpacing(units.Y(3));
  // The list alone has a stretch factor, so it takes the extra height when the dialog is enlarged.
  layout->addWidget(list_, 1);
}

// The panel's further rows and the choices make the dialog taller: on a small screen (or a
// large scale) the list gives up height, never below a few lines, so that the whole dialog
// stays on the screen.
void ScheduleDialog::FitToScreen() {
  const QScreen* shown = screen();
  if (!shown || !layout()) return;
  const platform::DialogUnits units = platform::DialogUnitsOf(font());
  const int room = shown->availableGeometry().height() - units.Y(16);  // the title bar
  // What the rest of the dialog needs: its minimum height less the list's present minimum. With
  // 700 pixels of room and 560 for the rest, the list gets 140, provided that lies between the two
  // limits below.
  const int others = minimumSizeHint().height() - list_->minimumHeight();
  list_->setMinimumHeight(std::clamp(room - others, units.Y(40), units.Y(115)));
  // The layout has to take in the new minimum before the dialog's size hint is asked for again.
  layout()->activate();
  // Only ever shrinks the dialog, and never below what its contents need, even if that is more
  // than the screen has.
  if (height() > room) resize(width(), std::max(room, minimumSizeHint().height()));
}

// The space Qt's item views leave on each side of a cell's text. It follows the style, so it is
// asked for each time instead of being a constant.
int ScheduleDialog::CellMargin() const {
  return list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
}

// The cells' margins come off the width first: a figure of a column's full width is then
// shown whole.
unsigned ScheduleDialog::ListWidthInCharacters() const {
  const int space = QFontMetrics(list_->font()).horizontalAdvance(QLatin1Char(' '));
  const int usable = list_->width() - list_->verticalScrollBar()->sizeHint().width() -
                     2 * list_->frameWidth() - 8 - 12 * CellMargin();
  // Gives 0 when nothing fits. Without the check a negative width would turn into a huge unsigned
  // number.
  return space > 0 && usable > 0 ? static_cast<unsigned>(usable / space) : 0;
}

// Each column as wide as its cells or its heading, whichever needs more; the sum.
int ScheduleDialog::SizeColumns() {
  const int space = QFontMetrics(list_->font()).horizontalAdvance(QLatin1Char(' '));
  const std::vector<ScheduleColumn>& columns = cells_->Columns();
  int total = 0;
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    const int cells = columns[static_cast<size_t>(c)].width * space + 2 * CellMargin();
    // With 8-pixel characters and a margin of 4, a column of 6 characters needs 6 * 8 + 2 * 4 = 56
    // pixels; if its heading asks for 64, it gets 64, and Fill has to find the other 8 elsewhere.
    const int width = std::max(cells, list_->horizontalHeader()->sectionSizeHint(c));
    list_->setColumnWidth(c, width);
    total += width;
  }
  return total;
}

// Shows table_ in every part of the dialog. It may raise a MathError with only some parts
// refreshed, which is why Rebuild fills again from the previous table.
void ScheduleDialog::Fill() {
  // A heading wider than its column ("Período" over six characters) takes its room from the
  // others, so that the whole table fits without scrolling sideways.
  const int room =
      list_->width() - list_->verticalScrollBar()->sizeHint().width() - 2 * list_->frameWidth();
  // Starts from the full width and gives up one character at a time until the columns fit. If 62
  // characters come out too wide because of a heading, 61 is laid out and measured next.
  unsigned width = ListWidthInCharacters();
  for (;;) {
    cells_->Show(&table_, ScheduleLayoutOf(table_, width), engine_.state.separators.thousandsSep,
                 engine_.state.separators.decimalSep);
    // The test for 0 ends the loop before the unsigned width could wrap around below zero.
    if (SizeColumns() <= room || width == 0) break;
    --width;
  }
  // Made after the loop, so that the texts are worked out for the width that was finally chosen.
  view_ = MakeScheduleViewTexts(table_, engine_.machine, engine_.state, width, false);
  totalPrincipal_->setText(QString::fromStdString(view_.totalPrincipal));
  totalInterest_->setText(QString::fromStdString(view_.totalInterest));
  const SchedulePanel& p = view_.panel;
  // A payment that falls has no payment row: its first and last payments are rows below.
  const bool paymentRow = !p.paymentLabel.empty();
  paymentRowLabel_->setText(QString::fromStdString(p.paymentLabel));
  // Figures 3 and 7 are the last row of the monthly and the annual column; caption and figures are
  // hidden or shown together.
  for (QWidget* w : {static_cast<QWidget*>(paymentRowLabel_), static_cast<QWidget*>(values_[3]),
                     static_cast<QWidget*>(values_[7])})
    w->setVisible(paymentRow);
  // In the order of values_: the four monthly figures from top to bottom, then the four annual
  // ones.
  const std::string* texts[8] = {&p.periodsMonthly,  &p.nominalMonthly, &p.effectiveMonthly,
                                 &p.paymentMonthly,  &p.periodsAnnual,  &p.nominalAnnual,
                                 &p.effectiveAnnual, &p.paymentAnnual};
  for (int k = 0; k < 8; ++k) values_[k]->setText(QString::fromStdString(*texts[k]));
  // Reads view_, so it has to come after the view has been made.
  FillMoreRows();
  // Texts of the other system may be wider: the dialog grows with them at once.
  if (layout()) layout()->activate();
  // Comes last, because both the texts and the number of further rows change the height the dialog
  // needs.
  FitToScreen();
}

void ScheduleDialog::ForgetCopy() {
  copy_->setText(QString::fromUtf8(Tr(kCopyText)));
}

void ScheduleDialog::Copy() {
  // The parameters come from the table shown, not from the choice fields, so text typed but not
  // yet applied is not copied.
  ScheduleSnapshot snapshot{table_.params, MakeScheduleSummary(view_),
                            engine_.state.separators.thousandsSep,
                            engine_.state.separators.decimalSep};
  // The button says the schedule was copied only when the copy succeeded; otherwise its text stays
  // as it was.
  if (CopySchedule(snapshot)) copy_->setText(Text(kTextScheduleCopied));
  RestoreDefaultButton();
}

void ScheduleDialog::ShowGraph() {
  // The button is disabled for such a table, but a direct call still gets a beep and not an empty
  // graph.
  if (table_.Periods() < 2) {
    engine_.shell->Beep(BeepKind::Default);
  } else {
    GraphDialog graph(table_, engine_.state, this);
    graph.exec();
  }
  RestoreDefaultButton();
}

void ScheduleDialog::Print() {
  ScheduleSnapshot snapshot{table_.params, MakeScheduleSummary(view_),
                            engine_.state.separators.thousandsSep,
                            engine_.state.separators.decimalSep};
  PrintSchedule(this, snapshot);
  RestoreDefaultButton();
}

// Qt makes a push button the default one when it gets the focus, so after Copiar or Salvar the
// next Enter would repeat that action. This gives both focus and default back to Encerrar.
void ScheduleDialog::RestoreDefaultButton() {
  for (QPushButton* b : {copy_, graph_, print_, save_}) b->setDefault(false);
  close_->setDefault(true);
  close_->setFocus();
}

// The two systems side by side; in BEGIN mode both are disabled, and their tooltip says why.
QLayout* ScheduleDialog::BuildKindChoice() {
  auto* row = new QHBoxLayout;
  price_ =
      new QRadioButton(QString::fromUtf8(AmortizationKindName(AmortizationKind::EqualPayment)));
  sac_ = new QRadioButton(
      QString::fromUtf8(AmortizationKindName(AmortizationKind::ConstantAmortization)));
  price_->setObjectName(QStringLiteral("price"));
  sac_->setObjectName(QStringLiteral("sac"));
  (Kind() == AmortizationKind::ConstantAmortization ? sac_ : price_)->setChecked(true);
  if (engine_.state.modes.beginMode) {
    for (QRadioButton* b : {price_, sac_}) {
      b->setEnabled(false);
      b->setToolTip(QString::fromUtf8(Tr(kSacBeginText)));
    }
  }
  // The two buttons exclude each other, so every change of system toggles this one exactly once;
  // connecting both would run ShowKind twice.
  connect(sac_, &QRadioButton::toggled, this, [this](bool on) {
    ShowKind(on ? AmortizationKind::ConstantAmortization : AmortizationKind::EqualPayment);
  });
  cents_ = new QCheckBox(QString::fromUtf8(Tr("Em cen&tavos")));
  cents_->setObjectName(QStringLiteral("cents"));
  // Set before the signal is connected, so that showing the initial state does not start a
  // rebuild.
  cents_->setChecked(table_.params.cents);
  connect(cents_, &QCheckBox::toggled, this, [this](bool on) {
    // Applies everything in the choice fields, not just this box, so an unreadable extra payment
    // or cost can refuse the change.
    if (ApplyChoices()) {
      RememberCents(on);
    } else {
      // The box goes back to what the table shown was built with. Its signals are blocked, or
      // setting it back would start another rebuild.
      QSignalBlocker block(cents_);
      cents_->setChecked(table_.params.cents);
    }
  });
  row->addWidget(price_);
  row->addWidget(sac_);
  row->addWidget(cents_);
  row->addStretch();
  return row;
}

// Switches the system if the choices can be read and the new table can be built and shown;
// otherwise the previous schedule stays.
void ScheduleDialog::ShowKind(AmortizationKind kind) {
  if (kind == Kind()) return;
  ScheduleParams params;
  if (ChosenParams(kind, params) && Rebuild(params)) RememberKind(kind);
  // Puts the buttons back on the system really shown, which matters after a failure. With the
  // signal blocked, that does not call this method again.
  QSignalBlocker block(sac_);
  (Kind() == AmortizationKind::ConstantAmortization ? sac_ : price_)->setChecked(true);
}

// Rebuilds with the system shown now and the other choices as they stand in the fields. False
// means a message was shown and the schedule is unchanged.
bool ScheduleDialog::ApplyChoices() {
  ScheduleParams params;
  return ChosenParams(Kind(), params) && Rebuild(params);
}

// Starts from the calculator's data and lays the dialog's choices over it. The first unreadable
// field is reported and gets the focus; params is then only partly filled and must not be used.
bool ScheduleDialog::ChosenParams(AmortizationKind kind, ScheduleParams& params) {
  params = ScheduleParamsFrom(engine_.machine, engine_.state);
  params.kind = kind;
  params.cents = cents_->isChecked();
  params.grace = grace_->value();
  // Index 1 relies on the order in which BuildChoices adds the items; any other index means that
  // the interest is paid. The list of extra modes works the same way.
  params.graceKind =
      graceKind_->currentIndex() == 1 ? GraceKind::Capitalized : GraceKind::InterestPaid;
  params.extraMode =
      extraMode_->currentIndex() == 1 ? ExtraMode::ReducePayment : ExtraMode::ReduceTerm;
  const NumberSeparators separators = UserSeparators(engine_.state);
  std::string error;
  if (!ReadExtraList(extras_->text().toStdString(), separators, params.extras, error)) {
    QMessageBox::warning(this, windowTitle(), QString::fromStdString(error));
    extras_->setFocus();
    return false;
  }
  struct Cost {
    QLineEdit* field;
    Real* value;
    // The fee rate is typed in percent and stored as a fraction: 2 becomes 2 / 100 = 0.02. The two
    // amounts are divided by 1 and stay as typed.
    Real scale;
  } costs[] = {{fee_, &params.costs.fee, 1},
               {feeRate_, &params.costs.feeRate, 100},
               {perPayment_, &params.costs.perPayment, 1}};
  // Each entry points straight into params, so a value that can be read is stored there before the
  // next field is tried.
  for (const Cost& c : costs) {
    if (!ReadCostAmount(c.field->text().toStdString(), separators, *c.value)) {
      QMessageBox::warning(
          this, windowTitle(),
          QString::fromUtf8(
              Tr("Não foi possível ler \"%1\": os custos são valores de 0 em diante."))
              .arg(c.field->text()));
      c.field->setFocus();
      return false;
    }
    *c.value /= c.scale;
  }
  return true;
}

// Builds into a local table first, so a refusal or a fault while building leaves the dialog
// untouched. True means that the new schedule is shown.
bool ScheduleDialog::Rebuild(const ScheduleParams& params) {
  try {
    ScheduleTable table;
    std::string reason;
    if (!BuildSchedule(params, table, reason)) {
      QMessageBox::warning(this, windowTitle(), QString::fromStdString(reason));
      return false;
    }
    // The cost rate is tried only when a cost was given. Not finding one brings a warning, but the
    // schedule itself is still shown.
    if (params.costs.Any()) {
      const ScheduleCost cost = ScheduleCostRate(table);
      if (!cost.found)
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(Tr(kNoCostRateText)));
    }
    // The hourglass starts only after the warnings above, which wait for the user.
    BusyCursor busy;
    // The old table is kept until the new one has been shown. Only the contents of table_ are
    // exchanged, so the model's pointer to it stays valid.
    ScheduleTable previous = std::move(table_);
    table_ = std::move(table);
    try {
      Fill();
    } catch (const MathError&) {
      // The failed filling may have left new cells beside old texts, so the old table goes back
      // and everything is filled again. The fault is then passed on to the outer handler to be
      // reported.
      table_ = std::move(previous);
      Fill();
      throw;
    }
    // Extra payments can shorten the term, so the new table may have fewer periods than the last
    // one.
    graph_->setEnabled(table_.Periods() >= 2);
    ForgetCopy();  // a copy made before holds the schedule as it was
    return true;
  } catch (const MathError& fault) {
    ReportFault(engine_, fault.code);
    return false;
  }
}

// The carência, the extra payments and the costs of the CET, applied with Aplicar (or Enter
// in a field).
QLayout* ScheduleDialog::BuildChoices() {
  const platform::DialogUnits units = platform::DialogUnitsOf(font());
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(units.X(4));
  grid->setVerticalSpacing(units.Y(2));
  // The buddy is the control that gets the focus when the label's underlined letter is pressed
  // with Alt.
  auto label = [](const char* text, QWidget* buddy) {
    auto* l = new QLabel(QString::fromUtf8(text));
    l->setBuddy(buddy);
    return l;
  };
  grace_ = new QSpinBox;
  grace_->setObjectName(QStringLiteral("grace"));
  // At least one period is left after the grace: 12 periods allow 0 to 11. The inner maximum keeps
  // the upper limit at 0 when there are no periods.
  grace_->setRange(0, std::max(0, table_.params.periods - 1));
  grace_->setSuffix(QString::fromUtf8(Tr(" períodos")));
  graceKind_ = new QComboBox;
  graceKind_->setObjectName(QStringLiteral("graceKind"));
  graceKind_->addItem(QString::fromUtf8(GraceKindName(GraceKind::InterestPaid)));
  graceKind_->addItem(QString::fromUtf8(GraceKindName(GraceKind::Capitalized)));
  // In BEGIN mode the grace cannot be chosen, so it keeps its starting value of 0 when the choices
  // are read.
  if (engine_.state.modes.beginMode) {
    for (QWidget* w : std::initializer_list<QWidget*>{grace_, graceKind_}) {
      w->setEnabled(false);
      w->setToolTip(
          QString::fromUtf8(Tr("A carência só se aplica a pagamentos no fim do período (END).")));
    }
  }
  extras_ = new QLineEdit;
  extras_->setObjectName(QStringLiteral("extras"));
  extras_->setPlaceholderText(QString::fromUtf8(Tr("período: valor; ...  (12: 5000; 24: 3000)")));
  extras_->setMinimumWidth(units.X(120));
  extraMode_ = new QComboBox;
  extraMode_->setObjectName(QStringLiteral("extraMode"));
  extraMode_->addItem(QString::fromUtf8(ExtraModeName(ExtraMode::ReduceTerm)));
  extraMode_->addItem(QString::fromUtf8(ExtraModeName(ExtraMode::ReducePayment)));
  fee_ = new QLineEdit;
  feeRate_ = new QLineEdit;
  perPayment_ = new QLineEdit;
  fee_->setObjectName(QStringLiteral("fee"));
  feeRate_->setObjectName(QStringLiteral("feeRate"));
  perPayment_->setObjectName(QStringLiteral("perPayment"));
  apply_ = new QPushButton(QString::fromUtf8(Tr("&Aplicar")));
  apply_->setObjectName(QStringLiteral("apply"));
  // Keeps Aplicar from becoming the dialog's default button when it gets the focus; Encerrar keeps
  // that role.
  apply_->setAutoDefault(false);
  connect(apply_, &QPushButton::clicked, this, [this] { ApplyChoices(); });
  // Without the filter, Enter in one of these fields would press the default button and close the
  // dialog instead of applying the text.
  for (QLineEdit* field : {extras_, fee_, feeRate_, perPayment_}) field->installEventFilter(this);

  grid->addWidget(label(Tr("Ca&rência:"), grace_), 0, 0);
  grid->addWidget(grace_, 0, 1);
  grid->addWidget(graceKind_, 0, 2);
  grid->addWidget(label(Tr("E&xtraordinárias:"), extras_), 1, 0);
  grid->addWidget(extras_, 1, 1, 1, 4);
  grid->addWidget(extraMode_, 1, 5);
  auto* costs = new QHBoxLayout;
  costs->setSpacing(units.X(2));
  costs->addWidget(fee_);
  costs->addWidget(label(Tr("no i&nício"), fee_));
  costs->addSpacing(units.X(4));
  costs->addWidget(feeRate_);
  costs->addWidget(label(Tr("&% do PV"), feeRate_));
  costs->addSpacing(units.X(4));
  costs->addWidget(perPayment_);
  costs->addWidget(label(Tr("por paga&mento"), perPayment_));
  for (QLineEdit* field : {fee_, feeRate_, perPayment_}) field->setMaximumWidth(units.X(50));
  grid->addWidget(new QLabel(QString::fromUtf8(Tr("Custos (CET):"))), 2, 0);
  grid->addLayout(costs, 2, 1, 1, 5);
  grid->addWidget(apply_, 0, 5);
  grid->setColumnStretch(3, 1);
  return grid;
}

// The total of the extra payments and the panel's further rows (CET, savings) under the
// totals, made anew at each filling.
void ScheduleDialog::FillMoreRows() {
  // Deleting a widget also takes it out of its layout, so the grid is back to the two totals
  // before new rows are added.
  for (QLabel* l : moreLabels_) delete l;
  moreLabels_.clear();
  std::vector<SchedulePanelRow> rows;
  if (!view_.totalExtra.empty()) rows.push_back({Tr(kTotalExtraText), view_.totalExtra, ""});
  rows.insert(rows.end(), view_.panel.more.begin(), view_.panel.more.end());
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (size_t r = 0; r < rows.size(); ++r) {
    // Grid rows 0 and 1 hold the totals, so the first further row, r = 0, goes into row 2.
    const int row = 2 + static_cast<int>(r);
    auto* name = new QLabel(QString::fromUtf8(rows[r][0].c_str()));
    moreGrid_->addWidget(name, row, 0);
    // A widget added to a dialog already on the screen starts hidden, and a layout ignores hidden
    // widgets. Shown now, it counts when Fill measures the dialog.
    name->show();
    moreLabels_.push_back(name);
    // A row with two figures is monthly and annual, as the panel's columns.
    const bool both = !rows[r][1].empty() && !rows[r][2].empty();
    for (int column = 1; column <= 2; ++column) {
      // Each row holds a caption, a monthly figure and an annual one; an empty figure gets no
      // label, and its cell stays free.
      if (rows[r][column].empty()) continue;
      auto* value = ValueLabel(fixed, Qt::AlignLeft, column == 1 ? "moreMonthly" : "moreAnnual");
      value->setText(QString::fromStdString(rows[r][column]));
      if (both)
        value->SetCaptions({name, columnHeadings_[column - 1]});
      else
        value->SetCaptions({name});
      moreGrid_->addWidget(value, row, column);
      value->show();
      moreLabels_.push_back(value);
    }
  }
}

// Enter, on the main keys or the keypad, applies the choices from any of the four text fields.
// Returning true swallows the key even when the choices were refused, so the dialog stays open
// with the text to correct.
bool ScheduleDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (watched == extras_ || watched == fee_ || watched == feeRate_ || watched == perPayment_)) {
      ApplyChoices();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A missing file or entry reads as an empty text and so means off.
bool ScheduleDialog::RememberedCents() {
  const platform::ProfileFile profile(platform::ConfigFilePath(QStringLiteral("NUMORA.INI")));
  return profile.ReadString(QLatin1String(kKindSection), QLatin1String(kCentsKey), QString()) ==
         QLatin1String("1");
}

AmortizationKind ScheduleDialog::RememberedKind(const EngineState& s) {
  // Equal payments are forced in BEGIN mode without touching the profile, so the remembered system
  // is back at the next opening in END mode.
  if (s.modes.beginMode) return AmortizationKind::EqualPayment;
  const platform::ProfileFile profile(platform::ConfigFilePath(QStringLiteral("NUMORA.INI")));
  const QString system =
      profile.ReadString(QLatin1String(kKindSection), QLatin1String(kKindKey), QString());
  return system.compare(QLatin1String(kSacValue), Qt::CaseInsensitive) == 0
             ? AmortizationKind::ConstantAmortization
             : AmortizationKind::EqualPayment;
}

void ScheduleDialog::Save() {
  const QString xlsx = QStringLiteral("XLSX (*.xlsx)");
  const QString csvRfc = QStringLiteral("CSV (RFC 4180) (*.csv)");
  const QString csvBr = QString::fromUtf8(Tr("CSV (planilha em português) (*.csv)"));
  QString filter = xlsx;
  QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The system may name no documents folder; the user's home folder is then offered.
  if (dir.isEmpty()) dir = QDir::homePath();
  QFileDialog dialog(this, QString::fromUtf8(Tr("Salvar Esquema de Amortização")),
                     QDir(dir).filePath(QStringLiteral("esquema.xlsx")),
                     xlsx + ";;" + csvRfc + ";;" + csvBr);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.selectNameFilter(filter);
  platform::FitColumnTitles(dialog);
  QString path;
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    path = dialog.selectedFiles().constFirst();
    filter = dialog.selectedNameFilter();
  }
  if (!path.isEmpty()) {
    // The filter chosen in the file dialog decides the format. The comparison is with the same
    // texts the dialog was given, and whatever is neither CSV filter is written as XLSX.
    const ScheduleFileFormat format = filter == csvRfc  ? ScheduleFileFormat::CsvRfc4180
                                      : filter == csvBr ? ScheduleFileFormat::CsvPortuguese
                                                        : ScheduleFileFormat::Xlsx;
    const QString suffix =
        format == ScheduleFileFormat::Xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    if (QFileInfo(path).suffix().isEmpty()) path += suffix;
    SaveTo(path, format);
  }
  RestoreDefaultButton();
}

// Writes the schedule shown to the path and tells the user if that fails. A failed write and a
// math fault while the sheet is made both end in the same message, each with its own reason.
bool ScheduleDialog::SaveTo(const QString& path, ScheduleFileFormat format) {
  std::string reason;
  bool saved = false;
  try {
    // Ends with the try block, so the hourglass is gone before the warning appears.
    BusyCursor busy;
    const Sheet sheet = MakeScheduleSheet(table_, engine_.machine.finN);
    saved = SaveScheduleSheet(sheet, format, path.toStdString(), reason);
  } catch (const MathError& fault) {
    reason = ScheduleFaultText(fault.code);
  }
  if (!saved) {
    // Path and reason are put in by a single arg call, so a path that itself contains "%2" is not
    // taken for a placeholder.
    QMessageBox::warning(this, windowTitle(),
                         QString::fromUtf8(Tr("Não foi possível salvar o esquema em \"%1\":\n%2"))
                             .arg(QDir::toNativeSeparators(path), QString::fromStdString(reason)));
  }
  return saved;
}

}  // namespace numora
