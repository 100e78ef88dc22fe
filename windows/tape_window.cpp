/*
 * Shows the tape's lines in a read-only text box and lets the user clear, copy, print or save
 * them. The box is a view: copying, printing and saving take their text from the tape itself, so
 * they don't depend on what has been refreshed. New lines arrive through RequestRefresh, whose
 * timer calls Refresh, and shown_ remembers how far the tape had been written at that point. The
 * file and printer dialogs are kept apart from SaveTo and PrintTo, which do the work and report
 * failure to their callers.
 */
#include "windows/tape_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "base/atomic_file.h"
#include "base/language.h"
#include "engine/texts.h"
#include "platform/file_dialog.h"
#include "windows/core/tape.h"
#include "windows/core/tape_file.h"
#include "windows/print_loader.h"
#include "windows/schedule_print.h"
#include "windows/window_placement.h"

namespace numora {
namespace {

constexpr const char* kCaption = TrLater("Fita");
constexpr const char* kSaveCaption = TrLater("Salvar Fita");
constexpr const char* kTextFilter = TrLater("Texto (*.txt)");
constexpr const char* kCsvFilter = TrLater("CSV (*.csv)");
constexpr const char* kAllFilesFilter = TrLater("Todos os arquivos (*)");
constexpr const char* kDefaultFileName = TrLater("fita.txt");
constexpr const char* kSaveFailed = TrLater("Não foi possível salvar a fita em %1:\n%2");
constexpr const char* kPrintFailed = TrLater("Não foi possível imprimir a fita.");
constexpr int kVisibleColumns = 30;  // characters of the widest line seen without scrolling
constexpr int kVisibleLines = 20;
// New lines wait this long at most; a person sees them at once, a program's burst is one refresh.
constexpr int kRefreshMilliseconds = 25;

// The button has no parent here; it gets one when the row's layout is installed in the dialog.
// Without setAutoDefault(false), Enter in the dialog could press one of these buttons.
QPushButton* AddButton(QHBoxLayout& row, const char* text, const char* name) {
  auto* button = new QPushButton(QString::fromUtf8(text));
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  row.addWidget(button);
  return button;
}

}  // namespace

TapeWindow::TapeWindow(Tape& tape, QWidget& mainWindow)
    : QDialog(&mainWindow), tape_(tape), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("TAPE"));
  setWindowTitle(QString::fromUtf8(Tr(kCaption)));
  setModal(false);
  // The calculator keeps the keyboard: the tape is looked at, its buttons clicked.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Single shot: the timer runs again only after another RequestRefresh.
  refreshTimer_.setSingleShot(true);
  refreshTimer_.setInterval(kRefreshMilliseconds);
  connect(&refreshTimer_, &QTimer::timeout, this, &TapeWindow::Refresh);

  lines_ = new QPlainTextEdit;
  lines_->setObjectName(QStringLiteral("tapeLines"));
  lines_->setReadOnly(true);
  // A line wider than the window goes on in the next one: no text is ever cut off.
  lines_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The box drops its oldest lines at the tape's own limit, so appending can't make it outgrow the
  // tape.
  lines_->setMaximumBlockCount(static_cast<int>(kTapeLineLimit));
  lines_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  const QFontMetrics metrics(lines_->font());
  lines_->setMinimumSize(metrics.horizontalAdvance(QString(kVisibleColumns, QLatin1Char('0'))),
                         metrics.lineSpacing() * 4);

  auto* buttons = new QHBoxLayout;
  connect(AddButton(*buttons, Tr("&Limpar"), "clearButton"), &QPushButton::clicked, this,
          &TapeWindow::ClearTape);
  connect(AddButton(*buttons, Tr("&Copiar"), "copyButton"), &QPushButton::clicked, this,
          &TapeWindow::CopyTape);
  connect(AddButton(*buttons, Tr("&Imprimir"), "printButton"), &QPushButton::clicked, this,
          &TapeWindow::AskAndPrint);
  connect(AddButton(*buttons, Tr("&Salvar..."), "saveButton"), &QPushButton::clicked, this,
          &TapeWindow::AskAndSave);
  buttons->addStretch();
  connect(AddButton(*buttons, Tr("Encerra"), "closeButton"), &QPushButton::clicked, this,
          &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lines_, 1);
  layout->addLayout(buttons);
  // The width is at least what the layout asks for; the height of 20 text lines includes the row
  // of buttons.
  resize(std::max(sizeHint().width(), minimumSizeHint().width()),
         metrics.lineSpacing() * kVisibleLines);
}

void TapeWindow::Open() {
  PlaceNewWindow(*this, mainWindow_, kTapeSides);
  show();
  Refresh();
  // The zero timer fires once control is back in the event loop, so the main window is activated
  // after show has done its work.
  QTimer::singleShot(0, this, &TapeWindow::GiveFocusBack);
}

void TapeWindow::RequestRefresh() {
  // A running timer is left alone. Restarting it for each line would let a steady stream of lines
  // put the refresh off again and again.
  if (!refreshTimer_.isActive()) refreshTimer_.start();
}

