/*
 * Prints the schedule as fixed-pitch text, with a title, page footers and a progress box that can
 * cancel the job. PrintSchedule asks for a printer, renders the text from the snapshot and passes
 * both to PrintScheduleText, which splits the text into lines, counts the pages and draws them in
 * one loop. That loop handles pending events itself, since control does not return to the main
 * event loop until the job ends.
 */
#include "windows/schedule_print.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "base/language.h"
#include "engine/texts.h"
#include "windows/print_loader.h"
#include "windows/schedule_export.h"

namespace numora {
namespace {

// The loaded text must be a printf format taking two ints. The result is cut at 159 bytes.
QString Formatted(int text, int a, int b) {
  char line[160];
  std::snprintf(line, sizeof line, LoadText(text), a, b);
  return QString::fromUtf8(line);
}

// The progress box: printer, page being printed, and a button that cancels the job.
class PrintProgress final : public QDialog {
 public:
  PrintProgress(QWidget* owner, const QString& printerLine) : QDialog(owner) {
    setObjectName(QStringLiteral("PRINTDLGPROC"));
    setWindowTitle(QString::fromUtf8(Tr("Imprimindo...")));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* printer = new QLabel(printerLine);
    printer->setAlignment(Qt::AlignHCenter);
    page_ = new QLabel;
    page_->setAlignment(Qt::AlignHCenter);
    page_->setObjectName(QStringLiteral("page"));
    auto* cancel = new QPushButton(QString::fromUtf8(Tr("Cancela")));
    cancel->setDefault(true);
    layout->addWidget(printer);
    layout->addWidget(page_);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    connect(cancel, &QPushButton::clicked, this, &PrintProgress::reject);
    // Listening to the signal, not the button, makes Escape cancel the job as well. The flag is
    // read by the page loop, so the job stops there and not at the click.
    connect(this, &QDialog::rejected, this, [this] { cancelled_ = true; });
  }
  void ShowPage(int page, int pages) {
    page_->setText(Formatted(kTextSchedulePrintingPage, page, pages));
    // Repaints the page number and lets a click on the cancel button through while the page loop
    // is running.
    QApplication::processEvents();
  }
  bool Cancelled() const { return cancelled_; }

 private:
  QLabel* page_;
  bool cancelled_ = false;
};

// The print text in printed lines: carriage returns become blanks, and a line wider than the
// page goes on in the next line.
QStringList PrintedLines(const QString& text, int perLine) {
  QStringList lines;
  QString current;
  for (QChar c : text) {
    if (c == QLatin1Char('\n')) {
      lines.append(current);
      current.clear();
      continue;
    }
    // The test comes before the append, so a line of exactly perLine characters brings no empty
    // line after it. With perLine 80, 100 characters print as 80 and 20. perLine must be at least
    // 1.
    if (current.size() >= perLine) {
      lines.append(current);
      current.clear();
    }
    current.append(c == QLatin1Char('\r') ? QLatin1Char(' ') : c);
  }
  if (!current.isEmpty()) lines.append(current);
  return lines;
}

// Measures the lines before they are wrapped, so the result can exceed the page's width.
int WidestLine(const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, static_cast<int>(line.size()));
  return widest;
}

}  // namespace

PrintHeadings ScheduleHeadings(const ScheduleSnapshot& snapshot) {
  char name[160];
  std::snprintf(name, sizeof name, LoadText(kTextSchedulePrintJob), LoadText(kTextProgramName));
  PrintHeadings headings;
  headings.docName = QString::fromUtf8(name);
  headings.title = QString::fromUtf8(Tr("%1   Esquema de Amortização: %2"))
                       .arg(QString::fromUtf8(LoadText(kTextProgramName)),
                            QString::fromUtf8(AmortizationKindName(snapshot.params.kind)));
  return headings;
}

