// The window "Taxas Equivalentes" beside a calculator window on the offscreen platform:
// opened from Mostrar, typed into, its results put into X exactly, the rate taken from X
// exactly, its faults shown in words, the user's holidays read safely, and its year kept in
// the settings.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "engine/engine.h"
#include "engine/key_codes.h"
#include "functions/equivalent_rates.h"
#include "shell/main_window.h"
#include "tests/support/files.h"
#include "windows/data_windows.h"
#include "windows/rates_window.h"

namespace numora {
namespace {

// Drives a real MainWindow over an Engine that the tests read and change directly. SetUp points
// the settings folder at a temporary one before the window is made, and Open sends the menu's own
// command. Type, Choose and a click on putX or takeX act as the user would; Value and Status read
// back what the window shows, and engine.machine tells what reached the stack. The window is not
// told of a direct change to engine.state, so a test that makes one calls Refresh.
class RatesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    // An unset variable reads as an empty array, and TearDown then sets it to empty, which the XDG
    // rules treat as unset.
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Made after the variable is set, so whatever it looks up there comes from the temporary
    // folder.
    window = std::make_unique<MainWindow>(engine);
    window->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    // The window goes while the variable still names the temporary folder, so nothing it may save
    // on closing reaches the user's own settings.
    window.reset();
    qputenv("XDG_CONFIG_HOME", savedConfig);
  }

  // Looked up afresh on every call, since the command can close the window in between; null when
  // there is none.
  RatesWindow* Rates() {
    return window->findChild<RatesWindow*>("RATES", Qt::FindDirectChildrenOnly);
  }
  // The command toggles the window, so this is for a closed one. A failed ASSERT leaves Open but
  // not the test that called it.
  void Open() {
    window->OnCommand(kCmdRates, CommandOrigin::Menu);
    QApplication::processEvents();
    ASSERT_NE(Rates(), nullptr);
  }
  template <typename T>
  T* Field(const char* name) {
    T* field = Rates()->findChild<T*>(name);
    // ASSERT needs a void function, so a missing child is reported here by name and the test goes
    // on.
    EXPECT_NE(field, nullptr) << name;
    return field;
  }
  void Type(const char* field, const QString& text) {
    QLineEdit* edit = Field<QLineEdit>(field);
    edit->setFocus();
    // With the old text selected the first key replaces it, so Type overwrites a field instead of
    // adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // Chooses the row whose label starts with label.
  void Choose(const QString& label) {
    QTreeWidget* results = Field<QTreeWidget>("results");
    for (int k = 0; k < results->topLevelItemCount(); ++k) {
      if (results->topLevelItem(k)->text(0).startsWith(label)) {
        results->setCurrentItem(results->topLevelItem(k));
        return;
      }
    }
    ADD_FAILURE() << "no row " << label.toStdString();
  }
  // Takes the first label that starts with the text, so "Dias úteis" also finds "Dias úteis de
  // 02.01.2027 a 31.12.2027". An absent row gives an empty string.
  QString Value(const QString& label) {
    QTreeWidget* results = Field<QTreeWidget>("results");
    for (int k = 0; k < results->topLevelItemCount(); ++k)
      if (results->topLevelItem(k)->text(0).startsWith(label))
        return results->topLevelItem(k)->text(1);
    return {};
  }
  QString Status() {
    QLabel* status = Field<QLabel>("status");
    // A hidden label counts as no message, whatever text it still holds.
    return status->isVisible() ? status->text() : QString();
  }
  bool MenuChecked() {
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
      // Qt sends this signal just before a menu opens; sending it by hand runs the handlers that
      // bring the check marks up to date, with no menu on screen.
      emit menu->aboutToShow();
      for (QAction* action : menu->actions())
        if (action->data().toInt() == kCmdRates) return action->isChecked();
    }
    ADD_FAILURE() << "no Taxas Equivalentes item";
    return false;
  }

  // Members are destroyed in reverse order, so engine has to stand before the window that is built
  // on it.
  QTemporaryDir config;
  QByteArray savedConfig;
  Engine engine;
  std::unique_ptr<MainWindow> window;
};

TEST_F(RatesWindowTest, TypedRateShowsEveryEquivalentAndPutsTheExactOneIntoX) {
  engine.machine.x = 7;
  Open();
  EXPECT_TRUE(MenuChecked());
  EXPECT_TRUE(Field<QLineEdit>("rate")->hasFocus());
  Type("rate", "1.2");
  // 1.012 to the 12th power is 1.153894..., hence 15.389... %; the nominal rate is plain 12 x 1.2
  // = 14.4.
  EXPECT_EQ(Value("Taxa ao ano"), "15.3894624182586 %");
  EXPECT_EQ(Value("Taxa nominal anual"), "14.4 %");
  Choose("Taxa ao ano");
  Field<QPushButton>("putX")->click();
  // Compared for exact equality: the 15 digits on screen would not give back the same long double.
  EXPECT_EQ(engine.machine.x,
            EquivalentRate(1.2L, RatePeriod::Month, RatePeriod::Year, CalendarYear::Days360));
  EXPECT_EQ(engine.machine.y, 7);  // the stack lifted as for a keyed number
  // The menu item closes the window again.
  window->OnCommand(kCmdRates, CommandOrigin::Menu);
  QApplication::processEvents();
  EXPECT_FALSE(MenuChecked());
}

