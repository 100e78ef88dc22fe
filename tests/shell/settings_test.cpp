// NUMORA.INI and NUMORA.FIN: every setting read back as written, hostile settings files, the
// save points with their retry box, the autosave, and a real calculator that saves when it
// is asked to end.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "engine/key_codes.h"
#include "engine/state_file.h"
#include "platform/instance_socket.h"
#include "platform/profile.h"
#include "shell/settings.h"
#include "shell/state_keeper.h"
#include "tests/support/modal_dialogs.h"
#include "window_fixture.h"

namespace numora {
namespace {

// Truncate drops whatever the file held, and the QFile going out of scope closes it, so a reader
// opened afterwards sees the whole text. A failed open ends this helper alone: the calling test
// goes on.
void WriteAll(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// A file that cannot be opened gives an empty array, just as an empty file does. Comparing with
// non-empty text therefore also proves that the file is there.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares field by field, so a new setting must be added here or the tests below will not notice
// when it is lost. faceUsed is left out; the round trip checks it through its own key.
bool SameSettings(const CalculatorSettings& a, const CalculatorSettings& b) {
  return a.rect.left == b.rect.left && a.rect.top == b.rect.top && a.rect.width == b.rect.width &&
         a.rect.height == b.rect.height && a.alwaysOnTop == b.alwaysOnTop &&
         a.keyClicks == b.keyClicks && a.useAsWinCalc == b.useAsWinCalc &&
         a.tapeOpen == b.tapeOpen && a.keptTape == b.keptTape &&
         a.faceRequested == b.faceRequested && a.symbolFont == b.symbolFont &&
         a.language == b.language;
}

// The left edge of -20 makes the round trip cover a negative coordinate too.
TEST(SettingsFile, EverySettingIsReadBackAsWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(kSettingsFileName);
  CalculatorSettings written;
  written.rect = {-20, 30, 640, 480};
  written.alwaysOnTop = true;
  written.keyClicks = true;
  written.useAsWinCalc = true;
  written.tapeOpen = true;
  written.keptTape = false;  // on unless turned off
  written.faceRequested = "Liberation Sans";
  written.faceUsed = "Liberation Sans";
  written.symbolFont = "DejaVu Sans";
  written.language = LanguageChoice::kEnglish;
  {
    // This profile lives in a block of its own, and a second one is built from the path
    // afterwards, so the values compared come from the saved file and not from memory.
    platform::ProfileFile profile(path);
    // The last argument says whether the rectangle is written: true stores it here, while the next
    // test passes false and finds the earlier one untouched.
    WriteSettings(profile, written, "/opt/numora/bin/", true);
    ASSERT_TRUE(profile.Save());
  }
  const platform::ProfileFile profile(path);
  EXPECT_TRUE(SameSettings(ReadSettings(profile), written));
  // The empty fallback makes a missing key fail the comparison instead of passing unnoticed.
  EXPECT_EQ(profile.ReadString("Location", "PATH", ""), "/opt/numora/bin/");
  EXPECT_EQ(profile.ReadString("Fonts", "Face Font Actually Used", ""), "Liberation Sans");
  EXPECT_EQ(profile.ReadString("Fonts", "WARNING3", ""), "The fonts selected must be scaleable");
}

// WriteSettings gets default settings and false, so X=5 and Height=200 must come from the text
// already in the file. The foreign key Mine disappears because the Fonts section is replaced as a
// whole and not merged key by key.
TEST(SettingsFile, AMinimizedWindowKeepsTheRectangleOfAnEarlierSaveAndFontsAreRewrittenWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(kSettingsFileName);
  WriteAll(path, "[Location]\nX=5\nY=6\nWidth=300\nHeight=200\n[Fonts]\nMine=kept?\n");
  platform::ProfileFile profile(path);
  WriteSettings(profile, CalculatorSettings{}, "/bin/", false);
  ASSERT_TRUE(profile.Save());
  const platform::ProfileFile reread(path);
  const StoredRect rect = ReadSettings(reread).rect;
  EXPECT_EQ(rect.left, 5);
  EXPECT_EQ(rect.height, 200);
  EXPECT_FALSE(reread.HasKey("Fonts", "Mine"));
}

// One settings file and the check of what is read from it. The name becomes part of the test's
// name, so it must be unique and made of letters and digits. The check is a plain function
// pointer: a lambda given here cannot capture anything.
struct HostileCase {
  const char* name;
  QByteArray text;
  void (*check)(const CalculatorSettings&);
};

class HostileSettings : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileSettings, GiveDefaultsOrBoundedValues) {
  QTemporaryDir dir;
  const QString path = dir.filePath(kSettingsFileName);
  WriteAll(path, GetParam().text);
  GetParam().check(ReadSettings(platform::ProfileFile(path)));
}

// Compares with a freshly made CalculatorSettings, so the cases follow the defaults if these
// change.
void ExpectDefaults(const CalculatorSettings& s) {
  EXPECT_TRUE(SameSettings(s, CalculatorSettings{}));
}

// The binary case passes its length because its first byte is zero, which would otherwise end the
// text at once. In the huge case AlwaysOnTop=1 stands before the long line and must still be
// ignored, which shows that the file is refused as a whole. The coordinates 40000 and -40000 lie
// just outside -32768 to 32767, and a height of 0 is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileSettings,
    ::testing::Values(
        HostileCase{"Empty", "", ExpectDefaults},
        HostileCase{"OtherSectionsOnly", "[Other]\nX=1\nAlwaysOnTop=1\n", ExpectDefaults},
        HostileCase{"Binary", QByteArray("\0\xff\xfe[\x01]\n=\n[Location\nX", 17), ExpectDefaults},
        HostileCase{"LongFace", "[Fonts]\nFace Font Requested=" + QByteArray(60000, 'A') + "\n",
                    [](const CalculatorSettings& s) {
                      // The file is 60,029 bytes long, under the 64 KiB limit, so it is read and
                      // the name is cut to kMaxFaceName characters instead of being dropped.
                      EXPECT_EQ(s.faceRequested, QString(kMaxFaceName, 'A'));
                    }},
        // Beyond 64 KiB it is no settings file of ours: not read at all.
        HostileCase{"Huge",
                    "[Options]\nAlwaysOnTop=1\n[Fonts]\nFace Font Requested=" +
                        QByteArray(4 << 20, 'A') + "\n",
                    ExpectDefaults},
        HostileCase{"CoordinatesBeyondSixteenBits",
                    "[Location]\nX=40000\nY=-40000\nWidth=99999999999999\nHeight=0\n",
                    ExpectDefaults},
        HostileCase{"NotNumbers", "[Location]\nX=abc\n[Options]\nAlwaysOnTop=yes\nKeyClicks=-\n",
                    [](const CalculatorSettings& s) {
                      EXPECT_EQ(s.rect.left, 0);  // a value that is no number reads as 0
                      // The word "yes" is no number either, so it reads as 0 and the option stays
                      // off.
                      EXPECT_FALSE(s.alwaysOnTop);
                      EXPECT_FALSE(s.keyClicks);
                    }},
        HostileCase{"BlankFaces", "[Fonts]\nFace Font Requested=   \nSymbol Font=\"\"\n",
                    ExpectDefaults},
        HostileCase{"AnyNonZeroIsOn", "[options]\nalwaysontop=7\nUseAsWinCalc=-1\n",
                    [](const CalculatorSettings& s) {
                      // Section and key are written in small letters here, so this also shows that
                      // names are matched without regard to case. Both 7 and -1 count as on.
                      EXPECT_TRUE(s.alwaysOnTop);
                      EXPECT_TRUE(s.useAsWinCalc);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// A window with its keeper saving into a temporary folder after 30 milliseconds of quiet.
class KeeperTest : public test::WindowTest {
 protected:
  QString FinPath() const { return folder + kAutomaticStateFileName; }
  // Loads into an engine of its own, so the one under test is not disturbed. The -1 for a missing
  // or unreadable file lets the waits below poll before the save has happened; no test may expect
  // -1 as a real value.
  Real SavedX() {
    Engine reread;
    int error = 0;
    if (!LoadStateFile(reread, QFile::encodeName(FinPath()).constData(), error)) return -1;
    return reread.machine.x;
  }

  // The order of these members matters: folder is built from dir and keeper from folder, and
  // destruction runs backwards, so the keeper is gone before the temporary folder is removed.
  QTemporaryDir dir;
  // Ends in a slash because file names are appended directly. The numora folder itself is not made
  // here: the keeper has to make it when it saves, and a test can put a file in its place.
  QString folder = dir.filePath("numora") + '/';
  StateKeeper keeper{window, engine, folder, 30};
};

TEST_F(KeeperTest, ChangesAreSavedAfterAQuietMomentButNotWhileAProgramRuns) {
  // Keys 4, 2 and Enter leave 42 in x. MarkChanged is not called: the commands themselves must let
  // the keeper know.
  for (int key : {kKey4, kKey2, kKeyEnter}) window.OnCommand(key, CommandOrigin::Replay);
  EXPECT_FALSE(QFile::exists(FinPath()));  // never inside the key
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(FinPath()); }, 2000));
  EXPECT_EQ(SavedX(), 42);
  EXPECT_TRUE(QFile::exists(folder + kSettingsFileName));
  EXPECT_FALSE(keeper.Changed());

  engine.state.runState = kRunning;
  engine.machine.x = 7;
  // The fields were set directly, without a command, so the keeper must be told of the change.
  keeper.MarkChanged();
  // Five times the quiet period of 30 milliseconds: a save not held back by the running program
  // would have replaced 42 by now.
  QTest::qWait(150);
  EXPECT_EQ(SavedX(), 42);
  // Nothing is marked again after the stop, so the save of 7 shows that the held-back change was
  // remembered.
  engine.state.runState = kStopped;
  ASSERT_TRUE(QTest::qWaitFor([&] { return SavedX() == 7; }, 2000));
}

// The folder's place is taken by a file: nobody, root included, can write there.
TEST_F(KeeperTest, AFailedSaveOffersRetryAndCancelKeepsTheChangeForLater) {
  QFile blocker(dir.filePath("numora"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  engine.machine.x = 5;
  keeper.MarkChanged();
  QStringList texts;
  // Retry once while the folder is still blocked, then cancel (the settings, then the state).
  for (const auto answer : {QMessageBox::Retry, QMessageBox::Cancel, QMessageBox::Cancel}) {
    // The answers must be set up before SaveAll, which does not return while a box is open. Each
    // one serves a single box, in this order. The answer is captured by value because the loop
    // variable is gone when the box appears.
    test::WhenModalShows<QMessageBox>([&texts, answer](QMessageBox& box) {
      texts << box.text();
      box.button(answer)->click();
    });
  }
  keeper.SaveAll();
  // The settings first, then the state file: each says which file and why.
  ASSERT_EQ(texts.size(), 3);
  const QString ini = folder + kSettingsFileName;
  EXPECT_TRUE(texts[0].startsWith("Não pode gravar: " + ini + "\nRazão: "))
      << texts[0].toStdString();
  // Retry tries the same file again and fails for the same reason, hence the same text. Cancel
  // then gives up on the settings only: the state file is still tried and brings the third box.
  EXPECT_EQ(texts[1], texts[0]);
  EXPECT_TRUE(texts[2].startsWith("Não pode gravar: " + FinPath() + "\nRazão: "))
      << texts[2].toStdString();
  EXPECT_TRUE(keeper.Changed());

  ASSERT_TRUE(QFile::remove(dir.filePath("numora")));
  // With the blocking file gone the same call succeeds without a box, and 5 is still there to be
  // saved.
  keeper.SaveAll();
  EXPECT_EQ(SavedX(), 5);
  EXPECT_FALSE(keeper.Changed());
}

TEST_F(KeeperTest, TheAutomaticStateIsRestoredSilentlyWhenMissingAndKeptAsideWhenDamaged) {
  engine.machine.reg[2] = 9;
  RestoreAutomaticState(engine, folder);  // missing: no message (a box would fail the test)
  EXPECT_EQ(engine.machine.reg[2], 9);

  QDir().mkpath(folder);
  WriteAll(FinPath(), "Arquivo de Dados para: NUMORA \n20\n1\n2\n");
  QString text;
  // Shared by both damaged files below, but it must be handed to WhenModalShows again before each
  // restore, since one registration answers one box.
  const auto answer = [&](QMessageBox& box) {
    text = box.text();
    box.accept();
  };
  test::WhenModalShows<QMessageBox>(answer);
  RestoreAutomaticState(engine, folder);
  EXPECT_EQ(text, FinPath() +
                      QString::fromUtf8(" foi danificado\nUma cópia do arquivo foi guardada em ") +
                      FinPath() + ".damaged");
  // Register 0 is not 1 and register 2 keeps its 9: a file that fails to load leaves none of its
  // values behind in the engine.
  EXPECT_EQ(engine.machine.reg[0], 0);  // the machine as it was
  EXPECT_EQ(engine.machine.reg[2], 9);
  // The damaged file is kept whole beside the new one; a second one gets a number.
  EXPECT_FALSE(QFile::exists(FinPath()));
  EXPECT_EQ(ReadAll(FinPath() + ".damaged"), "Arquivo de Dados para: NUMORA \n20\n1\n2\n");
  // The 3 makes this text differ from the first, so the checks below can tell the two copies apart
  // and would notice an overwritten one.
  WriteAll(FinPath(), "Arquivo de Dados para: NUMORA \n20\n3\n");
  test::WhenModalShows<QMessageBox>(answer);
  RestoreAutomaticState(engine, folder);
  EXPECT_TRUE(text.endsWith(FinPath() + ".damaged.2")) << text.toStdString();
  EXPECT_EQ(ReadAll(FinPath() + ".damaged.2"), "Arquivo de Dados para: NUMORA \n20\n3\n");
  EXPECT_EQ(ReadAll(FinPath() + ".damaged"), "Arquivo de Dados para: NUMORA \n20\n1\n2\n");
  keeper.SaveAll();  // the save point writes a new file and leaves the copies alone
  EXPECT_TRUE(QFile::exists(FinPath()));
  EXPECT_TRUE(QFile::exists(FinPath() + ".damaged.2"));
}

// A real calculator in a child process, with configuration and runtime folders of its own.
class RunningCalculator : public ::testing::Test {
 protected:
  // The variables are set in the test process itself: the child inherits them, and AskCalculator,
  // called from here, looks for the socket in the same runtime folder. That folder is open to its
  // owner alone, as the XDG rules require.
  void SetUp() override {
    saved = {qgetenv("XDG_RUNTIME_DIR"), qgetenv("XDG_CONFIG_HOME")};
    QDir().mkpath(home.filePath("runtime"));
    QFile::setPermissions(home.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", home.filePath("runtime").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
  }
  // The process is still running here if a test stopped early. Waiting for its end keeps it from
  // using the folders while they are removed.
  void TearDown() override {
    if (calculator.state() != QProcess::NotRunning) calculator.kill();
    calculator.waitForFinished();
    qputenv("XDG_RUNTIME_DIR", saved.first);
    qputenv("XDG_CONFIG_HOME", saved.second);
  }
  QString Config(const char* name) const { return home.filePath("config/numora/") + name; }

  // Starts the calculator and waits until it answers on its socket.
  void Start(const QStringList& arguments = {}) {
    calculator.setProcessChannelMode(QProcess::ForwardedChannels);
    calculator.start(NUMORA_EXECUTABLE, arguments);
    ASSERT_TRUE(calculator.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return !platform::AskCalculator("IS-MAIN-WINDOW 0", 200).isEmpty(); }, 10000));
  }
  // A signal left to its default action would be reported as a crash. A normal exit with code 0
  // therefore shows that the calculator caught the signal and ended by itself.
  void EndWith(int signal) {
    ASSERT_EQ(::kill(static_cast<pid_t>(calculator.processId()), signal), 0);
    ASSERT_TRUE(calculator.waitForFinished(10000));
    EXPECT_EQ(calculator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(calculator.exitCode(), 0);
  }

  // Declared first and so destroyed last, after the process that works in it.
  QTemporaryDir home;
  QProcess calculator;
  std::pair<QByteArray, QByteArray> saved;
};

class EndingSignal : public RunningCalculator, public ::testing::WithParamInterface<int> {};

// The 77 in register 5 travels from the named file, given as an argument, into the calculator and
// from there into the automatic state file when the signal arrives.
TEST_P(EndingSignal, SavesBothFilesWithEveryKeyAndTheMachineAsItIs) {
  Engine machine;
  machine.machine.reg[5] = 77;
  const QString named = home.filePath("named.FIN");
  int reason = 0;
  ASSERT_TRUE(SaveStateFile(machine, QFile::encodeName(named).constData(), reason));
  Start({named});
  EndWith(GetParam());

  const platform::ProfileFile profile(Config(kSettingsFileName));
  for (const auto& [section, key] :
       std::vector<std::pair<const char*, const char*>>{{"Location", "X"},
                                                        {"Location", "Y"},
                                                        {"Location", "Width"},
                                                        {"Location", "Height"},
                                                        {"Location", "PATH"},
                                                        {"Options", "AlwaysOnTop"},
                                                        {"Options", "KeyClicks"},
                                                        {"Options", "UseAsWinCalc"},
                                                        {"Options", "Tape"},
                                                        {"Options", "KeptTape"},
                                                        {"Fonts", "WARNING1"},
                                                        {"Fonts", "WARNING2"},
                                                        {"Fonts", "WARNING3"},
                                                        {"Fonts", "Face Font Requested"},
                                                        {"Fonts", "Face Font Actually Used"},
                                                        {"Fonts", "Symbol Font"}})
    EXPECT_TRUE(profile.HasKey(section, key)) << section << " " << key;
  // An option that is off is written as 0 and not left out, and the default face is written by
  // name, although no settings file existed before this run.
  EXPECT_EQ(profile.ReadString("Options", "AlwaysOnTop", ""), "0");
  EXPECT_EQ(profile.ReadString("Fonts", "Face Font Requested", ""), "Arial");
  Engine reread;
  int error = 0;
  ASSERT_TRUE(
      LoadStateFile(reread, QFile::encodeName(Config(kAutomaticStateFileName)).constData(), error));
  EXPECT_EQ(reread.machine.reg[5], 77);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) {
                           // Every signal other than SIGTERM is named Hangup, so adding a third to
                           // the list needs a name here too: test names must be unique.
                           return info.param == SIGTERM ? "Term" : "Hangup";
                         });

TEST_F(RunningCalculator, TheStoredRectangleAndOptionsComeBack) {
  QDir().mkpath(home.filePath("config/numora"));
  // Must be in place before Start, so that the calculator finds it when it comes up.
  WriteAll(Config(kSettingsFileName),
           "[Location]\nX=100\nY=80\nWidth=520\nHeight=400\n[Options]\nAlwaysOnTop=1\n"
           "KeyClicks=1\nUseAsWinCalc=1\n");
  Start();
  EndWith(SIGTERM);
  const CalculatorSettings s = ReadSettings(platform::ProfileFile(Config(kSettingsFileName)));
  EXPECT_EQ(s.rect.left, 100);
  EXPECT_EQ(s.rect.top, 80);
  EXPECT_EQ(s.rect.width, 520);
  EXPECT_EQ(s.rect.height, 400);
  EXPECT_TRUE(s.alwaysOnTop);
  EXPECT_TRUE(s.useAsWinCalc);  // (key clicks stay on only where a sound device opens)
}

// A run at twice the scale, where the stored rectangle does not fit, takes a default for
// itself and leaves the stored one for the next run at the usual scale.
TEST_F(RunningCalculator, ARunThatDidNotFitTheStoredRectangleKeepsIt) {
  QDir().mkpath(home.filePath("config/numora"));
  WriteAll(Config(kSettingsFileName), "[Location]\nX=100\nY=80\nWidth=700\nHeight=600\n");
  qputenv("QT_SCALE_FACTOR", "2");  // the offscreen screen of 800 x 800 pixels is 400 x 400
  Start();
  // The child took its copy of the variable when it started, so clearing it here does not change
  // its scale but keeps later children at the usual one. This runs even if Start fails, because a
  // failed assertion there leaves only Start.
  qunsetenv("QT_SCALE_FACTOR");
  EndWith(SIGTERM);
  const CalculatorSettings s = ReadSettings(platform::ProfileFile(Config(kSettingsFileName)));
  EXPECT_EQ(s.rect.left, 100);
  EXPECT_EQ(s.rect.top, 80);
  // A width of 700 and a height of 600 do not fit a screen of 400 x 400. Finding them unchanged
  // shows that the substitute rectangle was not saved over them.
  EXPECT_EQ(s.rect.width, 700);
  EXPECT_EQ(s.rect.height, 600);
}

}  // namespace
}  // namespace numora
