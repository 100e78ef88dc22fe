// The schedule dialog, its copy to the clipboard, the graph and printing to PDF.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/print_module.h"
#include "windows/core/schedule_chart.h"
#include "windows/core/schedule_text.h"
#include "windows/schedule_dialog.h"
#include "windows/schedule_export.h"
#include "windows/schedule_figure.h"
#include "windows/schedule_graph.h"
#include "windows/schedule_print.h"

namespace numora {
namespace {

// Builds loans from the calculator's registers and follows each through the dialog, the clipboard,
// saved files, the graph and a PDF. A Loan holds an engine with this shell attached, which records
// message boxes and beeps instead of showing them, so failures on opening can be read as strings.
// Loan::Table makes the schedule that a ScheduleDialog or GraphDialog is given; the tests then
// find child widgets by object name and compare their texts. Expected texts are built from the
// same registers before these change. Tests that depend on remembered choices put a FreshSettings
// ahead of the dialog.
class RecordingShell : public Shell {
 public:
  // Filled together, so texts[k] and captions[k] belong to the same message.
  std::vector<std::string> texts, captions;
  int beeps = 0;
  void Beep(BeepKind) override { ++beeps; }
  void MessageBox(const char* text, const char* caption, MessageIcon) override {
    // Stored as strings, so the record does not depend on how long the caller's text lives.
    texts.push_back(text);
    captions.push_back(caption);
  }
};

// The engine is handed the address of the shell member, so a Loan has to stay where it was built
// and is not to be copied.
struct Loan {
  Engine engine;
  RecordingShell shell;
  // The rate is a fraction per period: 0.01 is 1 % and -1 is -100 %. The registers are set
  // directly, with no keys pressed.
  Loan(Real n, Real i, Real pv, Real fv = 0) {
    engine.machine.finN = n;
    engine.machine.finI = i;
    engine.machine.finPV = pv;
    engine.machine.finFV = fv;
    engine.AttachShell(&shell);
  }
  // Built anew from the registers as they are at the call, so a table taken after a register
  // changed is a different schedule.
  ScheduleTable Table() const {
    ScheduleTable t;
    EXPECT_TRUE(BuildSchedule(ScheduleParamsFrom(engine.machine, engine.state), t));
    return t;
  }
};

// Searches the whole tree below w. A missing child is reported with its name, as this function
// returns a value and so cannot use ASSERT.
template <typename T>
T* Find(const QWidget& w, const char* name) {
  T* child = w.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// Reads the model and not the screen, so rows scrolled out of view can be checked too. Rows count
// from 0: period 1 is row 0.
QString Cell(const QTableView& table, int row, int column) {
  return table.model()->index(row, column).data().toString();
}

// Grabs a window to a PNG when SCHEDULE_SCREENSHOTS names a folder (to look at, not compared).
void Screenshot(QWidget& w, const char* name) {
  const QByteArray dir = qgetenv("SCHEDULE_SCREENSHOTS");
  if (dir.isEmpty()) return;
  w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

TEST(ScheduleDialogUi, ShowsPanelTotalsHeadingAndOneLinePerPeriod) {
  Loan loan(365, 0.01L, 100000);
  ScheduleDialog dialog(loan.engine, loan.Table(), nullptr);
  // Fill puts the schedule into the widgets and comes before show, so the layout measures the real
  // texts.
  dialog.Fill();
  dialog.show();
  // Sizes are settled once the window is on screen; the label widths checked below would mean
  // nothing before that.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.objectName(), "ANNUITYDLG");
  EXPECT_EQ(dialog.windowTitle(), "Esquema de Amortização");
  auto* list = Find<QTableView>(dialog, "periods");
  EXPECT_EQ(list->model()->rowCount(), 365);
  EXPECT_GE(dialog.ListWidthInCharacters(), 52u);  // room for the wide layout
  EXPECT_EQ(list->model()->columnCount(), 5);
  EXPECT_EQ(Cell(*list, 0, 0), "1");
  EXPECT_EQ(Cell(*list, 0, 1), "100,000.00");
  // In these names the first digit is the column, 1 monthly and 2 annual, and the last is the row.
  // So value201 is the term in years: 365 = 30 x 12 + 5.
  EXPECT_EQ(Find<QLabel>(dialog, "value201")->text(), "30 ano(s) 5 mes(es)");
  EXPECT_EQ(Find<QLabel>(dialog, "value101")->text(), "365");
  EXPECT_TRUE(Find<QPushButton>(dialog, "graph")->isEnabled());
  // No label is narrower than its text.
  for (QLabel* label : dialog.findChildren<QLabel*>())
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  Screenshot(dialog, "schedule_dialog.png");
}

// A screen reader finds a table of periods with named column headers, and each panel figure
// labelled by its row's caption and its column's heading.
TEST(ScheduleDialogUi, TableAndFiguresAreNamedForScreenReaders) {
  Loan loan(12, 0.01L, 1000);
  ScheduleDialog dialog(loan.engine, loan.Table(), nullptr);
  dialog.Fill();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* list = Find<QTableView>(dialog, "periods");
  // Qt makes the accessible object for a widget on request, so no screen reader has to be running.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Table);
  QAccessibleTableInterface* table = face->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 12);
  ASSERT_EQ(table->columnCount(), 5);
  QStringList headers;
  for (int c = 0; c < table->columnCount(); ++c) {
    // A header is reached through a cell of its column, here the one in the first row.
    QAccessibleInterface* cell = table->cellAt(0, c);
    ASSERT_NE(cell, nullptr);
    // The header cells come back new and unowned; handing each to the accessibility cache (as
    // a screen reader's bridge does when it names them) lets Qt own and free them.
    const QList<QAccessibleInterface*> header = cell->tableCellInterface()->columnHeaderCells();
    for (QAccessibleInterface* h : header) QAccessible::uniqueId(h);
    ASSERT_EQ(header.size(), 1);
    // The spoken name has a space where the heading on screen breaks the line.
    headers << header[0]->text(QAccessible::Name);
  }
  EXPECT_EQ(headers, (QStringList{"Período", "Saldo Efetivo", "Pagamento Principal",
                                  "Pagamento Juros", "Saldo"}));
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "1");
  EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), "1,000.00");
  // Row 11 is the twelfth and last period, where the balance has to come out at zero.
  EXPECT_EQ(table->cellAt(11, 4)->text(QAccessible::Name), "0.00");
  // On screen the heading reads as the exports name it, top to bottom.
  EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), "Saldo\nEfetivo");

  // The keyboard moves through the cells; Tab leaves the table.
  list->setFocus();
  list->setCurrentIndex(list->model()->index(0, 0));
  // From (0, 0), Down goes to (1, 0) and Right to (1, 1).
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Right);
  EXPECT_EQ(list->currentIndex(), list->model()->index(1, 1));
  QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(list->currentIndex().row(), 11);
  // With this on, Tab would step from cell to cell and keyboard users could not get past the
  // table.
  EXPECT_FALSE(list->tabKeyNavigation());

  // The captions are the labels joined with '|', the row's first and then the column's. The total
  // of interest stands outside the two columns and has one label.
  struct Figure {
    const char* name;
    const char* captions;
  } figures[] = {{"value101", "Prazo (n)|Mensal"},
                 {"value202", "Juro Nominal (i)|Anual"},
                 {"value104", "Pagamento|Mensal"},
                 {"totalInterest", "Total de Juros"}};
  for (const Figure& f : figures) {
    QAccessibleInterface* figure =
        QAccessible::queryAccessibleInterface(Find<QLabel>(dialog, f.name));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->text(QAccessible::Name), Find<QLabel>(dialog, f.name)->text());
    QStringList labels;
    // Asks for the objects that label this figure; the first of each pair is the labelling object.
    for (const auto& relation : figure->relations(QAccessible::Label))
      labels << relation.first->text(QAccessible::Name);
    EXPECT_EQ(labels.join('|'), f.captions) << f.name;
  }
}

