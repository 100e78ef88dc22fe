// The About dialog: its texts against this machine's own figures, none of them cut off, and
// the menu command that opens it. The splash: centred, on top, and closed by its timer no
// sooner than 2.5 seconds after its last paint, without holding up the calculator.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "engine/key_codes.h"
#include "platform/dialog_template.h"
#include "resources/about_dialogs.h"
#include "shell/about_dialog.h"
#include "shell/splash_window.h"
#include "shell/title_art.h"
#include "tests/support/modal_dialogs.h"
#include "window_fixture.h"

namespace numora {
namespace {

// The ink's bounds in an image: the pixels that are not transparent.
QRect InkOf(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 64) ink |= QRect(x, y, 1, 1);
  return ink;
}

// The title art fills its place's width or height, centred, at 1x and 2x and in a place
// taller or wider than the title.
TEST(TitleArt, FillsItsPlaceCentredAtEveryScale) {
  for (const qreal scale : {1.0, 2.0}) {
    for (const QSize place : {QSize(105, 49), QSize(300, 40), QSize(60, 80)}) {
      QImage image(place * scale, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(scale);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      DrawTitle(painter, QRect(QPoint(), place));
      painter.end();
      const QRect ink = InkOf(image);
      const QSize device = place * scale;
      ASSERT_FALSE(ink.isEmpty()) << scale;
      EXPECT_TRUE(ink.width() >= device.width() * 85 / 100 ||
                  ink.height() >= device.height() * 60 / 100)
          << scale << " " << place.width() << "x" << place.height() << ": " << ink.width() << "x"
          << ink.height();
      EXPECT_NEAR(ink.center().x(), device.width() / 2.0, 3 * scale) << place.width();
      EXPECT_NEAR(ink.center().y(), device.height() / 2.0, 0.2 * device.height()) << place.height();
    }
  }
}

using namespace resources;

TEST(AboutTexts, FiguresAreGroupedAndCarryTheirUnit) {
  const struct {
    std::optional<std::uint64_t> bytes;
    char separator;
    const char* text;
  } memory[] = {
      {13046272, '.', "13.046.272 Bytes"},
      {13046272, ',', "13,046,272 Bytes"},
      {999, '.', "999 Bytes"},
      {1000, '.', "1.000 Bytes"},
      {0, '.', "0 Bytes"},
      {std::nullopt, '.', "—"},
  };
  // Groups of three are counted from the right, so 999 has no separator and 1000 gets one. Zero is
  // a real figure with its unit, while a missing one becomes a dash.
  for (const auto& c : memory) EXPECT_EQ(FreeMemoryText(c.bytes, c.separator), c.text);
  EXPECT_EQ(PercentFreeText(62), "62% Livre");
  EXPECT_EQ(PercentFreeText(std::nullopt), "—");
}

// The label is used without a null check, so the id must belong to a label of this dialog.
QString Text(const QWidget& dialog, int id) {
  return platform::Control<QLabel>(dialog, id)->text();
}

// An independent reading to compare the dialog with. It goes word by word, so numbers and units
// pass through key as well and simply do not match. The result is in bytes, or 0 when the entry is
// not found.
std::uint64_t MemAvailableOfTheSystem() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t kilobytes = 0;
  while (meminfo >> key) {
    if (key == "MemAvailable:" && meminfo >> kilobytes) return kilobytes * 1024;
  }
  return 0;
}

TEST(AboutDialog, ShowsThisMachinesFigures) {
  AboutDialog about('.', nullptr);
  EXPECT_EQ(about.objectName(), "ABOUTDLG");
  EXPECT_EQ(about.windowTitle(), "About...");
  EXPECT_EQ(Text(about, kVersionText), QStringLiteral("Versão " NUMORA_VERSION));
#if defined(__x86_64__) || defined(__aarch64__)
  EXPECT_EQ(Text(about, kCoprocessorText), "Presente");
#endif

  const QString memory = Text(about, kMemoryText);
  EXPECT_TRUE(QRegularExpression(R"(^\d{1,3}(\.\d{3})* Bytes$)").match(memory).hasMatch())
      << memory.toStdString();
  // Without dots and unit, "13.046.272 Bytes" becomes 13046272.
  const double shown = QString(memory).remove('.').remove(" Bytes").toDouble();
  const double system = static_cast<double>(MemAvailableOfTheSystem());
  // The dialog and the test read the memory at different moments, and other programs use it
  // meanwhile, hence the tenth of leeway.
  EXPECT_NEAR(shown, system, system * 0.1);

  // The configuration folder does not exist yet: its nearest existing parent is measured.
  struct statvfs fs {};
  ASSERT_EQ(statvfs(DiskFigureFolder().toLocal8Bit().constData(), &fs), 0);
  // f_bavail counts the blocks open to ordinary users, without those reserved for root. The
  // division cuts the fraction, and the free space may change between the two readings, so one
  // point of difference is accepted below.
  const int disk = static_cast<int>(fs.f_bavail * 100 / fs.f_blocks);
  const QString diskText = Text(about, kDiskText);
  ASSERT_TRUE(diskText.endsWith("% Livre")) << diskText.toStdString();
  // "% Livre" is seven characters long, so "62% Livre" leaves 62.
  EXPECT_NEAR(diskText.chopped(7).toInt(), disk, 1);

  struct rlimit limit {};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  // Each entry in this folder is one open descriptor of the process. The iterator opens one itself
  // to read the folder and so counts it too, which the tolerance of 2 below absorbs.
  const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                  std::filesystem::directory_iterator());
  // With a soft limit of 1024 and 20 descriptors open, the share is 98.05.
  const double freeShare = 100.0 * (static_cast<double>(limit.rlim_cur) - open) / limit.rlim_cur;
  const QString resourcesText = Text(about, kResourcesText);
  ASSERT_TRUE(resourcesText.endsWith("% Livre"));
  EXPECT_NEAR(resourcesText.chopped(7).toInt(), freeShare, 2);
}

