// Where the viewers open: the first place around the calculator that the screen has room for.
#include "windows/core/viewer_placement.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

constexpr ScreenRect kDesktop{0, 0, 1280, 1024};
constexpr int kW = 200, kH = 120;

struct PlacementCase {
  const char* name;
  ScreenRect main;
  std::optional<ScreenPoint> stack, stat, finReg;
};

class ViewerPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ViewerPlacement, TakesTheFirstPlaceWithRoom) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(PlaceStackViewer(c.main, kDesktop, kW, kH), c.stack);
  EXPECT_EQ(PlaceStatViewer(c.main, kDesktop, kW, kH), c.stat);
  EXPECT_EQ(PlaceFinRegViewer(c.main, kDesktop, kW, kH), c.finReg);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewerPlacement,
    ::testing::Values(
        // Room everywhere: the stack viewer to the right, the others below.
        PlacementCase{"Centre",
                      {400, 300, 800, 600},
                      ScreenPoint{800, 300},
                      ScreenPoint{400, 600},
                      ScreenPoint{412, 600}},
        // At the right edge the stack viewer goes to the left.
        PlacementCase{"RightEdge",
                      {1000, 300, 1280, 600},
                      ScreenPoint{800, 300},
                      ScreenPoint{1000, 600},
                      ScreenPoint{1012, 600}},
        // Exactly w of room on the right is not enough (the test is strict).
        PlacementCase{"RightRoomExactlyTheWidth",
                      {150, 300, 1080, 600},
                      ScreenPoint{150, 180},
                      ScreenPoint{150, 600},
                      ScreenPoint{162, 600}},
        // No room at either side: above; at the bottom the others go above too.
        PlacementCase{"WideAtTheBottom",
                      {100, 800, 1180, 1024},
                      ScreenPoint{100, 680},
                      ScreenPoint{100, 680},
                      ScreenPoint{112, 680}},
        // Full height: the stack viewer's second choice is the statistics viewer's third.
        PlacementCase{"TallWithRoomAtTheLeft",
                      {300, 0, 1180, 1024},
                      ScreenPoint{100, 0},
                      ScreenPoint{100, 0},
                      ScreenPoint{88, 0}},
        // Full height at the left edge: right is the statistics viewer's last choice.
        PlacementCase{"TallAtTheLeftEdge",
                      {0, 0, 1000, 1024},
                      ScreenPoint{1000, 0},
                      ScreenPoint{1000, 0},
                      ScreenPoint{1012, 0}},
        // The whole screen: no place fits, the viewers stay where they are.
        PlacementCase{"FullScreen", kDesktop, std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The paper tape takes the left first, where the stack viewer does not go, then right, below,
// above; it stays put when none has room.
TEST(TapePlacement, LeftRightBelowAbove) {
  EXPECT_EQ(PlaceTape({400, 300, 800, 600}, kDesktop, kW, kH), (ScreenPoint{200, 300}));
  EXPECT_EQ(PlaceTape({100, 300, 800, 600}, kDesktop, kW, kH), (ScreenPoint{800, 300}));
  EXPECT_EQ(PlaceTape({100, 300, 1180, 600}, kDesktop, kW, kH), (ScreenPoint{100, 600}));
  EXPECT_EQ(PlaceTape({100, 300, 1180, 1024}, kDesktop, kW, kH), (ScreenPoint{100, 180}));
  EXPECT_EQ(PlaceTape({100, 0, 1180, 1024}, kDesktop, kW, kH), std::nullopt);
}

// An open viewer keeps its place: the tape takes the next free one, or stays put.
TEST(TapePlacement, PassesOverThePlacesOfOpenViewers) {
  const ScreenRect main{100, 300, 800, 600};
  const ScreenRect stackOnTheRight{800, 300, 900, 360};
  const ScreenRect belowTheCalculator{100, 600, 300, 700};
  const ScreenRect right[] = {stackOnTheRight};
  EXPECT_EQ(PlaceTape(main, kDesktop, kW, kH, right), (ScreenPoint{100, 600}));
  const ScreenRect rightAndBelow[] = {stackOnTheRight, belowTheCalculator};
  EXPECT_EQ(PlaceTape(main, kDesktop, kW, kH, rightAndBelow), (ScreenPoint{100, 300 - kH}));
  const ScreenRect elsewhere[] = {{0, 0, 50, 50}};
  EXPECT_EQ(PlaceTape(main, kDesktop, kW, kH, elsewhere), (ScreenPoint{800, 300}));
  const ScreenRect everywhere[] = {kDesktop};
  EXPECT_EQ(PlaceTape(main, kDesktop, kW, kH, everywhere), std::nullopt);
}

}  // namespace
}  // namespace numora
