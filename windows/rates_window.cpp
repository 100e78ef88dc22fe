/*
 * Answers equivalent-rate questions in a modeless dialog that computes its whole result list anew
 * on each change. An edit, a period box or the year button leads to ShowRows, which has Question
 * turn the fields into a RateQuestion, hands it with the holidays to AnswerRates and rebuilds the
 * list from the rows returned. rows_ and the list stay parallel, one item per row in the same
 * order, so the selected index finds the value that PutResultInX gives the calculator. The
 * constructor only prepares the window; Open places and shows it.
 */
#include "windows/rates_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "base/language.h"
#include "base/number_text.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/entry.h"
#include "engine/holiday_file.h"
#include "functions/date_text.h"
#include "platform/config_paths.h"
#include "windows/viewer.h"

namespace numora {
namespace {

constexpr const char* kCaption = TrLater("Taxas Equivalentes");
constexpr const char* kNotANumber = TrLater("%1: digite um número, como %2.");
constexpr const char* kNotADate = TrLater("Data errada: %1 (%2 ou AAAA-MM-DD).");
constexpr const char* kNothingChosen = TrLater("Escolha um resultado com valor para pôr em X.");
constexpr const char* kCalculatorBusy = TrLater(
    "A calculadora está programando (PRGM): saia do modo de programação para pôr um valor em X.");
constexpr const char* kNationalOnly = TrLater(" Só os feriados nacionais contam.");
constexpr int kShownBadLines = 5;  // bad lines named by number; more end in "..."
constexpr int kResultColumns = 2;

// Each item carries its RatePeriod as data, so the order and the wording of the items can change
// without touching PeriodOf, which reads the data back.
QComboBox* PeriodBox(const char* name) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromLatin1(name));
  for (const RatePeriod period : kRatePeriods)
    box->addItem(QString::fromUtf8(PeriodLabel(period)), static_cast<int>(period));
  return box;
}

RatePeriod PeriodOf(const QComboBox& box) {
  return static_cast<RatePeriod>(box.currentData().toInt());
}

// A period the box does not list gives index -1, which leaves the box with no current item;
// PeriodOf would then read 0 from the empty data. Pass only periods that were added.
void SelectPeriod(QComboBox& box, RatePeriod period) {
  box.setCurrentIndex(box.findData(static_cast<int>(period)));
}

QString DatePattern(int16_t dateMode) {
  return dateMode == kDateModeDMY ? QString::fromUtf8(Tr("DD.MM.AAAA"))
                                  : QString::fromUtf8(Tr("MM.DD.AAAA"));
}

// Why the user's holiday file counts for nothing or only in part; empty when it is fine.
QString HolidayProblem(const HolidayFileRead& read) {
  const QString name = QString::fromLatin1(kHolidayFileName);
  // Tested before the switch, so that a missing file gives no message: the user's file is
  // optional.
  if (read.Missing()) return {};
  switch (read.read) {
    case FileRead::Done:
      break;
    case FileRead::NotRegular:
      return name + Tr(" não é um arquivo comum.") + QString::fromUtf8(Tr(kNationalOnly));
    case FileRead::TooLarge:
      return name + Tr(" passa de 64 KiB.") + QString::fromUtf8(Tr(kNationalOnly));
    default:
      // The system's error text comes in the locale's encoding, unlike the UTF-8 texts of the
      // program, hence the different conversion.
      return QString::fromUtf8(Tr("Não pode ler %1: %2.%3"))
          .arg(name, QString::fromLocal8Bit(std::strerror(read.error)),
               QString::fromUtf8(Tr(kNationalOnly)));
  }
  if (read.badLines.empty()) return {};
  QStringList numbers;
  // With seven bad lines the message names the first five and then "..."; with exactly five it
  // names them all and adds no dots.
  for (size_t k = 0; k < read.badLines.size() && k < kShownBadLines; ++k)
    numbers << QString::number(read.badLines[k].number);
  if (read.badLines.size() > kShownBadLines) numbers << QStringLiteral("...");
  return QString::fromUtf8(read.badLines.size() == 1
                               ? Tr("%1: a linha %2 não é uma data e não conta.")
                               : Tr("%1: as linhas %2 não são datas e não contam."))
      .arg(name, numbers.join(QStringLiteral(", ")));
}

}  // namespace