TEST(AboutDialog, MemoryFollowsTheCalculatorsSeparator) {
  AboutDialog about(',', nullptr);
  EXPECT_TRUE(Text(about, kMemoryText).contains(QRegularExpression(R"(^\d{1,3}(,\d{3})* Bytes$)")));
}

// The template's columns are narrower than the bold texts with most fonts.
TEST(AboutDialog, NoTextIsCutOff) {
  AboutDialog about('.', nullptr);
  about.show();
  for (QLabel* label : about.findChildren<QLabel*>()) {
    // Labels without visible text have nothing that could be cut off.
    if (label->text().trimmed().isEmpty()) continue;
    const QString text = label->text();
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text)) << text.toStdString();
    EXPECT_GE(label->height(), label->fontMetrics().height()) << text.toStdString();
    // geometry() is relative to the parent of the label, so it can be compared with the dialog's
    // own rectangle for labels placed directly in it.
    EXPECT_TRUE(about.rect().contains(label->geometry())) << text.toStdString();
    EXPECT_TRUE(label->font().bold()) << text.toStdString();
  }
  auto* ok = platform::Control<QPushButton>(about, kAboutOk);
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(about.rect().contains(ok->geometry()));
}

using AboutCommand = test::WindowTest;

TEST_F(AboutCommand, OpensTheModalDialogAndOkClosesIt) {
  QString opened;
  test::WithModal([&] { window.OnCommand(kCmdAbout, CommandOrigin::Menu); },
                  [&opened](QWidget* modal) {
                    opened = modal->objectName();
                    platform::Control<QPushButton>(*modal, kAboutOk)->click();
                  });
  EXPECT_EQ(opened, "ABOUTDLG");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// While a modal dialog is open the calculator takes no keys, typed at its keys or at the
// window; once the dialog has closed, they reach the engine again.
TEST_F(AboutCommand, KeysTypedAtTheCalculatorWhileItIsOpenDoNotReachTheEngine) {
  engine.machine.x = 7;
  test::WithModal([&] { window.OnCommand(kCmdAbout, CommandOrigin::Menu); },
                  [&](QWidget* modal) {
                    QTest::keyClick(&face(), Qt::Key_5);
                    QTest::keyClick(&window, Qt::Key_Plus);
                    QTest::keyClick(&window, Qt::Key_Return);
                    platform::Control<QPushButton>(*modal, kAboutOk)->click();
                  });
  EXPECT_EQ(engine.machine.x, 7);
  QTest::keyClick(&face(), Qt::Key_5);
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_EQ(engine.machine.x, 5);
}

TEST(Splash, NeverShownItClosesAtOnceButShownItWaitsForItsPaint) {
  QPointer<SplashWindow> hidden = new SplashWindow;
  hidden->CloseWhenDue();
  // A deferred deletion normally waits for the event loop. Sending these events by hand carries it
  // out here, and the QPointer then turns null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(hidden.isNull());

  QPointer<SplashWindow> shown = new SplashWindow;
  shown->show();  // its first paint comes with the next events
  shown->CloseWhenDue();
  // No paint has happened yet, so almost the whole minimum time must still be left. The 500 ms
  // allow for a slow machine.
  EXPECT_GT(shown->MillisecondsLeft(), kSplashMinimumMilliseconds - 500);
  EXPECT_TRUE(shown->isVisible());
  delete shown;
}

TEST(Splash, IsCentredOnTopAndLeavesTheKeyboardToTheCalculator) {
  QPointer<SplashWindow> splash = new SplashWindow;
  EXPECT_EQ(splash->objectName(), "SPLASH");
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Centres are whole pixels, so odd and even sizes can differ by a pixel each way.
  EXPECT_LE((splash->geometry().center() - screen.center()).manhattanLength(), 2);
  EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(splash->testAttribute(Qt::WA_ShowWithoutActivating));
  delete splash;
}

// One run covers both rules: 2.5 s after the last paint, and a repaint moves the close on.
TEST(Splash, ClosesByItsTimerNoSoonerThan2500MsAfterItsLastPaint) {
  Engine engine;
  MainWindow window(engine);
  window.show();
  QPointer<SplashWindow> splash = new SplashWindow;
  splash->show();
  // repaint() paints before it returns, unlike update(), so the clock below starts right after a
  // paint.
  splash->repaint();
  QElapsedTimer sinceLastPaint;
  sinceLastPaint.start();
  splash->CloseWhenDue();
  EXPECT_TRUE(splash->isVisible());
  // The calculator takes keys meanwhile.
  window.OnCommand(kKey4, CommandOrigin::Accelerator);
  EXPECT_EQ(std::string(window.Face().Display().Text()), " 4.");
  QTest::qWait(1000);
  ASSERT_TRUE(splash && splash->isVisible());
  // This second paint comes about 1000 ms after the first. If it did not move the close on, the
  // splash would go some 1500 ms from here and the lower bound below would fail.
  splash->repaint();
  sinceLastPaint.start();
  // The splash may be hidden or already deleted when it closes, so both count as closed. The null
  // test comes first because the pointer clears itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull() || !splash->isVisible(); }, 4000));
  EXPECT_GE(sinceLastPaint.elapsed(), kSplashMinimumMilliseconds);
  EXPECT_LT(sinceLastPaint.elapsed(), kSplashMinimumMilliseconds + 1000);
}

}  // namespace
}  // namespace numora