TEST_F(RatesWindowTest, TakeXKeepsTheExactValueOfX) {
  engine.machine.x = 1.0L / 3.0L;
  Open();
  Field<QPushButton>("takeX")->click();
  // The field shows a rounded text while the window keeps the full third beside it; parsing the
  // text again would lose the digits past the fifteenth.
  EXPECT_EQ(Field<QLineEdit>("rate")->text(), "0.333333333333333");
  Choose("Taxa ao mês");  // the rate's own period: the rate itself
  Field<QPushButton>("putX")->click();
  EXPECT_EQ(engine.machine.x, 1.0L / 3.0L);
  // Typed over, the field's text counts.
  Type("rate", "2");
  EXPECT_EQ(Value("Taxa ao mês"), "2 %");
}

TEST_F(RatesWindowTest, BusinessDaysFollowTheDateOrderAndTheUsersHolidays) {
  // Two good lines and a bad third: a day and month without a year, a full date, and "xx", which
  // is reported by its line number while the others still count.
  test::WriteFile(config.filePath("numora/feriados.txt").toStdString(),
                  "25.01 # cidade\n2027-07-09\nxx\n");
  engine.state.modes.dateMode = kDateModeDMY;
  Open();
  Type("rate", "1");
  Type("from", "02.01.2027");
  Type("to", "31.12.2027");
  // The full year in the FIFO test gives 251. Here the two holidays of the file fall on weekdays,
  // and Friday 31.12, as the end date, is not counted: 251 - 3 = 248. The calendar days leave out
  // one end too, 365 - 2 = 363.
  EXPECT_EQ(Value("Dias úteis de 02.01.2027 a 31.12.2027"), "248");
  EXPECT_EQ(Value("Dias corridos"), "363");
  EXPECT_EQ(Status(), QString::fromUtf8("feriados.txt: a linha 3 não é uma data e não conta."));
  Choose("Dias úteis");
  Field<QPushButton>("putX")->click();
  EXPECT_EQ(engine.machine.x, 248);
  // In M.DY order the same text is 1 February to an invalid date.
  engine.state.modes.dateMode = kDateModeMDY;
  Rates()->Refresh();
  EXPECT_TRUE(Status().startsWith(QString::fromUtf8("Data errada: 31.12.2027 (MM.DD.AAAA")))
      << Status().toStdString();
}

TEST_F(RatesWindowTest, FaultsAreShownInWordsAndRowsWithoutValueStayOutOfX) {
  engine.machine.x = 5;
  Open();
  Type("rate", "abc");
  EXPECT_EQ(Status(), QString::fromUtf8("Taxa: digite um número, como 1.2."));
  EXPECT_EQ(Value("Taxa ao ano"), QString::fromUtf8("—"));
  Choose("Taxa ao ano");
  EXPECT_FALSE(Field<QPushButton>("putX")->isEnabled());
  // Called past the disabled button: the method itself has to refuse a row without a value.
  EXPECT_FALSE(Rates()->PutResultInX());
  // Exactly -100 is already refused: the growth factor 1 - 100/100 is zero.
  Type("rate", "-100");
  EXPECT_EQ(Value("Taxa ao ano"), "taxa abaixo de -100 %");
  EXPECT_FALSE(Rates()->PutResultInX());
  EXPECT_EQ(engine.machine.x, 5);
  // In program mode X takes no value.
  Type("rate", "1");
  Choose("Taxa ao ano");
  // The keys f and R/S switch the calculator to program mode; the ASSERT below makes sure of it
  // before the refusal is tested.
  window->OnCommand(kKeyF, CommandOrigin::Accelerator);
  window->OnCommand(kKeyRunStop, CommandOrigin::Accelerator);
  ASSERT_EQ(engine.state.entryState, kProgramMode);
  EXPECT_FALSE(Rates()->PutResultInX());
  EXPECT_TRUE(Status().contains("PRGM"));
  EXPECT_EQ(engine.machine.x, 5);
}

TEST_F(RatesWindowTest, AHolidayFileThatIsNoRegularFileIsNotOpened) {
  QDir().mkpath(config.filePath("numora"));
  ASSERT_EQ(mkfifo(config.filePath("numora/feriados.txt").toLocal8Bit().constData(), 0600), 0);
  Open();  // would block on a FIFO opened for reading
  Type("from", "2027-01-01");
  Type("to", "2028-01-01");
  // Counted without any user holidays, and without a rate having been typed.
  EXPECT_EQ(Value("Dias úteis"), "251");
  EXPECT_TRUE(Status().contains(QString::fromUtf8("não é um arquivo comum")))
      << Status().toStdString();
}

TEST_F(RatesWindowTest, TheCalendarYearIsKeptInTheSettings) {
  Open();
  Type("rate", "1");
  const QString per360 = Value("Taxa ao dia corrido");
  Field<QRadioButton>("days365")->click();
  // The rate for one day depends on how many days the year is given, so the row has to change with
  // the button.
  EXPECT_NE(Value("Taxa ao dia corrido"), per360);
  EXPECT_EQ(window->CurrentSettings().calendarDays, 365);
  CalculatorSettings settings = window->CurrentSettings();
  settings.calendarDays = 360;
  // Settings applied from outside have to replace the 365 just chosen while the window is still
  // open.
  window->ApplySettings(settings);
  EXPECT_EQ(window->CurrentSettings().calendarDays, 360);
}

}  // namespace
}  // namespace numora