TEST(ScheduleDialogUi, OnePeriodDisablesTheGraph) {
  // One period is the smallest schedule that opens: the list still has its row, but there is no
  // graph to open. The state of the button can be read without showing the dialog.
  Loan loan(1, 0.01L, 1000);
  ScheduleDialog dialog(loan.engine, loan.Table(), nullptr);
  dialog.Fill();
  EXPECT_FALSE(Find<QPushButton>(dialog, "graph")->isEnabled());
  EXPECT_EQ(Find<QTableView>(dialog, "periods")->model()->rowCount(), 1);
}

// The cases take both ends of the term (0 and 2045, one past the 2044 that other tests use), a
// growth factor of zero, and an overflow: 1e4931 times a rate of 100 is already 1e4933, above the
// 1.19e4932 an 80-bit long double can hold. A null text is not compared, since those words come
// from the math library.
TEST(ScheduleDialogUi, OpeningFailuresShowTheirMessageAndEndWithZero) {
  struct Case {
    Real n, i, pv;
    const char* text;
    const char* caption;
  } cases[] = {
      {0, 0.01L, 1000, "Not enough memory!", ""},
      {2045, 0.01L, 1000, "Not enough memory!", ""},
      {5, -1, 1000, nullptr, "Error..."},  // i = -100 %: the math library's domain error
      {5, 100, 1e4931L, "ERROR: Bad Annuity Data", "NUMORA"},  // an overflow
  };
  for (const Case& c : cases) {
    Loan loan(c.n, c.i, c.pv);
    // Open gives back 0 without waiting for the user. Its messages go through the engine's shell,
    // which is why the record sees them and no modal box stops the test.
    EXPECT_EQ(ScheduleDialog::Open(loan.engine, nullptr), 0);
    // One failure gives one message; the ASSERT also guards the indexing below.
    ASSERT_EQ(loan.shell.texts.size(), 1u);
    if (c.text) {
      EXPECT_EQ(loan.shell.texts[0], c.text);
    }
    EXPECT_EQ(loan.shell.captions[0], c.caption);
  }
}