RatesWindow::RatesWindow(Engine& engine, CalendarYear year, QWidget& mainWindow)
    : QDialog(&mainWindow), engine_(engine), mainWindow_(mainWindow), year_(year) {
  setObjectName(QStringLiteral("RATES"));
  setWindowTitle(QString::fromUtf8(Tr(kCaption)));
  setModal(false);
  // The order matters: Refresh can reach ShowRows, which needs the widgets from BuildFields and
  // the holidays from ReadHolidays.
  BuildFields();
  ReadHolidays();
  Refresh();
}

void RatesWindow::BuildFields() {
  // The widgets start without a parent. They get one when the layouts holding them are joined to
  // the window's own layout at the end, and are destroyed with the window.
  rate_ = new QLineEdit;
  rate_->setObjectName(QStringLiteral("rate"));
  period_ = PeriodBox("period");
  SelectPeriod(*period_, RatePeriod::Month);
  auto* takeX = new QPushButton(QString::fromUtf8(Tr("Tomar &X")));
  takeX->setObjectName(QStringLiteral("takeX"));
  // In a dialog, Enter in an edit field presses an auto-default button. It is turned off on all
  // three buttons, so that Enter in a field does not take X, put a value or close the window.
  takeX->setAutoDefault(false);
  auto* rateRow = new QHBoxLayout;
  rateRow->addWidget(rate_, 1);
  rateRow->addWidget(new QLabel(QStringLiteral("%")));
  rateRow->addWidget(period_);
  rateRow->addWidget(takeX);

  days360_ = new QRadioButton(QStringLiteral("3&60"));
  days360_->setObjectName(QStringLiteral("days360"));
  days365_ = new QRadioButton(QStringLiteral("36&5"));
  days365_->setObjectName(QStringLiteral("days365"));
  (year_ == CalendarYear::Days365 ? days365_ : days360_)->setChecked(true);
  auto* yearGroup = new QButtonGroup(this);
  yearGroup->addButton(days360_);
  yearGroup->addButton(days365_);
  auto* yearRow = new QHBoxLayout;
  yearRow->addWidget(days360_);
  yearRow->addWidget(days365_);
  yearRow->addStretch();

  compounding_ = PeriodBox("compounding");
  SelectPeriod(*compounding_, RatePeriod::Month);
  days_ = new QLineEdit;
  days_->setObjectName(QStringLiteral("days"));
  // Built by hand because only two kinds of day fit here, but with the same item data as
  // PeriodBox, so that PeriodOf reads it too.
  dayPeriod_ = new QComboBox;
  dayPeriod_->setObjectName(QStringLiteral("dayPeriod"));
  dayPeriod_->addItem(QString::fromUtf8(Tr("dias úteis")),
                      static_cast<int>(RatePeriod::BusinessDay));
  dayPeriod_->addItem(QString::fromUtf8(Tr("dias corridos")),
                      static_cast<int>(RatePeriod::CalendarDay));
  auto* daysRow = new QHBoxLayout;
  daysRow->addWidget(days_, 1);
  daysRow->addWidget(dayPeriod_);

  auto* form = new QFormLayout;
  form->addRow(QString::fromUtf8(Tr("&Taxa:")), rateRow);
  form->addRow(QString::fromUtf8(Tr("Dias corridos no ano:")), yearRow);
  form->addRow(QString::fromUtf8(Tr("&Capitalização:")), compounding_);
  form->addRow(QString::fromUtf8(Tr("&Fator em:")), daysRow);
  // QFormLayout makes a buddy by itself only for a row that holds a widget. These two rows hold
  // layouts, so without this their Alt keys would not reach the edit fields.
  static_cast<QLabel*>(form->labelForField(rateRow))->setBuddy(rate_);
  static_cast<QLabel*>(form->labelForField(daysRow))->setBuddy(days_);

  from_ = new QLineEdit;
  from_->setObjectName(QStringLiteral("from"));
  to_ = new QLineEdit;
  to_->setObjectName(QStringLiteral("to"));
  auto* fromLabel = new QLabel(QString::fromUtf8(Tr("&De:")));
  fromLabel->setBuddy(from_);
  auto* toLabel = new QLabel(QString::fromUtf8(Tr("&Até:")));
  toLabel->setBuddy(to_);
  auto* dates = new QGroupBox(QString::fromUtf8(Tr("Dias úteis")));
  auto* datesRow = new QHBoxLayout(dates);
  datesRow->addWidget(fromLabel);
  datesRow->addWidget(from_, 1);
  datesRow->addWidget(toLabel);
  datesRow->addWidget(to_, 1);

  results_ = new QTreeWidget;
  results_->setObjectName(QStringLiteral("results"));
  results_->setColumnCount(kResultColumns);
  results_->setHeaderLabels({QString::fromUtf8(Tr("Resultado")), QString::fromUtf8(Tr("Valor"))});
  results_->setRootIsDecorated(false);
  results_->setUniformRowHeights(true);
  results_->setAllColumnsShowFocus(true);
  results_->header()->setStretchLastSection(true);
  auto* resultsLabel = new QLabel(QString::fromUtf8(Tr("&Resultados:")));
  resultsLabel->setBuddy(results_);

  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);

  put_ = new QPushButton(QString::fromUtf8(Tr("&Pôr em X")));
  put_->setObjectName(QStringLiteral("putX"));
  put_->setAutoDefault(false);
  auto* close = new QPushButton(QString::fromUtf8(Tr("Encerra")));
  close->setObjectName(QStringLiteral("closeButton"));
  close->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(put_);
  buttons->addStretch();
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(dates);
  layout->addWidget(resultsLabel);
  layout->addWidget(results_, 1);
  layout->addWidget(status_);
  layout->addLayout(buttons);

  // Connected last: the slots use the list, the status line and the put button, and the starting
  // choices made above must not set them off. textEdited reports only the person's typing, so the
  // setText in TakeX does not clear takenX_.
  for (QLineEdit* edit : {rate_, days_, from_, to_}) {
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
      if (edit == rate_) takenX_.reset();
      ShowRows();
    });
  }
  for (QComboBox* box : {period_, compounding_, dayPeriod_})
    connect(box, &QComboBox::currentIndexChanged, this, &RatesWindow::ShowRows);
  // The two buttons exclude each other, so listening to one of them catches both directions and
  // gives a single yearChanged for each switch.
  connect(days365_, &QRadioButton::toggled, this, [this](bool on) {
    year_ = on ? CalendarYear::Days365 : CalendarYear::Days360;
    ShowRows();
    emit yearChanged();
  });
  connect(takeX, &QPushButton::clicked, this, &RatesWindow::TakeX);
  connect(put_, &QPushButton::clicked, this, &RatesWindow::PutResultInX);
  connect(results_, &QTreeWidget::itemActivated, this, [this] { PutResultInX(); });
  // The selected row may be a result without a value, or there may be none (row -1); the button is
  // enabled only when there is a value to put.
  connect(results_, &QTreeWidget::currentItemChanged, this, [this] {
    const int row = results_->currentIndex().row();
    put_->setEnabled(row >= 0 && row < static_cast<int>(rows_.size()) && rows_[row].value);
  });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void RatesWindow::Open() {
  // Read again here, so that the rows shown on opening use the file as it is now. The rows come
  // before adjustSize because they set the list's minimum size, and the window is placed only once
  // its size is known.
  ReadHolidays();
  ShowRows();
  adjustSize();
  PlaceNewWindow(*this, mainWindow_, kTapeSides);
  show();
  raise();
  activateWindow();
  rate_->setFocus();
}

