// Key clicks: the option's menu item, the click on every key and on backspace, and the
// option's end when there is no sound device or a click fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "engine/engine.h"
#include "engine/key_codes.h"
#include "resources/click_sound.h"
#include "shell/calculator_face.h"
#include "shell/display_window.h"
#include "shell/main_window.h"
#include "tests/sound_home.h"

namespace numora {
namespace {

// Looks at the items directly in each popup of the menu bar, not in submenus, and gives null when
// none carries the command. An item without data reads as 0, so the command must not be 0.
QMenu* FindPopupOf(MainWindow& window, int command) {
  for (QAction* popup : window.menuBar()->actions()) {
    if (!popup->menu()) continue;
    for (QAction* item : popup->menu()->actions())
      if (item->data().toInt() == command) return popup->menu();
  }
  return nullptr;
}

// Walks the bar as FindPopupOf does. Null is an ordinary answer and records no failure, since
// tests use it to show that the item was removed.
QAction* FindItem(MainWindow& window, int command) {
  for (QAction* popup : window.menuBar()->actions()) {
    if (!popup->menu()) continue;
    for (QAction* item : popup->menu()->actions())
      if (item->data().toInt() == command) return item;
  }
  return nullptr;
}

class KeyClicks : public ::testing::Test {
 protected:
  // The window is made once the test has chosen the sound device.
  MainWindow& OpenWindow() {
    window = std::make_unique<MainWindow>(engine);
    window->show();
    return *window;
  }

  test::SoundHome home;
  Engine engine;
  // Declared last, so it is destroyed first, while the engine it was made with and the sound home
  // still exist.
  std::unique_ptr<MainWindow> window;
};

TEST_F(KeyClicks, EveryKeyAndBackspaceClicksWhenTheOptionIsOn) {
  home.FileDevice();
  MainWindow& w = OpenWindow();
  QAction* item = FindItem(w, kCmdKeyClicks);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "&Clicks de Tecla");
  EXPECT_FALSE(item->isChecked());

  w.OnCommand(kKey1, CommandOrigin::Button);  // off: no click
  item->trigger();
  EXPECT_TRUE(w.SoundSystemPresent());
  EXPECT_TRUE(w.KeyClicks());
  EXPECT_TRUE(item->isChecked());
  w.OnCommand(kKey2, CommandOrigin::Button);
  w.OnCommand(kKey3, CommandOrigin::Accelerator);
  w.OnCommand(kCmdBackspace, CommandOrigin::Accelerator);
  EXPECT_EQ(std::string(w.Face().Display().Text()), " 12.");
  EXPECT_TRUE(w.KeyClicks());
  // The window goes before the samples are read, so it can add nothing during the count.
  window.reset();

  const auto samples = home.Samples();
  // A remainder would mean a click cut short. The three whole clicks belong to 2, 3 and backspace;
  // 1 was pressed with the option off.
  EXPECT_EQ(samples.size() % resources::kClickSamples, 0u);
  EXPECT_EQ(samples.size() / resources::kClickSamples, 3u);
}

TEST_F(KeyClicks, AFailedClickTurnsTheOptionOffAndTheKeyStillWorks) {
  home.MissingDevice();
  MainWindow& w = OpenWindow();
  w.SetKeyClicks(true);  // as the settings ask, before the device was checked
  ASSERT_TRUE(w.KeyClicks());
  w.OnCommand(kKey7, CommandOrigin::Button);
  EXPECT_FALSE(w.KeyClicks());
  EXPECT_EQ(std::string(w.Face().Display().Text()), " 7.");
}

TEST_F(KeyClicks, WithoutASoundDeviceTheItemGoesBeforeItsMenuIsSeen) {
  home.MissingDevice();
  MainWindow& w = OpenWindow();
  QMenu* menu = FindPopupOf(w, kCmdKeyClicks);
  ASSERT_NE(menu, nullptr);
  // Opening the menu is what makes the window look for the device here, as no events are processed
  // before it.
  menu->popup(w.mapToGlobal(QPoint(0, 0)));
  EXPECT_FALSE(w.SoundSystemPresent());
  EXPECT_EQ(FindItem(w, kCmdKeyClicks), nullptr);
  EXPECT_FALSE(menu->isEmpty());
  menu->close();
  // The device is now known to be missing, so the request is refused at once; before the check, as
  // in the test above, it is accepted.
  w.SetKeyClicks(true);
  EXPECT_FALSE(w.KeyClicks());
  for (QAction* popup : w.menuBar()->actions()) EXPECT_FALSE(popup->menu()->isEmpty());
}

TEST_F(KeyClicks, ClicksOnAtStartLookForTheDeviceOnceTheWindowIsUp) {
  home.MissingDevice();
  MainWindow& w = OpenWindow();
  w.SetKeyClicks(true);  // as the settings ask
  // No menu is opened here: handling the waiting events is enough for the device check to run and
  // remove the item.
  QApplication::processEvents();
  EXPECT_FALSE(w.SoundSystemPresent());
  EXPECT_FALSE(w.KeyClicks());
  EXPECT_EQ(FindItem(w, kCmdKeyClicks), nullptr);
}

}  // namespace
}  // namespace numora