// Empty when the clipboard has no data at all and when it lacks this format; callers that expect
// emptiness accept both.
QByteArray ClipboardData(const char* mime) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data ? data->data(QString::fromLatin1(mime)) : QByteArray();
}

// Points the settings folder at a fresh one for the life of the fixture.
class FreshSettings {
 public:
  // old_ is filled by the initializer, before the body overwrites the variable.
  FreshSettings() : old_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
  }
  // Runs before the members are destroyed, so the variable has left the folder by the time dir_
  // deletes it.
  ~FreshSettings() { qputenv("XDG_CONFIG_HOME", old_); }
  QString Ini() const { return dir_.filePath("numora/NUMORA.INI"); }
  // A file not yet written reads as empty text, so a contains check fails with a message instead
  // of a crash.
  QString Read() const {
    QFile f(Ini());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  void Write(const QByteArray& text) const {
    // QFile creates a file but not its folder.
    QDir().mkpath(dir_.filePath("numora"));
    QFile f(Ini());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }

 private:
  QTemporaryDir dir_;
  QByteArray old_;
};

// "Copiado" stays only while the clipboard holds the schedule shown.
TEST(ScheduleCopyUi, CopiedGoesWhenTheScheduleOrTheClipboardChanges) {
  FreshSettings settings;
  Loan loan(24, 0.01L, 10000);
  ScheduleDialog dialog(loan.engine, loan.Table(), nullptr);
  dialog.Fill();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* copy = Find<QPushButton>(dialog, "copy");
  QTest::mouseClick(copy, Qt::LeftButton);
  EXPECT_EQ(copy->text(), "Copiado");
  // Another amortization system makes another schedule, so the clipboard no longer holds what is
  // shown and the button takes back its first caption.
  QTest::mouseClick(Find<QRadioButton>(dialog, "sac"), Qt::LeftButton);
  EXPECT_EQ(copy->text(), "&Copiar p/ Clipboard");
  QTest::mouseClick(copy, Qt::LeftButton);
  EXPECT_EQ(copy->text(), "Copiado");
  // Rounding to cents changes the table as well, and withdraws the caption in the same way.
  Find<QCheckBox>(dialog, "cents")->click();
  EXPECT_EQ(copy->text(), "&Copiar p/ Clipboard");
  QTest::mouseClick(copy, Qt::LeftButton);
  QGuiApplication::clipboard()->setText("42");
  // Gives the event loop a turn, in case the news of the clipboard change arrives as an event.
  QApplication::processEvents();
  EXPECT_EQ(copy->text(), "&Copiar p/ Clipboard");
}