void RatesWindow::ReadHolidays() {
  // Starts from a fresh calendar, so that dates from an earlier read do not stay when the file has
  // since lost them.
  holidays_ = HolidayCalendar();
  const std::string path = platform::ConfigFilePath(kHolidayFileName).toStdString();
  holidayProblem_ = HolidayProblem(ReadHolidayFile(path, engine_.state.modes.dateMode, holidays_));
}

void RatesWindow::Refresh() {
  // Called after every key: only a change of the date order or the separators shows anew.
  const ShownSettings shown{engine_.state.modes.dateMode, engine_.state.separators.thousandsSep,
                            engine_.state.separators.decimalSep};
  if (shown == shown_) return;
  shown_ = shown;
  // Typed texts are not rewritten; they are read again under the new settings. With the day first,
  // 03.04.2024 is 3 April; after a change to month first the same text is 4 March.
  const QString pattern = DatePattern(engine_.state.modes.dateMode);
  from_->setPlaceholderText(pattern);
  to_->setPlaceholderText(pattern);
  ShowRows();
}

void RatesWindow::TakeX() {
  const Real x = engine_.machine.x;
  rate_->setText(QString::fromStdString(ResultNumberText(x, engine_.state.separators.thousandsSep,
                                                         engine_.state.separators.decimalSep)));
  // Keeps X itself beside its text, so the calculation does not depend on how many digits the
  // field shows. It holds until the person edits the rate. setText does not emit textEdited, so
  // the rows are refreshed by hand.
  takenX_ = x;
  ShowRows();
}