// Appends the lines written since the last refresh in one block of text; when more were
// written than the tape keeps, the window starts over with what it keeps.
void TapeWindow::Refresh() {
  const auto& lines = tape_.Lines();
  const uint64_t fresh = tape_.Written() - shown_;
  shown_ = tape_.Written();
  if (fresh == 0) return;
  size_t from = 0;
  if (fresh >= lines.size())
    lines_->clear();
  else
    from = lines.size() - static_cast<size_t>(fresh);
  QString text;
  for (size_t k = from; k < lines.size(); ++k) {
    // The separator goes between lines only, since appendPlainText starts a new paragraph by
    // itself.
    if (k > from) text += QLatin1Char('\n');
    text += QString::fromStdString(lines[k].text);
  }
  lines_->appendPlainText(text);
  lines_->verticalScrollBar()->setValue(lines_->verticalScrollBar()->maximum());
}

void TapeWindow::ClearTape() {
  tape_.Clear();
  lines_->clear();
  // The count is read after the clear, so the next Refresh counts only lines written from here on,
  // whatever Clear does to the count.
  shown_ = tape_.Written();
  emit cleared();
}

void TapeWindow::CopyTape() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(tape_.Text()));
}

TapeSaveFormat TapeWindow::FormatOf(const QString& path) {
  // The case of the ending is ignored: "fita.CSV" gives Csv, while "fita.csv.txt" gives Text.
  return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? TapeSaveFormat::Csv
                                                                    : TapeSaveFormat::Text;
}

bool TapeWindow::SaveTo(const QString& path, QString& error, TapeSaveFormat format) {
  const std::string text = format == TapeSaveFormat::Csv ? TapeCsv(tape_.Lines()) : tape_.Text();
  std::string reason;
  // The path is turned into the system's file name encoding here, and the reason is read back
  // below as local 8-bit text. The error string is left untouched on success.
  if (WriteFileAtomically(QFile::encodeName(path).toStdString(), text, reason)) return true;
  error = QString::fromLocal8Bit(reason.c_str());
  return false;
}

bool TapeWindow::PrintTo(Printer& printer) {
  QString line = printer.Name();
  // A printer without a name is shown by its output file instead.
  if (line.isEmpty()) line = printer.OutputFileName();
  const QString date = QString::fromStdString(TapeDate(tape_.Now(), tape_.DateOrder()));
  PrintHeadings headings;
  headings.docName = QStringLiteral("%1 %2").arg(QString::fromUtf8(LoadText(kTextProgramName)),
                                                 QString::fromUtf8(Tr(kCaption)));
  // The title stays empty, so the pages carry no title line.
  headings.footerDate = date;
  return PrintScheduleText(printer, tape_.Text(), this, line, headings);
}

void TapeWindow::AskAndSave() {
  // This one string is both offered as a filter and compared with the chosen one, so the
  // comparisons below match exactly.
  const QString csvFilter = QString::fromUtf8(Tr(kCsvFilter));
  QFileDialog dialog(this, QString::fromUtf8(Tr(kSaveCaption)), QDir::homePath());
  dialog.setNameFilters(
      {QString::fromUtf8(Tr(kTextFilter)), csvFilter, QString::fromUtf8(Tr(kAllFilesFilter))});
  dialog.setObjectName(QStringLiteral("SaveTape"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Sets the suffix for a bare name before any filter is picked; the handler below runs only when
  // the choice changes.
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.selectFile(QString::fromUtf8(Tr(kDefaultFileName)));
  platform::FitColumnTitles(dialog);
  // The suffix added to a bare name follows the form chosen.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, csvFilter](const QString& f) {
    dialog.setDefaultSuffix(f == csvFilter ? QStringLiteral("csv") : QStringLiteral("txt"));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  // The CSV filter wins over the name: "fita.txt" saved under it holds CSV. Under the other
  // filters the name decides, so "fita.csv" is CSV there too.
  const TapeSaveFormat format =
      dialog.selectedNameFilter() == csvFilter ? TapeSaveFormat::Csv : FormatOf(path);
  QString error;
  if (!SaveTo(path, error, format))
    Failed(QString::fromUtf8(Tr(kSaveFailed)).arg(QDir::toNativeSeparators(path), error));
}

void TapeWindow::AskAndPrint() {
  const std::unique_ptr<Printer> printer = AskForPrinter(this, QString::fromUtf8(Tr(kCaption)));
  // No printer means there is nothing to print, and no message is shown.
  if (!printer) return;
  // While the job runs the window takes no input, so its buttons can't clear the tape or start a
  // second job.
  setEnabled(false);
  const bool printed = PrintTo(*printer);
  setEnabled(true);
  if (!printed) Failed(QString::fromUtf8(Tr(kPrintFailed)));
}

void TapeWindow::Failed(const QString& text) {
  QApplication::beep();
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(Tr(kCaption)), text, QMessageBox::Ok,
                  this);
  box.exec();
}

void TapeWindow::accept() {
  QDialog::accept();
  // Deletion waits for the event loop, because this can be called from a signal of one of the
  // window's own buttons. The window must therefore be created with new, and pointers to it go
  // stale after closing.
  deleteLater();
}

void TapeWindow::reject() {
  // Qt's dialog close event ends in reject, so the Encerra button and the window's close box come
  // through here too.
  QDialog::reject();
  deleteLater();
}

void TapeWindow::GiveFocusBack() {
  mainWindow_.activateWindow();
}

}  // namespace numora