TEST(ScheduleKindUi, SacIsChosenShownAndRemembered) {
  FreshSettings settings;
  Loan loan(120, 0.01L, 120000);
  // Nothing has been stored in the fresh folder, so this is the default.
  EXPECT_EQ(ScheduleDialog::RememberedKind(loan.engine.state), AmortizationKind::EqualPayment);
  ScheduleDialog dialog(loan.engine, loan.Table(), nullptr);
  dialog.Fill();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* price = Find<QRadioButton>(dialog, "price");
  auto* sac = Find<QRadioButton>(dialog, "sac");
  EXPECT_TRUE(price->isChecked());
  EXPECT_EQ(sac->text(), "Amortização constante (SAC)");
  QTest::mouseClick(sac, Qt::LeftButton);
  EXPECT_EQ(dialog.Kind(), AmortizationKind::ConstantAmortization);
  auto* list = Find<QTableView>(dialog, "periods");
  // The principal is the same in all periods: 120,000 / 120 = 1,000. Row 119 is the last one.
  EXPECT_EQ(Cell(*list, 0, 2), "-1,000.00");
  EXPECT_EQ(Cell(*list, 119, 2), "-1,000.00");
  // The first and the last payment under their own captions, not as monthly and annual.
  EXPECT_FALSE(Find<QLabel>(dialog, "value104")->isVisible());
  EXPECT_FALSE(Find<QLabel>(dialog, "value204")->isVisible());
  QStringList firstAndLast;
  // These figures exist while SAC is shown. Interest is 1 % of the balance, 1,200 at first and 10
  // at the end, so the payments run from 2,200 down to 1,010.
  for (auto* figure : dialog.findChildren<PanelFigure*>("moreMonthly")) {
    ASSERT_EQ(figure->Captions().size(), 1);
    firstAndLast << figure->Captions()[0]->text() + " " + figure->text();
  }
  EXPECT_EQ(firstAndLast,
            (QStringList{"Primeiro pagamento -2,200.00", "Último pagamento -1,010.00"}));
  for (QLabel* label : dialog.findChildren<QLabel*>())
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  Screenshot(dialog, "schedule_dialog_sac.png");
  // The choice is in the file as soon as the button is clicked, before the dialog closes.
  EXPECT_TRUE(settings.Read().contains("[Schedule]\nSystem=SAC")) << settings.Read().toStdString();
  EXPECT_EQ(ScheduleDialog::RememberedKind(loan.engine.state),
            AmortizationKind::ConstantAmortization);

  // The copy and the graph are of the schedule shown.
  QTest::mouseClick(Find<QPushButton>(dialog, "copy"), Qt::LeftButton);
  // The last row of SAC: principal 1,000 and interest 10. With equal payments the two would not
  // take these values together.
  EXPECT_TRUE(ClipboardData("text/plain").contains("\t   -1,000.00\t      -10.00\t"));
  // Takes the schedule off the clipboard, so it does not stay there for the tests that follow.
  CancelScheduleExport();
  ScheduleParams params = ScheduleParamsFrom(loan.engine.machine, loan.engine.state);
  // The registers do not hold the system chosen in the dialog, so it is set on the parameters
  // before the table is built.
  params.kind = AmortizationKind::ConstantAmortization;
  ScheduleTable table;
  ASSERT_TRUE(BuildSchedule(params, table));
  GraphDialog graph(table, loan.engine.state, nullptr);
  graph.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
  const QImage payment = Find<ScheduleChart>(graph, "paymentChart")->grab().toImage();
  // The first payment is the highest and reaches the top of the chart at the left. The last, 1,010
  // against 2,200, fills less than half the height, so the top right corner shows no interest.
  EXPECT_EQ(payment.pixelColor(2, 2), ScheduleChart::InterestColor());
  EXPECT_NE(payment.pixelColor(payment.width() - 3, 2), ScheduleChart::InterestColor())
      << "the last payment is below the first";
  Screenshot(graph, "schedule_graph_sac.png");

  // Going back has to undo it all: the monthly figure returns and the two SAC figures are removed,
  // not just hidden, since findChildren would find hidden ones too.
  QTest::mouseClick(price, Qt::LeftButton);
  EXPECT_EQ(Find<QLabel>(dialog, "value104")->text(), "-1,721.65");
  EXPECT_TRUE(Find<QLabel>(dialog, "value104")->isVisible());
  EXPECT_TRUE(dialog.findChildren<PanelFigure*>("moreMonthly").isEmpty());
  EXPECT_TRUE(settings.Read().contains("System=Price"));
}

// The SAC row label is wider than Price's and takes the panel's spare room: the widest value
// ("0 ano(s) 5 mes(es)") must still be shown whole.
TEST(ScheduleKindUi, SacKeepsTheWidestPanelValueWhole) {
  FreshSettings settings;
  // Five periods give the annual text "0 ano(s) 5 mes(es)", and the labels must fit after the
  // switch as well as at the start.
  Loan loan(5, 0.01L, 1000);
  ScheduleDialog dialog(loan.engine, loan.Table(), nullptr);
  dialog.Fill();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::mouseClick(Find<QRadioButton>(dialog, "sac"), Qt::LeftButton);
  // Lets the layout take in the new captions before the widths are measured.
  QApplication::processEvents();
  auto* annual = Find<QLabel>(dialog, "value201");
  EXPECT_EQ(annual->text(), "0 ano(s) 5 mes(es)");
  for (QLabel* label : dialog.findChildren<QLabel*>())
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

TEST(ScheduleKindUi, BeginModeOffersOnlyEqualPaymentsAndSaysWhy) {
  FreshSettings settings;
  // The stored SAC must give way to the BEGIN mode below. The [Options] section stands for
  // settings of others in the same file, which must survive.
  settings.Write("[Options]\nKeep=1\n[Schedule]\nSystem=SAC\n");
  Loan loan(12, 0.01L, 1000);
  loan.engine.state.modes.beginMode = 1;
  // The file still says SAC; the mode of the engine overrides it when the choice is read.
  EXPECT_EQ(ScheduleDialog::RememberedKind(loan.engine.state), AmortizationKind::EqualPayment);
  ScheduleDialog dialog(loan.engine, loan.Table(), nullptr);
  dialog.Fill();
  // Both buttons are disabled, the checked one too, and both give the reason in their tooltip.
  for (const char* name : {"price", "sac"}) {
    auto* b = Find<QRadioButton>(dialog, name);
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->toolTip().toStdString(), kSacBeginText);
  }
  EXPECT_TRUE(Find<QRadioButton>(dialog, "price")->isChecked());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  Screenshot(dialog, "schedule_dialog_begin.png");
  // Whether or not the dialog has written to the file by now, the other section's key has to be
  // there.
  EXPECT_TRUE(settings.Read().contains("Keep=1"));
}