// The fields as a question to the core; problem names the first field that holds no number
// or date (the rows it feeds then have no value).
RateQuestion RatesWindow::Question(QString& problem) const {
  const EngineState& s = engine_.state;
  const NumberSeparators separators = UserSeparators(s);
  const QString example = QString::fromStdString(
      ResultNumberText(1.2L, s.separators.thousandsSep, s.separators.decimalSep));
  // An empty field is no error: it gives no value and no message. An unreadable one gives no value
  // either, but sets problem only if no earlier field did, so the order of the calls below decides
  // which is named: rate, days, from, to.
  const auto number = [&](const QLineEdit& edit, const char* name) -> std::optional<Real> {
    const QString text = edit.text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    const auto value = ParseNumberText(text.toStdString(), separators);
    if (!value && problem.isEmpty())
      problem = QString::fromUtf8(Tr(kNotANumber)).arg(QString::fromUtf8(name), example);
    return value;
  };
  const auto date = [&](const QLineEdit& edit) -> std::optional<CalendarDate> {
    const QString text = edit.text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    const auto value = ParseDateText(text.toStdString(), s.modes.dateMode);
    // Both texts go in with one arg call, so a "%2" typed into the field is shown as typed and not
    // replaced by the pattern.
    if (!value && problem.isEmpty())
      problem = QString::fromUtf8(Tr(kNotADate)).arg(text, DatePattern(s.modes.dateMode));
    return value;
  };
  RateQuestion q;
  // A value taken from X wins over the field's text, which is then not parsed and cannot cause a
  // problem message.
  q.ratePercent = takenX_ ? takenX_ : number(*rate_, Tr("Taxa"));
  q.period = PeriodOf(*period_);
  q.year = year_;
  q.compounding = PeriodOf(*compounding_);
  q.days = number(*days_, Tr("Fator em"));
  q.dayPeriod = PeriodOf(*dayPeriod_);
  q.from = date(*from_);
  q.to = date(*to_);
  return q;
}

