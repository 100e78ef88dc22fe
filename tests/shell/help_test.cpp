// The help window and help mode: every context number opens a topic of its own, and in help
// mode a click or a command shows its topic instead of acting.
#include <sys/stat.h>
#include <unistd.h>

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include "engine/key_codes.h"
#include "resources/menu_table.h"
#include "shell/help_topics.h"
#include "shell/legend_label.h"
#include "tests/shell/window_fixture.h"
#include "tests/support/files.h"

namespace numora::test {
namespace {

// The text of the topic that starts at the anchor: its heading and the paragraph below it.
// Empty when the document has no such anchor.
QString TopicText(const QTextDocument& document, const QString& anchor) {
  // An anchor name sits in the character format of a fragment, not on the block, so each block's
  // fragments are searched in document order and the first match decides.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      if (!fragment.fragment().charFormat().anchorNames().contains(anchor)) continue;
      const QTextBlock body = block.next();
      // A blank heading, or an anchor in the document's last block, counts as no topic: the empty
      // result makes the check in ExpectTopicShown fail.
      if (block.text().trimmed().isEmpty() || !body.isValid()) return {};
      return block.text() + '\n' + body.text();
    }
  }
  return {};
}

// Every test starts with the calculator window and its help pointed at the built pages, and ends
// with the window closed. The helpers read the help window from outside: Shown gives its address,
// ExpectTopicShown also looks into the loaded document.
class Help : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    window.Help().SetDirectory(QString::fromUtf8(NUMORA_HELP_BUILD_DIR));
  }
  // The cursor is checked after the close, so a test that ends while still in help mode also
  // proves that closing the window gives the cursor back. The override cursor belongs to the whole
  // application and would otherwise outlive this window.
  void TearDown() override {
    // Help mode holds the what's-this cursor; a test must not leave it to the next one.
    window.close();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }

  // Null until the help has first been opened. Browser() follows the pointer unchecked, so call it
  // only after a page has been shown.
  platform::HelpWindow* HelpWindow() { return window.Help().Window(); }
  QTextBrowser& Browser() { return HelpWindow()->Browser(); }
  // The page and anchor the help window shows now, "keys.html#c13".
  std::string Shown() {
    // A help window that was never made and one that is hidden both give "", which the tests read
    // as "no help on screen".
    if (HelpWindow() == nullptr || !HelpWindow()->isVisible()) return "";
    const QUrl source = Browser().source();
    const QString fragment = source.fragment();
    // The "#" is added only when there is a fragment, so a page opened without an anchor compares
    // equal to plain "index.html".
    return (HelpWindow()->CurrentPage() + (fragment.isEmpty() ? "" : "#" + fragment)).toStdString();
  }
  // Comparing addresses is not enough: the address keeps its fragment even when the page has no
  // such anchor, so the heading and text at the anchor are looked up too. The ASSERT leaves only
  // this helper; the calling test goes on.
  void ExpectTopicShown(int context) {
    const std::string topic = HelpTopic(context);
    ASSERT_EQ(Shown(), topic) << context;
    // Takes what follows the first "#": "keys.html#c13" gives "c13". A topic without an anchor
    // gives an empty name, which finds no text and fails.
    const QString anchor = QString::fromStdString(topic).section('#', 1);
    EXPECT_FALSE(TopicText(*Browser().document(), anchor).trimmed().isEmpty()) << context;
  }
  // Finds a menu item by the command number in its data. Data that is no number reads as 0, so 0
  // is not a usable argument. Null when no item has the command, and the callers use the result
  // directly.
  QAction* MenuAction(int command) {
    for (QAction* action : window.menuBar()->findChildren<QAction*>())
      if (action->data().toInt() == command) return action;
    return nullptr;
  }
  // Shift+F1 on the calculator's face. The mode ends with the first topic shown, so tests that
  // look up several topics call this before each one.
  void EnterHelpMode() {
    QTest::keyClick(&face(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(window.InHelpMode());
  }
};

// Key codes, legends, the section labels, the display and the menu commands.
TEST_F(Help, EveryContextNumberOpensATopicOfItsOwn) {
  // Collects every number first, then opens them one after another in the same help window. The
  // index and the help on help are left out because they open whole pages without an anchor, which
  // ExpectTopicShown would reject; entries with command 0 are skipped too.
  std::vector<int> contexts = {kDisplayControl};
  for (const KeyButton* key : face().Pad().Keys()) contexts.push_back(key->Code());
  for (const LegendLabel* label : face().Pad().Labels()) contexts.push_back(label->Control());
  for (const resources::MenuEntry& entry : resources::kMenuEntries)
    if (entry.command != 0 && entry.command != kCmdHelpIndex && entry.command != kCmdHelpOnHelp)
      contexts.push_back(entry.command);
  // The counts keep the loop honest: a key or label missing from the pad would only shorten the
  // list, and the test would still pass.
  EXPECT_EQ(face().Pad().Keys().size(), 39u);
  EXPECT_EQ(face().Pad().Labels().size(), 16u + 29u + 3u);
  for (const int context : contexts) {
    window.Help().Help(context, context);
    ExpectTopicShown(context);
  }
}

// The first page is opened by a direct call and the second through its menu item. The equal
// pointers show that the window is reused, and the step back works because both pages share one
// history.
TEST_F(Help, IndexAndHelpOnHelpOpenTheirPagesInOneWindow) {
  window.Help().Help(kCmdHelpIndex, kCmdHelpIndex);
  platform::HelpWindow* first = HelpWindow();
  EXPECT_EQ(Shown(), "index.html");
  EXPECT_TRUE(Browser().toPlainText().contains("Índice"));
  MenuAction(kCmdHelpOnHelp)->trigger();
  EXPECT_EQ(Shown(), "help.html");
  EXPECT_EQ(HelpWindow(), first);
  Browser().backward();
  EXPECT_EQ(Shown(), "index.html");
}

TEST_F(Help, FindInPageSelectsTheTextAndSaysWhenItIsMissing) {
  window.Help().Help(kCmdHelpIndex, kCmdHelpIndex);
  // The find bar is opened with its button, as a reader would, before the field is used.
  QTest::mouseClick(HelpWindow()->findChild<QToolButton*>("helpFind"), Qt::LeftButton);
  auto* field = HelpWindow()->findChild<QLineEdit*>("helpFindField");
  auto* status = HelpWindow()->findChild<QLabel*>("helpFindStatus");
  ASSERT_TRUE(field && status);
  EXPECT_TRUE(field->isVisible());
  QTest::keyClicks(field, "Mezura");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(Browser().textCursor().selectedText(), "Mezura");
  // setText replaces the whole field; typing with keyClicks would add to the "Mezura" already
  // there.
  field->setText("xyzzy");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(status->text(), "Não encontrado");
  // The window must be active before Escape is sent, since key handling that depends on focus or
  // shortcuts works only in the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(HelpWindow()));
  QTest::keyClick(field, Qt::Key_Escape);  // the find bar first, the window stays
  EXPECT_FALSE(field->isVisible());
  EXPECT_TRUE(HelpWindow()->isVisible());
}

TEST_F(Help, AClickOnAKeyInHelpModeShowsItsTopicAndDoesNotPressIt) {
  // The spy counts the keys that reach the calculator: 0 after the click in help mode, 1 after the
  // next. That second click also shows that one topic ends the mode.
  QSignalSpy dispatched(&window, &MainWindow::keyDispatched);
  EnterHelpMode();
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
  QTest::mouseClick(&key(kKeyPV), Qt::LeftButton);
  ExpectTopicShown(kKeyPV);
  EXPECT_EQ(dispatched.count(), 0);
  EXPECT_FALSE(window.InHelpMode());
  QTest::mouseClick(&key(kKeyPV), Qt::LeftButton);  // acts again
  EXPECT_EQ(dispatched.count(), 1);
}

TEST_F(Help, ClicksOnLegendsLabelsAndTheDisplayShowTheirTopicsOnlyInHelpMode) {
  LegendLabel* amort = face().Pad().FindLabel(FLegendText(kKeyN));
  LegendLabel* bond = face().Pad().FindLabel(5000);
  ASSERT_TRUE(amort && bond);
  // Outside help mode a click on a legend opens nothing, so the help window is still absent here.
  QTest::mouseClick(amort, Qt::LeftButton);
  EXPECT_EQ(Shown(), "");
  // The casts give the list one element type, as the pointers are of different classes. Help mode
  // is entered again on each round because each click ends it.
  for (QWidget* target : {static_cast<QWidget*>(amort), static_cast<QWidget*>(bond),
                          static_cast<QWidget*>(&face().Display())}) {
    EnterHelpMode();
    QTest::mouseClick(target, Qt::LeftButton);
    EXPECT_FALSE(window.InHelpMode());
  }
  ExpectTopicShown(kDisplayControl);
  // The display was clicked last, so one step back in the history must be the topic of the label
  // before it, 5000.
  Browser().backward();
  EXPECT_EQ(Shown(), HelpTopic(5000));
}

// Backspace edits the number and leaves the mode on, while P, the shortcut of the PV key, shows a
// topic and ends it. Traced: "12" becomes "1" with Backspace, P changes nothing, and the display
// reads " 1.".
TEST_F(Help, InHelpModeTypedKeysAndMenuItemsShowTopicsButBackspaceActs) {
  QTest::keyClicks(&face(), "12");
  EnterHelpMode();
  QTest::keyClick(&face(), Qt::Key_Backspace);
  EXPECT_TRUE(window.InHelpMode());
  QTest::keyClick(&face(), Qt::Key_P);
  ExpectTopicShown(kKeyPV);
  EXPECT_EQ(DisplayText(), " 1.");
  EnterHelpMode();
  // Carried out, this command would close the window; the visible window below shows that only its
  // topic was opened.
  MenuAction(kCmdExit)->trigger();
  ExpectTopicShown(kCmdExit);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(Help, EscapeLeavesHelpModeAndTheNextClickActs) {
  // Escape must end the mode without showing a topic: the following click is dispatched as a
  // normal key and the help stays closed.
  QSignalSpy dispatched(&window, &MainWindow::keyDispatched);
  EnterHelpMode();
  QTest::keyClick(&face(), Qt::Key_Escape);
  EXPECT_FALSE(window.InHelpMode());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QTest::mouseClick(&key(kKeyPV), Qt::LeftButton);
  EXPECT_EQ(dispatched.count(), 1);
  EXPECT_EQ(Shown(), "");
}

TEST_F(Help, F1OnAHighlightedMenuItemShowsItsTopicWithoutCarryingItOut) {
  QAction* exit = MenuAction(kCmdExit);
  // The item's parent is taken as the menu that holds it; the cast gives null for any other
  // parent, and the test stops there.
  auto* menu = qobject_cast<QMenu*>(exit->parent());
  ASSERT_NE(menu, nullptr);
  // popup returns at once, where exec would wait inside its own event loop and the test could not
  // send F1.
  menu->popup(window.mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  menu->setActiveAction(exit);
  QTest::keyClick(menu, Qt::Key_F1);
  EXPECT_FALSE(menu->isVisible());
  // The comparison is repeated while events run, so the topic may appear a little after the menu
  // has closed.
  QTRY_COMPARE(Shown(), HelpTopic(kCmdExit));
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.InHelpMode());
}

// Without a window manager there is no title bar: Escape and Ctrl+W close the help, which
// opened beside the calculator, not over it.
TEST_F(Help, TheHelpOpensBesideTheCalculatorAndItsKeysCloseIt) {
  SetClientSize(QSize(300, 200));  // room below it for the help window
  // The second round opens the help again after the first has closed it, so reopening is covered
  // as well.
  for (const QKeyCombination key :
       {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
    QTest::keyClick(&face(), Qt::Key_F1);
    ASSERT_TRUE(HelpWindow()->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(HelpWindow()));
    EXPECT_FALSE(HelpWindow()->frameGeometry().intersects(window.frameGeometry()));
    // The keys go to the text browser inside the window, where a reader's focus would be, and must
    // still close the whole window.
    QTest::keyClick(&Browser(), key.key(), key.keyboardModifiers());
    EXPECT_FALSE(HelpWindow()->isVisible());
  }
}

TEST_F(Help, F1OpensTheIndexAndTheHelpEndsWithTheCalculator) {
  QTest::keyClick(&face(), Qt::Key_F1);
  EXPECT_EQ(Shown(), "index.html");
  window.close();
  // The pointer is used after the close, so the help window must be hidden with the calculator and
  // not deleted.
  EXPECT_FALSE(HelpWindow()->isVisible());
}

TEST_F(Help, WithoutTheDocumentsF1IsSilentAndTheHelpItemsAreGrayed) {
  // The folder does not exist, so neither F1 nor Shift+F1 may have any effect: no window is made
  // and the mode stays off.
  window.Help().SetDirectory(QDir::tempPath() + "/no-such-help/");
  QTest::keyClick(&face(), Qt::Key_F1);
  QTest::keyClick(&face(), Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(HelpWindow(), nullptr);
  EXPECT_FALSE(window.InHelpMode());
  QMenu* help = qobject_cast<QMenu*>(MenuAction(kCmdHelpIndex)->parent());
  // The signal takes the place of opening the menu: the items are grayed or enabled when it is
  // sent. It must be sent again after the folder changes, or the items keep their earlier state.
  emit help->aboutToShow();
  for (const int command : {kCmdHelpIndex, kCmdHelpMode, kCmdHelpOnHelp})
    EXPECT_FALSE(MenuAction(command)->isEnabled()) << command;
  window.Help().SetDirectory(QString::fromUtf8(NUMORA_HELP_BUILD_DIR));
  emit help->aboutToShow();
  EXPECT_TRUE(MenuAction(kCmdHelpIndex)->isEnabled());
}

// A help folder whose pages name a device, a FIFO, files elsewhere and a huge picture, and one
// page nested beyond reason: the window reads none of them and stays responsive.
TEST(HostileHelp, ReadsOnlySmallRegularFilesOfItsFolder) {
  // The help folder is one level below the root, so "../outside.png" names a real picture that a
  // reader of the page's paths could reach.
  QTemporaryDir root;
  const QString folder = root.filePath("help/");
  QDir().mkpath(folder);
  const QString outside = root.filePath("outside.png");
  QImage(4, 4, QImage::Format_RGB32).save(outside);
  QFile::copy(outside, folder + "inside.png");
  // Opening a FIFO for reading waits until something writes to it, so a window that tried would
  // hang here.
  ASSERT_EQ(mkfifo(QFile::encodeName(folder + "fifo.png").constData(), 0600), 0);
  QFile huge(folder + "huge.png");
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // 64 << 20 is 67,108,864 bytes. resize sets the length without writing any picture data, so only
  // the size can be the reason to refuse it.
  ASSERT_TRUE(huge.resize(64 << 20));
  huge.close();
  // The link's name lies inside the folder but its target does not, so checking the name alone
  // would let the device through.
  ASSERT_EQ(symlink("/dev/zero", QFile::encodeName(folder + "zero.png").constData()), 0);
  const QByteArray index =
      "<html><body><p>Ajuda</p><img src=\"/dev/zero\"><img src=\"zero.png\">"
      "<img src=\"fifo.png\"><img src=\"../outside.png\"><img src=\"huge.png\">"
      "<img src=\"inside.png\"></body></html>";
  test::WriteFile((folder + "index.html").toStdString(), index.toStdString());
  std::string deep = "<html><body>";
  // 200,000 open elements, one inside the other: small as a file, but very deep for a parser that
  // follows the nesting.
  for (int i = 0; i < 200000; ++i) deep += "<div>";
  test::WriteFile((folder + "deep.html").toStdString(), deep + "x</body></html>");

  platform::HelpWindow help(folder, "index.html", "index.html", nullptr);
  help.ShowIndex();
  EXPECT_TRUE(help.Browser().toPlainText().contains("Ajuda"));
  // Asks the browser for one file directly, as the document does for its pictures. A refused file
  // gives an empty byte array.
  auto load = [&](const QString& file) {
    return help.Browser().loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(file));
  };
  for (const QString& refused : {QString("/dev/zero"), folder + "zero.png", folder + "fifo.png",
                                 outside, folder + "../outside.png", folder + "huge.png"})
    EXPECT_TRUE(load(refused).toByteArray().isEmpty()) << refused.toStdString();
  // The counterpart of the refusals: a small regular picture in the folder is still read, so the
  // window does not simply refuse everything.
  EXPECT_FALSE(load(folder + "inside.png").toByteArray().isEmpty());

  // The page itself is replaced by a message in Portuguese instead of being laid out.
  help.ShowPage("deep.html");
  EXPECT_TRUE(help.Browser().toPlainText().contains("não pode ser mostrado"))
      << help.Browser().toPlainText().left(200).toStdString();
}

// The cases cover grouping and its limits: "100000.00" becomes "100.000,00", 999 gets no
// separator, and the digits after the decimal sign are never grouped. The span disappears around a
// converted number; the unmarked 3 stays as it is.
TEST(HelpNumbers, AMarkedNumberTakesTheReadersSeparators) {
  const struct {
    const char* page;
    const char* brazilian;
    const char* american;
  } cases[] = {
      {"<span class=\"n\">100000.00</span>", "100.000,00", "100,000.00"},
      {"<td><span class=\"n\">-5966.59</span> e 3</td>", "<td>-5.966,59 e 3</td>",
       "<td>-5,966.59 e 3</td>"},
      {"<span class=\"n\">0.0568188542052035</span> %", "0,0568188542052035 %",
       "0.0568188542052035 %"},
      {"<span class=\"n\">1000</span>, <span class=\"n\">999</span>", "1.000, 999", "1,000, 999"},
      // Anything else in the markup is no number of the page's and stays as written.
      {"<span class=\"n\">1,5</span> 1.032025", "<span class=\"n\">1,5</span> 1.032025",
       "<span class=\"n\">1,5</span> 1.032025"},
  };
  for (const auto& c : cases) {
    // The second argument separates the thousands and the third the decimals, so the two calls on
    // the same page differ only in these.
    EXPECT_EQ(platform::WithReadersSeparators(c.page, ".", ",").toStdString(), c.brazilian);
    EXPECT_EQ(platform::WithReadersSeparators(c.page, ",", ".").toStdString(), c.american);
  }
}

// Both sets of worked examples, read with Brazilian and with American numbers.
TEST(HelpNumbers, TheWorkedExamplesShowTheReadersSeparatorsInEitherLanguage) {
  const QString folder = QString::fromUtf8(NUMORA_HELP_BUILD_DIR);
  for (const QString& set : {folder, folder + "en/"}) {
    // The examples are given as the index page, so ShowIndex opens them directly. The locale is
    // set first, before the page is loaded.
    platform::HelpWindow help(set, "examples.html", "help.html", nullptr);
    help.SetNumberLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    help.ShowIndex();
    QString text = help.Browser().toPlainText();
    EXPECT_TRUE(text.contains("100.000,00")) << set.toStdString();
    EXPECT_TRUE(text.contains("-5.966,59")) << set.toStdString();
    EXPECT_FALSE(text.contains("100,000.00")) << set.toStdString();
    // The command lines print C numbers, as the programs do.
    EXPECT_TRUE(text.contains("\n15.3894624182586\n")) << set.toStdString();
    // The page is not opened again: changing the locale must itself redraw the numbers already on
    // screen.
    help.SetNumberLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    text = help.Browser().toPlainText();
    EXPECT_TRUE(text.contains("100,000.00")) << set.toStdString();
    EXPECT_TRUE(text.contains("0.0568188542052035 %")) << set.toStdString();
    EXPECT_FALSE(text.contains("100.000,00")) << set.toStdString();
  }
}

}  // namespace
}  // namespace numora::test
