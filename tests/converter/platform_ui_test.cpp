// The platform pieces the converter brings: profile files, dialog templates, the
// configuration and data paths.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <functional>
#include <set>
#include <string>

#include "converter/converter_settings.h"
#include "dialog_test_support.h"
#include "platform/application_identity.h"
#include "platform/config_paths.h"
#include "platform/profile.h"
#include "tests/support/files.h"
#include "tests/support/full_disk.h"

namespace mezura::test {
namespace {

using numora::platform::ProfileFile;

// Checks the platform pieces against real files and real Qt widgets. The Profile fixture gives
// each test a fresh folder; a test puts raw bytes there, acts through ProfileFile or the
// converter's settings functions, then compares the file's exact contents. The remaining tests
// cover path lookup, application identity and the dialog template built into a live QDialog. Some
// of them change process-wide state, the environment or the application name, and put it back as
// their last step.
QString ReadFile(const QString& path) {
  return QString::fromStdString(numora::test::ReadFile(path.toStdString()));
}

// Takes a QByteArray so that a test can store bytes that are not valid UTF-8. ReadFile above
// decodes its result as UTF-8, so tests of such bytes compare through numora::test::ReadFile
// instead.
void WriteFile(const QString& path, const QByteArray& bytes) {
  numora::test::WriteFile(path.toStdString(), bytes.toStdString());
}

class Profile : public testing::Test {
 protected:
  // The settings folder does not exist when a test starts: QTemporaryDir makes only the outer
  // folder, and deletes it with its contents when the fixture goes.
  // SavingCreatesTheFolderAndFailsWithoutHarm depends on the missing folder.
  QString Path() const { return folder_.filePath("settings/TEST.INI"); }
  QTemporaryDir folder_;
};

TEST_F(Profile, ReadsKeysWithoutRegardToCaseAndFallsBackToDefaults) {
  QDir().mkpath(folder_.filePath("settings"));
  WriteFile(Path(),
            "; comment\r\n[Options]\r\nSize = 12 \r\nName=\"quoted\"\r\nBad=x1\r\n"
            "Neg=-4pt\r\n[Other]\r\nSize=99\r\n");
  const ProfileFile profile(Path());
  EXPECT_EQ(profile.ReadString("options", "NAME", "d"), "quoted");
  EXPECT_EQ(profile.ReadInt("Options", "size", 7), 12);
  // A key that is present but holds no leading number reads as 0, not as the default 7; the
  // default stands in for a missing key. Reading stops at the first odd character, so "-4pt" gives
  // -4.
  EXPECT_EQ(profile.ReadInt("Options", "Bad", 7), 0);
  EXPECT_EQ(profile.ReadInt("Options", "Neg", 7), -4);
  EXPECT_EQ(profile.ReadInt("Options", "Missing", 7), 7);
  // Size stands in two other sections, yet the default comes back: a lookup stays within the
  // section it was asked for.
  EXPECT_EQ(profile.ReadString("Missing", "Size", "d"), "d");
  EXPECT_EQ(profile.ReadInt("Other", "Size", 0), 99);
  EXPECT_TRUE(profile.HasKey("OTHER", "size"));
}

TEST_F(Profile, WritesInPlaceAndKeepsEverythingElse) {
  QDir().mkpath(folder_.filePath("settings"));
  WriteFile(Path(), "; comment\n[A]\nx=1\n\n[B]\ny=2\n");
  ProfileFile profile(Path());
  // The match ignores case but the new spelling is what gets stored: x=1 becomes X=10 on the same
  // line.
  profile.WriteString("a", "X", "10");
  // A new key goes after the last entry of its section and before the blank line that parts it
  // from [B]. The unknown section C below is appended at the end, with a blank line ahead of it.
  profile.WriteString("A", "z", "3");
  profile.WriteString("C", "w", "4");
  // Removing the only key leaves the [B] header in place; it takes DeleteSection, further down, to
  // remove the header and one of the two blank lines around it.
  profile.DeleteKey("B", "y");
  ASSERT_TRUE(profile.Save());
  EXPECT_EQ(ReadFile(Path()), "; comment\n[A]\nX=10\nz=3\n\n[B]\n\n[C]\nw=4\n");
  ProfileFile again(Path());
  again.DeleteSection("b");
  ASSERT_TRUE(again.Save());
  EXPECT_EQ(ReadFile(Path()), "; comment\n[A]\nX=10\nz=3\n\n[C]\nw=4\n");
}

TEST_F(Profile, SavingCreatesTheFolderAndFailsWithoutHarm) {
  ProfileFile profile(Path());
  profile.WriteString("S", "k", "v");
  ASSERT_TRUE(profile.Save());
  EXPECT_EQ(ReadFile(Path()), "[S]\nk=v\n");
  // TEST.INI is a regular file by now, so no folder of that name can be made. Save has to report
  // this and leave the file's text as the first save wrote it.
  ProfileFile blocked(Path() + "/inside-a-file.ini");  // its folder is a file
  blocked.WriteString("S", "k", "v");
  EXPECT_FALSE(blocked.Save());
  EXPECT_EQ(ReadFile(Path()), "[S]\nk=v\n");
}

TEST_F(Profile, ConverterSettingsKeepTheirDefaultsAndLimits) {
  UnitFilter settings{"", false};
  ReadConverterSettings(Path(), settings);  // no file: all letters, the switch as it was
  EXPECT_EQ(settings.categories, kCategoryLetters);
  EXPECT_FALSE(settings.archaic);
  QDir().mkpath(folder_.filePath("settings"));
  WriteFile(Path(), "[Filter]\nLastFilter=LVAMTEOPFSDNCKRXUZQWLVAMTEOP\nArchaic=1\n");
  ReadConverterSettings(Path(), settings);
  // The stored filter has 28 letters and is cut to its first 24. Repeated letters are kept: the
  // second LVAM is still there.
  EXPECT_EQ(settings.categories, "LVAMTEOPFSDNCKRXUZQWLVAM");
  EXPECT_TRUE(settings.archaic);
  int error = 0;
  ASSERT_TRUE(WriteConverterSettings(Path(), UnitFilter{"LZ", false}, error));
  EXPECT_EQ(ReadFile(Path()), "[Filter]\nLastFilter=LZ\nArchaic=0\n");
}

TEST_F(Profile, LinesTheProgramDoesNotOwnKeepTheirBytes) {
  // A lone e9, the pair ff fe, and c3 without a continuation byte are all invalid UTF-8. Decoding
  // and encoding them again would put other bytes in their place, so this fails if a save passes
  // foreign lines through text conversion.
  const QByteArray foreign = "; caf\xe9 \xff\xfe\r\n[Other]\r\nName=\xc3\x28\r\n";
  WriteFile(Path(), foreign + "[Filter]\nArchaic=1\n");
  int error = 0;
  ASSERT_TRUE(WriteConverterSettings(Path(), UnitFilter{"LZ", false}, error));
  EXPECT_EQ(numora::test::ReadFile(Path().toStdString()),
            (foreign + "[Filter]\nArchaic=0\nLastFilter=LZ\n").toStdString());
}

// A FIFO, a device and a huge file are no settings file: nothing waits for them, nothing of
// them is read whole, and none is written over.
TEST_F(Profile, HostileFilesAreNeitherReadNorReplaced) {
  QDir().mkpath(folder_.filePath("settings"));
  const std::string path = Path().toStdString();
  struct Case {
    const char* name;
    std::function<void()> make;
    // The errno value expected twice, from Unreadable after loading and from Save.
    int reason;
  };
  const Case cases[] = {
      {"fifo", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, EINVAL},
      {"link to /dev/zero", [&] { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }, EINVAL},
      {"300 MB",
       [&] {
         // The file starts as a valid profile and is then extended with zero bytes to 314,572,800
         // without writing them. HasKey finding nothing below therefore shows that not even the
         // valid start was taken.
         WriteFile(Path(), "[Filter]\nArchaic=1\n");
         ASSERT_EQ(truncate(path.c_str(), 300 << 20), 0);
       },
       EFBIG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the preceding case left, since mkfifo and symlink fail on an existing name. In
    // the first round there is nothing to remove and the failure is ignored.
    unlink(path.c_str());
    c.make();
    struct stat before;
    // lstat describes the link itself, not /dev/zero behind it, so a link replaced by a file would
    // be noticed.
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    // A plain open of a FIFO for reading blocks until a writer comes; a mistake here would show as
    // a hanging test, not as a failed check.
    ProfileFile profile(Path());
    EXPECT_EQ(profile.Unreadable(), c.reason);
    EXPECT_FALSE(profile.HasKey("Filter", "Archaic"));
    profile.WriteString("Filter", "Archaic", "0");
    int error = 0;
    EXPECT_FALSE(profile.Save(error));
    EXPECT_EQ(error, c.reason);
    struct stat after;
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    // Renaming a temporary over the path would change the inode; writing in place would change the
    // size of a regular file.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
  }
}

TEST_F(Profile, AFullDiskKeepsTheOldFileAndSaysSo) {
  const QByteArray old = "[Filter]\nLastFilter=LV\nArchaic=1\n";
  for (const auto at :
       {numora::test::FullAt::Write, numora::test::FullAt::Flush, numora::test::FullAt::Close}) {
    WriteFile(Path(), old);
    int error = 0;
    {
      // The inner block ends the simulated shortage before the checks and before the next round
      // rewrites the file.
      const numora::test::FullDisk full(at, 5);
      EXPECT_FALSE(WriteConverterSettings(Path(), UnitFilter{"LZ", false}, error));
    }
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(numora::test::ReadFile(Path().toStdString()), old.toStdString());
    // Hidden names are counted because a leftover temporary may start with a dot; the one entry is
    // the settings file.
    EXPECT_EQ(QDir(folder_.filePath("settings")).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary is left";
  }
}

TEST(ConfigPaths, SettingsLiveInTheNumoraConfigFolder) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  EXPECT_EQ(ConverterSettingsPath(), folder.path() + "/numora/MEZURA.INI");
  qputenv("XDG_CONFIG_HOME", saved);
}

TEST(ConfigPaths, DataFilesAreLookedUpBesideTheProgramFirst) {
  EXPECT_EQ(numora::platform::ExecutableDirectory(), QCoreApplication::applicationDirPath() + '/');
  const QString name = "mezura_lookup_probe.dat";
  const QString beside = numora::platform::ExecutableDirectory() + name;
  // With no file anywhere the answer is still the path beside the program, not an empty string.
  EXPECT_EQ(numora::platform::FindDataFile(name), beside);  // in neither place
  WriteFile(beside, "x");
  EXPECT_EQ(numora::platform::FindDataFile(name), beside);
  QFile::remove(beside);
}

TEST(ConfigPaths, TheInstalledDataFolderIsShareBesideTheProgramsFolder) {
  // For a program in /opt/x/bin this is /opt/x/share/numora/. cleanPath resolves the ".." and
  // drops a trailing slash, so the slash is added after it.
  const QString expected =
      QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/numora") + '/';
  EXPECT_EQ(numora::platform::InstalledDataDirectory(), expected);
}

TEST(ApplicationIdentity, NamesTheDesktopEntryTheVersionAndTheIcon) {
  const QString savedName = QCoreApplication::applicationName();
  numora::platform::ApplyApplicationIdentity(*qApp, "Mezura");
  QCoreApplication::processEvents();  // the icon is set once the event loop runs
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.numora.Numora");
  EXPECT_EQ(QCoreApplication::applicationName(), "Mezura");
  EXPECT_EQ(QCoreApplication::applicationVersion(), numora::platform::ApplicationVersion());
  const QIcon icon = QGuiApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  // A window carries the small sizes only (at a scale of 1: 16 to 64 pixels); the large
  // drawings take the one image they need.
  const QList<QSize> sizes = icon.availableSizes();
  EXPECT_EQ(sizes.size(), 6);
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(64, 64)));
  EXPECT_FALSE(sizes.contains(QSize(128, 128)));
  // The smallest drawing that covers the request is returned at its own size, not scaled: 100
  // gives 128 and 200 gives 256. Past the largest drawing, 400 still gives 256.
  EXPECT_EQ(numora::platform::ApplicationIconPixmap(100).size(), QSize(128, 128));
  EXPECT_EQ(numora::platform::ApplicationIconPixmap(200).size(), QSize(256, 256));
  EXPECT_EQ(numora::platform::ApplicationIconPixmap(400).size(), QSize(256, 256));
  QCoreApplication::setApplicationName(savedName);
}

TEST(DialogTemplate, BuildsTheControlsInDialogUnits) {
  QDialog dialog;
  numora::platform::BuildDialog(dialog, dialog::kMezuraDialog);
  const numora::platform::DialogUnits units = numora::platform::DialogUnitsOf(dialog.font());
  EXPECT_EQ(dialog.objectName(), "MEZURADLG");
  // Expected sizes are computed from the dialog's own font, because the pixel values differ with
  // the fonts installed.
  EXPECT_EQ(dialog.size(), QSize(units.X(281), units.Y(175)));
  QLineEdit* value = Control<QLineEdit>(dialog, dialog::kValueField);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->objectName(), "valueField");
  EXPECT_EQ(value->geometry(), QRect(units.X(17), units.Y(135), units.X(46), units.Y(12)));
  EXPECT_EQ(value->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_TRUE(Control<SimpleComboBox>(dialog, dialog::kSourceList) != nullptr);
}

// Every control of the template is found by its id and by its name and lies inside the
// dialog: no two share an id or a name, and none is placed off the dialog.
TEST(DialogTemplate, EveryControlIsItsOwnAndInsideTheDialog) {
  QDialog dialog;
  numora::platform::BuildDialog(dialog, dialog::kMezuraDialog);
  std::set<int> ids;
  std::set<std::string> names;
  for (const auto& control : dialog::kMezuraControls) {
    EXPECT_TRUE(ids.insert(control.id).second) << "two controls have the id " << control.id;
    EXPECT_TRUE(names.insert(control.objectName).second) << control.objectName;
    QWidget* widget = numora::platform::ControlById(dialog, control.id);
    ASSERT_NE(widget, nullptr) << control.id;
    EXPECT_EQ(dialog.findChild<QWidget*>(control.objectName), widget) << control.objectName;
    // geometry() is in the parent's coordinates, so it compares directly with the dialog's
    // rectangle for direct children.
    EXPECT_TRUE(dialog.rect().contains(widget->geometry())) << control.objectName;
  }
}

// The source list always shows its scroll bar; the target list shows one only when its
// entries need it.
TEST(DialogTemplate, OnlyTheSourceListAlwaysShowsItsScrollBar) {
  QDialog dialog;
  numora::platform::BuildDialog(dialog, dialog::kMezuraDialog);
  EXPECT_EQ(Control<SimpleComboBox>(dialog, dialog::kSourceList)->list()->verticalScrollBarPolicy(),
            Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(Control<SimpleComboBox>(dialog, dialog::kTargetList)->list()->verticalScrollBarPolicy(),
            Qt::ScrollBarAsNeeded);
}

TEST(DialogTemplate, DialogUnitsFollowTheFont) {
  const numora::platform::DialogUnits units{6, 13};
  // Four horizontal units make one average character width and eight vertical ones a character
  // height: 4*6/4 = 6, 8*13/8 = 13, 40*6/4 = 60, and 14*13/8 = 22.75, rounded to 23.
  EXPECT_EQ(units.ToPixels(4, 8, 40, 14), QRect(6, 13, 60, 23));
  QFont large("DejaVu Sans", 16);
  QFont small("DejaVu Sans", 8);
  EXPECT_GT(numora::platform::DialogUnitsOf(large).averageCharWidth,
            numora::platform::DialogUnitsOf(small).averageCharWidth);
}

}  // namespace
}  // namespace mezura::test