void RatesWindow::ShowRows() {
  QString problem;
  const RateQuestion question = Question(problem);
  // Read before clear() drops the current item. The selection is kept by position, so a row number
  // past the end of the new list leaves nothing selected.
  const int chosen = results_->currentIndex().row();
  rows_ = AnswerRates(question, holidays_, engine_.state.modes.dateMode,
                      engine_.state.separators.thousandsSep, engine_.state.separators.decimalSep);
  results_->clear();
  for (const RateRow& row : rows_) {
    auto* item = new QTreeWidgetItem(
        results_, {QString::fromStdString(row.label), QString::fromStdString(row.text)});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  }
  if (chosen >= 0 && chosen < results_->topLevelItemCount())
    results_->setCurrentItem(results_->topLevelItem(chosen));
  // Set directly from the new rows, because the same position may have gained or lost its value
  // with this change.
  put_->setEnabled(chosen >= 0 && chosen < static_cast<int>(rows_.size()) && rows_[chosen].value);
  // Every row shows whole: the list is at least as wide as its columns.
  const QFontMetrics metrics(results_->font());
  // The headings count too, so a column is never narrower than its title.
  int labels = metrics.horizontalAdvance(results_->headerItem()->text(0));
  int values = metrics.horizontalAdvance(results_->headerItem()->text(1));
  for (const RateRow& row : rows_) {
    labels = std::max(labels, metrics.horizontalAdvance(QString::fromStdString(row.label)));
    values = std::max(values, metrics.horizontalAdvance(QString::fromStdString(row.text)));
  }
  const int padding = 4 * metrics.averageCharWidth();  // the cells' margins and a gap
  results_->setColumnWidth(0, labels + padding);
  // With labels 120 wide, values 90 and an average character of 7, the padding is 28: the first
  // column gets 148 and the list 120 + 90 + 56 = 266, plus its frame and the scroll bar. The bar's
  // width is counted even while it is hidden, so that it covers no value when it appears.
  const int width = labels + values + 2 * padding + 2 * results_->frameWidth() +
                    results_->verticalScrollBar()->sizeHint().width();
  results_->setMinimumWidth(width);
  // The first row's height stands for all of them, as the list has uniform row heights. One row
  // more is added as spare room.
  results_->setMinimumHeight(results_->sizeHintForRow(0) * (static_cast<int>(rows_.size()) + 1) +
                             results_->header()->sizeHint().height() + 2 * results_->frameWidth());
  QStringList messages;
  if (!problem.isEmpty()) messages << problem;
  // A holiday file problem is told only when both dates were read; a question about rates alone is
  // not disturbed by it. This also replaces any message left by PutResultInX.
  if (!holidayProblem_.isEmpty() && question.from && question.to) messages << holidayProblem_;
  status_->setText(messages.join(QLatin1Char('\n')));
  status_->setVisible(!messages.isEmpty());
}

bool RatesWindow::PutResultInX() {
  const int row = results_->currentIndex().row();
  // Reached also by activating a row in the list, which the disabled button does not prevent, so
  // the value is checked again here.
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !rows_[row].value) {
    QApplication::beep();
    status_->setText(QString::fromUtf8(Tr(kNothingChosen)));
    status_->setVisible(true);
    return false;
  }
  // A running program is stopped before the value is put, and it stays stopped even if the put is
  // then refused.
  if (engine_.state.runState == kRunning) StopProgram(engine_);
  if (!PutValueInX(engine_, *rows_[row].value, rows_[row].label)) {
    QApplication::beep();
    status_->setText(QString::fromUtf8(Tr(kCalculatorBusy)));
    status_->setVisible(true);
    return false;
  }
  // DataWindows answers this by refreshing the open viewers, this window included; Refresh then
  // returns early, since putting a value leaves the date order and separators alone.
  emit valuePut();
  return true;
}

// The dialog is hidden at once, but destroyed only when control is back in the event loop, since
// this call may come from one of its own widgets. What was typed is lost with it; DataWindows
// keeps only the year.
void RatesWindow::accept() {
  QDialog::accept();
  deleteLater();
}

// The close button, the title bar and Escape all end here, because QDialog turns closing a visible
// dialog into reject(). Without deleteLater each opening would leave a hidden window behind, as
// DataWindows makes a new one every time.
void RatesWindow::reject() {
  QDialog::reject();
  deleteLater();
}

}  // namespace numora