// Returns false when the job cannot start, a new page or the end of painting fails, or the user
// cancels.
bool PrintScheduleText(Printer& printer, const std::string& utf8, QWidget* owner,
                       const QString& printerLine, const PrintHeadings& headings) {
  const QString text = QString::fromStdString(utf8);
  // The name has to be set before the painter begins, because that starts the job.
  if (!headings.docName.isEmpty()) printer.SetDocName(headings.docName);
  QPagedPaintDevice& device = printer.Device();
  QPainter painter;
  if (!painter.begin(&device)) return false;
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(10);
  painter.setFont(font);
  // Taken from the painter once the font is set, so the measures are in the printer's own units.
  const QFontMetrics metrics = painter.fontMetrics();
  const int h = metrics.lineSpacing();
  const int charWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('0')));
  const QRect page = painter.viewport();
  const int perLine = std::max(1, page.width() / charWidth);
  // Centres the text by half the spare columns, at most one inch. With 100 columns, a widest line
  // of 80 and characters 10 wide, the margin is 20 * 10 / 2 = 100. Lines wider than the page give
  // a negative value, raised to 0.
  const int margin =
      std::clamp((perLine - WidestLine(text)) * charWidth / 2, 0, device.logicalDpiX());
  // The title and a blank line above the text of each page, the footer below it.
  const int titleLines = headings.title.isEmpty() ? 0 : 2;
  const int perPage = std::max(1, page.height() / h - 2 - titleLines);
  const QStringList lines = PrintedLines(text, perLine);
  // Rounds up: 120 lines at 56 per page give 175 / 56 = 3 pages. A text without lines still counts
  // as one page.
  const int pages = std::max(1, (static_cast<int>(lines.size()) + perPage - 1) / perPage);

  PrintProgress progress(owner, printerLine.isEmpty()
                                    ? QString::fromUtf8(LoadText(kTextSchedulePrinting))
                                    : printerLine);
  progress.show();
  bool ok = true;
  int next = 0;
  for (int p = 1; p <= pages && ok; ++p) {
    progress.ShowPage(p, pages);
    QString footer = Formatted(kTextSchedulePage, p, pages);
    if (!headings.footerDate.isEmpty())
      footer = headings.footerDate + QStringLiteral("   ") + footer;
    painter.drawText(page.width() / 2 - footer.size() * charWidth / 2,
                     page.height() - h + metrics.ascent(), footer);
    if (titleLines > 0) painter.drawText(margin, metrics.ascent(), headings.title);
    for (int row = 0; row < perPage && next < lines.size(); ++row, ++next)
      painter.drawText(margin, h * (row + titleLines) + metrics.ascent(), lines[next]);
    QApplication::processEvents();
    // Checked after drawing and before newPage, so a cancelled job starts no further page. The
    // last page asks for no new one, which would come out blank.
    if (progress.Cancelled()) {
      ok = false;
    } else if (p < pages && !device.newPage()) {
      ok = false;
    }
  }
  // Must come before end(), which would otherwise finish the job normally.
  if (!ok) printer.Abort();
  if (!painter.end()) ok = false;
  return ok;
}

void PrintSchedule(QWidget* owner, const ScheduleSnapshot& snapshot) {
  const std::unique_ptr<Printer> printer = AskForPrinter(owner, QString());
  // No printer, or further down an empty text, ends the call without a message.
  if (!printer) return;
  std::string text;
  {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    text = RenderSchedule(snapshot, ScheduleTextFormat::Print);
    QApplication::restoreOverrideCursor();
  }
  if (text.empty()) return;
  QString line = printer->Name();
  if (!line.isEmpty() && !printer->OutputFileName().isEmpty())
    line += QString::fromUtf8(LoadText(kTextSchedulePrintingOn)) + printer->OutputFileName();
  // The page loop handles events, so an enabled owner could be used, or start a second print, in
  // the middle of this one. It is enabled again before any message box opens.
  if (owner) owner->setEnabled(false);
  const bool printed = PrintScheduleText(*printer, text, owner, line, ScheduleHeadings(snapshot));
  if (owner) owner->setEnabled(true);
  if (!printed) {
    QApplication::beep();
    QMessageBox box(QMessageBox::Warning, QString(),
                    QString::fromUtf8(LoadText(kTextSchedulePrintFailed)), QMessageBox::Ok, owner);
    box.exec();
  }
}

}  // namespace numora
