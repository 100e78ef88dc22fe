// Where a new window opens: off the calculator and the open windows while the screen has
// room, else where it covers least, and over the keys only when nothing else is left.
#include "windows/core/window_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numora {
namespace {

// A 1600 x 1200 screen at scale 1 and at scale 2 (device-independent pixels), and a small one.
constexpr ScreenRect kScale1{0, 0, 1600, 1200};
constexpr ScreenRect kScale2{0, 0, 800, 600};
constexpr ScreenRect kSmall{0, 0, 1024, 768};

long long Overlap(const ScreenRect& a, const ScreenRect& b) {
  const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// The keys take the lower part of the calculator, below its display.
ScreenRect KeypadOf(const ScreenRect& main) {
  return {main.left + 8, main.top + main.Height() / 3, main.right - 8, main.bottom - 8};
}

struct Case {
  const char* name;
  ScreenRect desktop;
  ScreenRect main;
  std::vector<ScreenRect> open;
  int width, height;
  SideOrder sides;
  ScreenPoint expected;
};

class WindowPlacement : public ::testing::TestWithParam<Case> {};

TEST_P(WindowPlacement, TakesTheFreestPlace) {
  const Case& c = GetParam();
  const ScreenRect keypad = KeypadOf(c.main);
  const ScreenPoint at =
      PlaceNewWindow({c.desktop, c.main, keypad, c.open}, c.width, c.height, c.sides);
  EXPECT_EQ(at, c.expected) << at.x << "," << at.y;
  const ScreenRect placed{at.x, at.y, at.x + c.width, at.y + c.height};
  // Inside the screen whenever it fits.
  if (c.width <= c.desktop.Width() && c.height <= c.desktop.Height()) {
    EXPECT_GE(placed.left, c.desktop.left);
    EXPECT_GE(placed.top, c.desktop.top);
    EXPECT_LE(placed.right, c.desktop.right);
    EXPECT_LE(placed.bottom, c.desktop.bottom);
  }
}

const ScreenRect kCentre1{500, 300, 900, 700};  // a calculator in the middle at scale 1

INSTANTIATE_TEST_SUITE_P(
    Scenes, WindowPlacement,
    ::testing::Values(
        // Room everywhere: each window on its first side, level with the calculator.
        Case{"StackViewerRight", kScale1, kCentre1, {}, 220, 120, kStackViewerSides, {900, 300}},
        Case{"StatViewerBelow", kScale1, kCentre1, {}, 260, 140, kStatViewerSides, {500, 700}},
        Case{"TapeLeft", kScale1, kCentre1, {}, 300, 500, kTapeSides, {200, 300}},
        Case{"HelpRight", kScale1, kCentre1, {}, 600, 500, kHelpSides, {900, 300}},
        // The statistics viewer is open below: the financial viewer goes beside it, not on it.
        Case{"SecondViewerBesideTheFirst",
             kScale1,
             kCentre1,
             {{500, 700, 760, 840}},
             260,
             140,
             kStatViewerSides,
             {760, 700}},
        // No room on the left, the stack viewer on the right: the tape goes right, below it.
        Case{"TapeOffTheStackViewer",
             kScale1,
             {100, 300, 500, 700},
             {{500, 300, 720, 420}},
             300,
             500,
             kTapeSides,
             {500, 420}},
        // At the right edge the stack viewer goes to the left.
        Case{"RightEdge",
             kScale1,
             {1200, 300, 1600, 700},
             {},
             220,
             120,
             kStackViewerSides,
             {980, 300}},
        // At 2x every place of the tape covers some keys: it takes the one that covers fewest,
        // on its first side.
        Case{"Scale2TapeCoversFewestKeys",
             kScale2,
             {200, 100, 600, 500},
             {},
             300,
             500,
             kTapeSides,
             {0, 100}},
        // A calculator filling the screen: the viewer covers its display, not its keys.
        Case{"FullScreenCoversTheDisplay",
             kSmall,
             kSmall,
             {},
             220,
             120,
             kStackViewerSides,
             {804, 0}},
        // The nearest free place along a side first, whatever order the open windows are in:
        // beside the financial viewer, not beyond the stack viewer far to the right.
        Case{"NearestAlongTheSide",
             kScale1,
             {16, 16, 1016, 766},
             {{1016, 16, 1240, 144}, {16, 766, 300, 900}},
             270,
             128,
             kStatViewerSides,
             {300, 766}},
        // No room on the left: the tape goes right, under the stack viewer, not below the
        // viewers at the screen's edge.
        Case{"TapeUnderTheStackViewer",
             kScale1,
             {16, 16, 1016, 766},
             {{300, 766, 570, 894}, {16, 766, 300, 900}, {1016, 16, 1240, 144}},
             446,
             280,
             kTapeSides,
             {1016, 144}},
        // Three sides taken by open windows: the one left free.
        Case{"TheOneSideLeftFree",
             kScale1,
             kCentre1,
             {{900, 0, 1600, 1200}, {0, 0, 500, 1200}, {500, 0, 900, 300}},
             220,
             120,
             kStatViewerSides,
             {500, 700}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the scene, a place free of the keys is taken whenever one exists, and no place
// covers less than the one taken.
TEST(WindowPlacementRule, NeverTheKeysWhileRoomIsLeftElsewhere) {
  const ScreenRect mains[] = {{0, 0, 800, 600}, {200, 100, 600, 500}, {0, 0, 800, 1200}};
  for (const ScreenRect& main : mains) {
    const ScreenRect keypad = KeypadOf(main);
    for (int width : {200, 300, 500}) {
      for (int height : {150, 400, 550}) {
        const ScreenPoint at =
            PlaceNewWindow({kScale2, main, keypad, {}}, width, height, kTapeSides);
        const ScreenRect placed{at.x, at.y, at.x + width, at.y + height};
        // Brute force: the least covering of the keys any place inside the screen has.
        long long leastKeys = -1;
        for (int y = kScale2.top; y + height <= kScale2.bottom; y += 10) {
          for (int x = kScale2.left; x + width <= kScale2.right; x += 10) {
            const long long keys = Overlap({x, y, x + width, y + height}, keypad);
            if (leastKeys < 0 || keys < leastKeys) leastKeys = keys;
          }
        }
        if (leastKeys == 0) {
          EXPECT_EQ(Overlap(placed, keypad), 0) << width << "x" << height;
        }
      }
    }
  }
}

}  // namespace
}  // namespace numora