TEST(ScheduleSaveUi, WritesEachFormatAndSaysWhyWhenItCannot) {
  Loan loan(12, 0.01L, 1200);
  ScheduleDialog dialog(loan.engine, loan.Table(), nullptr);
  dialog.Fill();
  QTemporaryDir dir;
  // The first bytes tell the formats apart: "PK" opens a ZIP archive, which an xlsx file is; the
  // plain CSV separates with commas; the Portuguese one has a UTF-8 byte order mark and
  // semicolons. The hex escape ends before "Sistema" because S is no hex digit; a word starting
  // with A to F would be swallowed by it.
  struct Case {
    ScheduleFileFormat format;
    const char* name;
    const char* start;
  } cases[] = {{ScheduleFileFormat::Xlsx, "e.xlsx", "PK"},
               {ScheduleFileFormat::CsvRfc4180, "e.csv", "Sistema,Prestações"},
               {ScheduleFileFormat::CsvPortuguese, "b.csv", "\xEF\xBB\xBFSistema;Prestações"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(dialog.SaveTo(dir.filePath(c.name), c.format));
    QFile f(dir.filePath(c.name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith(c.start)) << c.name;
  }
  QString shown;
  // Set up before the save, because the modal box holds SaveTo until someone closes it.
  test::WhenModalShows<QMessageBox>([&shown](QMessageBox& box) {
    shown = box.text();
    box.accept();
  });
  // The folder "missing" does not exist, so the file cannot be created, and the message has to
  // carry the system's reason.
  EXPECT_FALSE(dialog.SaveTo(dir.filePath("missing/e.xlsx"), ScheduleFileFormat::Xlsx));
  EXPECT_TRUE(shown.startsWith("Não foi possível salvar o esquema em")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("No such file or directory")) << shown.toStdString();
}

TEST(ScheduleCopyUi, CopyOffersTextAndCsvFromTheSnapshotUntilWithdrawn) {
  Loan loan(3, 0.01L, 1000);
  // With payments at the beginning of the period the first one bears no interest. That gives the
  // copy a mark by which the old mode can be told from the one set later.
  loan.engine.state.modes.beginMode = 1;
  std::string expectedText, expectedCsv;
  {
    // The dialog lives in this block alone, so the reads after it show that the copy does not need
    // it.
    ScheduleDialog dialog(loan.engine, loan.Table(), nullptr);
    dialog.Fill();
    auto* copy = Find<QPushButton>(dialog, "copy");
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(copy->text(), "Copiado");
    // Built while the registers are still those the dialog was given, so the expected texts
    // describe the copied schedule.
    const ScheduleTable t = loan.Table();
    const ScheduleSummary s =
        MakeScheduleSummary(MakeScheduleViewTexts(t, loan.engine.machine, loan.engine.state, 60));
    expectedText = BuildScheduleText(ScheduleTextFormat::Text, s, &t, ',', '.');
    expectedCsv = BuildScheduleText(ScheduleTextFormat::Csv, s, &t, ',', '.');
  }
  // The dialog is gone and the registers changed: the copy still shows the schedule as it was.
  loan.engine.machine.finN = 7;
  loan.engine.state.modes.beginMode = 0;
  ASSERT_TRUE(ScheduleExportPending());
  const QStringList formats = QGuiApplication::clipboard()->mimeData()->formats();
  // One copy is offered under three names; the two CSV names have to give the same text.
  for (const char* f : {"text/plain", "Csv", "text/csv"}) EXPECT_TRUE(formats.contains(f)) << f;
  EXPECT_EQ(ClipboardData("text/plain").toStdString(), expectedText);
  EXPECT_EQ(ClipboardData("Csv").toStdString(), expectedCsv);
  EXPECT_EQ(ClipboardData("text/csv").toStdString(), expectedCsv);
  EXPECT_NE(expectedText.find("\t        0.00\t"), std::string::npos);  // BEGIN: no interest in 1

  // Copying something else withdraws the schedule; so does opening the dialog again.
  QGuiApplication::clipboard()->setText("42");
  // Other content on the clipboard ends the offer without any call to CancelScheduleExport.
  EXPECT_FALSE(ScheduleExportPending());
  ScheduleSnapshot snapshot{
      ScheduleParamsFrom(loan.engine.machine, loan.engine.state), {}, ',', '.'};
  ASSERT_TRUE(CopySchedule(snapshot));
  CancelScheduleExport();
  EXPECT_FALSE(ScheduleExportPending());
  // Withdrawing clears the clipboard and does not leave a text behind that can no longer be
  // served.
  EXPECT_TRUE(ClipboardData("text/plain").isEmpty());
}

TEST(ScheduleCopyUi, LargestScheduleIsCopiedWhole) {
  // The longest term that opens, since 2045 is refused above.
  Loan loan(2044, 0.005L, 250000);
  // The second field, the summary, is left empty: the rows are made from the parameters alone.
  ScheduleSnapshot snapshot{
      ScheduleParamsFrom(loan.engine.machine, loan.engine.state), {}, ',', '.'};
  ASSERT_TRUE(CopySchedule(snapshot));
  const QByteArray text = ClipboardData("text/plain");
  // Being long is not enough: the row of period 2044 and the final balance at the very end show
  // that nothing was cut off.
  EXPECT_GT(text.size(), 65520);
  EXPECT_TRUE(text.endsWith("0.00\r\n"));
  EXPECT_TRUE(text.contains("\n  2044\t"));
  CancelScheduleExport();
}

TEST(ScheduleGraphUi, ChartsLabelsAndLegends) {
  Loan loan(360, 0.005L, 100000);
  const ScheduleTable table = loan.Table();
  GraphDialog graph(table, loan.engine.state, nullptr);
  graph.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
  EXPECT_EQ(graph.objectName(), "GRAPHDLG");
  EXPECT_EQ(graph.windowTitle(), "Gráfico de Amortização");
  EXPECT_EQ(Find<QLabel>(graph, "lastPeriod")->text(), "360");
  EXPECT_EQ(Find<QLabel>(graph, "pvLabel")->text(), "100,000.00");
  // At 0.5 % over 360 months, 100,000 costs 599.55 a month; the minus sign marks money paid out.
  EXPECT_EQ(Find<QLabel>(graph, "paymentLabel")->text(), "-599.55");
  EXPECT_EQ(Find<QLabel>(graph, "balanceBottom")->text(), "0.00");
  for (QLabel* label : graph.findChildren<QLabel*>())
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  // The payment chart is red above the green principal area: green at the bottom left.
  const QImage payment = Find<ScheduleChart>(graph, "paymentChart")->grab().toImage();
  // Of the first payment 500.00 is interest and 99.55 principal, so at the left edge green fills
  // about the lowest sixth and red the rest up to the top.
  EXPECT_EQ(payment.pixelColor(2, payment.height() - 2), ScheduleChart::PrincipalColor());
  EXPECT_EQ(payment.pixelColor(2, 2), ScheduleChart::InterestColor());
  Screenshot(graph, "schedule_graph.png");

  // Every label beside and under the charts with the user's separators.
  Loan longer(2044, 0.005L, 250000);
  // The reverse of the separators used so far, so a label that ignored the setting would show at
  // once.
  longer.engine.state.separators.thousandsSep = '.';
  longer.engine.state.separators.decimalSep = ',';
  GraphDialog local(longer.Table(), longer.engine.state, nullptr);
  // The period number is grouped like the amounts, 2.044. The texts are there without the window
  // being shown.
  const char* expected[][2] = {{"pvLabel", "250.000,00"},
                               {"balanceBottom", "0,00"},
                               {"paymentLabel", "-1.250,05"},
                               {"paymentBottom", "0,00"},
                               {"lastPeriod", "2.044"}};
  for (const auto& e : expected) EXPECT_EQ(Find<QLabel>(local, e[0])->text(), e[1]) << e[0];
}

// Runs the tool directly and not through a shell, so a path with spaces stays one argument. A tool
// that cannot start or takes over 30 seconds is reported, and just its standard output is
// returned.
QString RunTool(const char* tool, const QStringList& args) {
  QProcess p;
  p.start(QString::fromLatin1(tool), args);
  EXPECT_TRUE(p.waitForFinished(30000));
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Cents, a carência, extra payments and the costs of the CET, chosen with the keyboard: Enter
// in a field applies them and leaves the dialog open; cents is remembered.
TEST(ScheduleChoicesUi, ApplyWithEnterAndRememberCents) {
  FreshSettings settings;
  Loan loan(48, 0.012L, 40000);
  ScheduleDialog dialog(loan.engine, loan.Table(), nullptr);
  dialog.Fill();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_FALSE(ScheduleDialog::RememberedCents());
  Find<QCheckBox>(dialog, "cents")->click();
  // The table held by the dialog is rebuilt on the click, with no Enter needed.
  EXPECT_TRUE(dialog.Table().params.cents);
  EXPECT_TRUE(ScheduleDialog::RememberedCents());
  EXPECT_TRUE(settings.Read().contains("Cents=1")) << settings.Read().toStdString();

  Find<QSpinBox>(dialog, "grace")->setValue(3);
  auto* extras = Find<QLineEdit>(dialog, "extras");
  extras->setFocus();
  // The second entry lacks its colon.
  QTest::keyClicks(extras, "10: 3000; 20 2500");
  QString refusal;
  // Enter opens a modal box and the key call returns when that box is closed, so the box has to be
  // handled by the second function from inside the wait.
  test::WithModal([&] { QTest::keyClick(extras, Qt::Key_Return); },
                  [&](QWidget* box) {
                    refusal = static_cast<QMessageBox*>(box)->text();
                    static_cast<QMessageBox*>(box)->accept();
                  });
  EXPECT_TRUE(refusal.contains("20 2500")) << refusal.toStdString();
  EXPECT_TRUE(dialog.isVisible());
  // The good entry "10: 3000" is not taken either: a list is applied whole or not at all.
  EXPECT_EQ(dialog.Table().params.extras.size(), 0u) << "a list that cannot be read is refused";
  // keyClicks adds to the text that is there, so the refused list is cleared first.
  extras->clear();
  QTest::keyClicks(extras, "10: 3000; 20: 2500.50");
  QTest::keyClick(extras, Qt::Key_Return);
  ASSERT_EQ(dialog.Table().params.extras.size(), 2u);
  EXPECT_EQ(dialog.Table().params.grace, 3);
  // The extra payments bring the end of the loan forward, so the table has fewer rows than the 48
  // asked for.
  EXPECT_LT(dialog.Table().Periods(), 48);
  auto* fee = Find<QLineEdit>(dialog, "fee");
  QTest::keyClicks(fee, "850");
  QTest::keyClick(fee, Qt::Key_Return);
  // In a dialog Enter often presses the default button and closes it; here it has to stop at the
  // field.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Table().params.costs.fee, 850);
  auto* list = Find<QTableView>(dialog, "periods");
  // The sixth column comes with the extra payments; schedules without them have five. Row 9 is
  // period 10.
  ASSERT_EQ(list->model()->columnCount(), 6);
  EXPECT_EQ(Cell(*list, 9, 5), "-3,000.00");
  EXPECT_EQ(list->model()->headerData(5, Qt::Horizontal).toString(), "Amortização\nExtra");
  QStringList shown;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    shown << label->text();
    // Hidden labels may not have been laid out, so their width says nothing; their text is
    // gathered all the same.
    if (label->isVisible()) {
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
  }
  for (const char* text :
       {"CET", "Prazo economizado", "Juros economizados", "Total Extraordinário"})
    EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
  Screenshot(dialog, "schedule_dialog_choices.png");

  // The graph of the same table: the balance falls at each extra payment, and the payment
  // chart starts after the carência at the top.
  GraphDialog graph(dialog.Table(), loan.engine.state, nullptr);
  graph.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
  // The formatted amount is padded to a column width and the label is not, hence the trimming.
  EXPECT_EQ(
      Find<QLabel>(graph, "paymentLabel")->text(),
      QString::fromStdString(FormatScheduleAmount(dialog.Table().payment, ',', '.')).trimmed());
  EXPECT_EQ(ExtraPaymentPeriods(dialog.Table()), (std::vector<int>{10, 20}));
  QStringList legends;
  for (QLabel* label : graph.findChildren<QLabel*>()) legends << label->text();
  EXPECT_TRUE(legends.contains(QString::fromUtf8("Amortização extra")));
  Screenshot(graph, "schedule_graph_choices.png");
}

TEST(SchedulePrintUi, PrintsEveryPageWithItsFooterToPdf) {
  if (std::string(PDFTOTEXT).empty()) GTEST_SKIP() << "pdftotext is not installed (make deps)";
  Loan loan(2044, 0.005L, 250000);
  const ScheduleTable t = loan.Table();
  const ScheduleSummary s =
      MakeScheduleSummary(MakeScheduleViewTexts(t, loan.engine.machine, loan.engine.state, 60));
  const std::string text = BuildScheduleText(ScheduleTextFormat::Print, s, &t, ',', '.');
  QTemporaryDir dir;
  const QString pdf = dir.filePath("schedule.pdf");
  const std::unique_ptr<Printer> printer = test::PdfPrinter(pdf);
  ASSERT_TRUE(printer);
  // The headings need the summary as well as the parameters, unlike the clipboard copies above
  // that leave it empty.
  ScheduleSnapshot snapshot{t.params, s, ',', '.'};
  ASSERT_TRUE(PrintScheduleText(*printer, text, nullptr, QString(), ScheduleHeadings(snapshot)));

  const QString info = RunTool(PDFINFO, {pdf});
  // pdfinfo counts the pages of the finished file, which gives a number to hold the footers
  // against that does not come from the printing code.
  const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
  ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
  const int count = pages.captured(1).toInt();
  EXPECT_GT(count, 30);
  const QString all = RunTool(PDFTOTEXT, {"-layout", pdf, "-"});
  // pdftotext ends a page with a form feed; the empty piece after the last one is dropped.
  const QStringList pageTexts = all.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  // Guards the indexing below, where page p is entry p - 1.
  ASSERT_GE(pageTexts.size(), count);
  for (int p = 1; p <= count; ++p)
    EXPECT_TRUE(pageTexts[p - 1].contains(QString("Página %1 de %2").arg(p).arg(count))) << p;
  // Every page has the title line; the first one the loan's inputs and the panel.
  for (int p = 1; p <= count; ++p)
    EXPECT_TRUE(pageTexts[p - 1].contains(
        QRegularExpression("^\\s*NUMORA\\s+Esquema de Amortização: Prestações iguais \\(Price\\)")))
        << p;
  for (const char* input : {"Sistema", "PV", "250,000.00", "no fim do período (END)", "Prazo (n)"})
    EXPECT_TRUE(pageTexts.first().contains(QString::fromUtf8(input))) << input;
  EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+NUMORA Esquema de Amortização")))
      << info.toStdString();
  EXPECT_TRUE(all.contains(QRegularExpression("\\n\\s*1\\s+250,000.00\\s")));
  // The last period is on the last page, with the balance at zero in the fifth column after its
  // number.
  EXPECT_TRUE(
      pageTexts[count - 1].contains(QRegularExpression("\\s2044\\s+\\S+\\s+\\S+\\s+\\S+\\s+0.00")));
}

// Gives the text of a print with n periods, for tests in which the length matters and not the
// loan.
std::string PrintText(Real n) {
  Loan loan(n, 0.005L, 250000);
  const ScheduleTable t = loan.Table();
  const ScheduleSummary s =
      MakeScheduleSummary(MakeScheduleViewTexts(t, loan.engine.machine, loan.engine.state, 60));
  return BuildScheduleText(ScheduleTextFormat::Print, s, &t, ',', '.');
}

TEST(SchedulePrintUi, LinesWiderThanThePageGoOnInTheNextLineAndNothingIsLost) {
  if (std::string(PDFTOTEXT).empty()) GTEST_SKIP() << "pdftotext is not installed (make deps)";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("narrow.pdf");
  const std::unique_ptr<Printer> printer = test::PdfPrinter(pdf);
  ASSERT_TRUE(printer);
  // Set before printing, since the lines are broken to fit the page: 110 x 150 mm less 5 mm on
  // every side leaves 100 x 140.
  printer->Device().setPageSize(QPageSize(QSizeF(110, 150), QPageSize::Millimeter));
  printer->Device().setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
  ASSERT_TRUE(PrintScheduleText(*printer, PrintText(200), nullptr, QString(), {}));
  const QString all = RunTool(PDFTOTEXT, {"-layout", pdf, "-"});
  const QStringList pages = all.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  // The total in the footer has to agree with the pages actually found in the file.
  const QString footer = QString("de %1").arg(pages.size());
  EXPECT_TRUE(pages.last().contains(QString("Página %1 ").arg(pages.size()) + footer));
  // The last period's row, cut in two, still reaches its final balance on the last page.
  EXPECT_TRUE(pages.last().contains(QRegularExpression("\\b200\\b"))) << pages.last().toStdString();
  EXPECT_TRUE(pages.last().contains("0.00"));
}

TEST(SchedulePrintUi, CancelBetweenPagesEndsTheJobAsFailed) {
  QTemporaryDir dir;
  const std::unique_ptr<Printer> printer = test::PdfPrinter(dir.filePath("cancelled.pdf"));
  ASSERT_TRUE(printer);
  int pagesShown = 0;
  // Declared after the counter its function refers to, so the timer is destroyed first and cannot
  // fire on a dead variable.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != "PRINTDLGPROC" || !w->isVisible()) continue;
      // Counts the times the timer found the progress window, not pages.
      ++pagesShown;
      if (auto* cancel = w->findChild<QPushButton*>()) cancel->click();
    }
  });
  // An interval of 0 fires whenever the event loop runs, so the click can come in only if printing
  // lets events through. The long text gives it enough pages for that.
  watch.start(0);
  EXPECT_FALSE(PrintScheduleText(*printer, PrintText(2044), nullptr, QString(), {}));
  // Makes sure the window was seen, so that the false above is not taken from a job that failed
  // before it began.
  EXPECT_GE(pagesShown, 1);
}

}  // namespace
}  // namespace numora
