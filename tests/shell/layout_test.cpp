// The layout of the calculator face: the worked 400 x 300 example, the rules every size
// keeps, and the placed widgets.
#include <gtest/gtest.h>

#include "engine/key_codes.h"
#include "shell/key_pad.h"
#include "shell/layout.h"
#include "shell/legend_label.h"
#include "window_fixture.h"

namespace numora {
namespace {

TEST(Layout, FourHundredByThreeHundredGivesTheWorkedPositions) {
  const PadLayout l = ComputeLayout(400, 300);
  EXPECT_EQ(l.margin, 8);
  EXPECT_EQ(DisplayRect(l), QRect(32, 15, 208, 36));
  EXPECT_EQ(l.rowGap, 38);  // 39 lowered once by the vertical fit
  EXPECT_EQ(l.top, 69);
  EXPECT_EQ(l.keyHeight, 24);
  EXPECT_EQ(l.columnGap, 4);
  EXPECT_EQ(l.left, 12);
  EXPECT_EQ(l.keyWidth, 34);
  EXPECT_EQ(KeyRect(l, kKeyN).x(), 12);
  EXPECT_EQ(KeyRect(l, kKeyI).x(), 50);
  EXPECT_EQ(KeyRect(l, kKeyPV).x(), 88);
  EXPECT_EQ(KeyRect(l, kKeyDivide).x() + KeyRect(l, kKeyDivide).width(), 388);
}

TEST(Layout, BevelIsASixtiethOfTheShorterSideAtMostFour) {
  EXPECT_EQ(BevelWidth(400, 300), 4);
  EXPECT_EQ(BevelWidth(150, 400), 2);
  EXPECT_EQ(BevelWidth(59, 59), 0);
  EXPECT_EQ(ComputeLayout(150, 119).margin, 1);  // 2 or less is not doubled
}

// Sizes from the smallest window to a large screen, square, wide and tall.
class LayoutSizes : public ::testing::TestWithParam<QSize> {};

TEST_P(LayoutSizes, PadIsCentredInsideTheFrame) {
  const QSize size = GetParam();
  const PadLayout l = ComputeLayout(size.width(), size.height());
  const int right = l.left + 10 * l.keyWidth + 9 * l.columnGap;
  EXPECT_GT(l.left, l.margin);
  EXPECT_LE(right, size.width() - l.margin);
  EXPECT_LE(std::abs((size.width() - right) - l.left), 1);
  EXPECT_GT(l.keyWidth, 0);
  EXPECT_GT(l.keyHeight, 0);
}

TEST_P(LayoutSizes, StripsBetweenRowsHoldLegendsAndLabelsWithoutOverlap) {
  const QSize size = GetParam();
  const PadLayout l = ComputeLayout(size.width(), size.height());
  // The g legends of row 1, the section labels and the f legends of row 2 stack in the gap.
  const QRect g = GLegendRect(l, kKeyN);
  const QRect label = SectionLabelRect(l, 5000);
  const QRect f = FLegendRect(l, kKeyPower);
  EXPECT_EQ(g.top(), KeyRect(l, kKeyN).bottom() + 1);
  EXPECT_EQ(label.top(), g.bottom() + 1);
  EXPECT_LE(label.bottom(), f.top() - 1);
  EXPECT_EQ(f.bottom() + 1, KeyRect(l, kKeyPower).top());
  // ENTER reaches over row 4 and its g legend sits below that.
  const QRect enter = KeyRect(l, kKeyEnter);
  EXPECT_EQ(enter.bottom(), KeyRect(l, kKey0).bottom());
  EXPECT_EQ(GLegendRect(l, kKeyEnter).top(), KeyRect(l, kKey0).bottom() + 1);
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, LayoutSizes,
                         ::testing::Values(QSize(288, 172), QSize(400, 300), QSize(640, 400),
                                           QSize(800, 600), QSize(1200, 675), QSize(1900, 1000),
                                           QSize(1000, 250), QSize(320, 700)),
                         [](const auto& info) {
                           return std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

TEST(KeyPadGrid, LegendsExistWhereTheKeysHaveFunctions) {
  EXPECT_TRUE(HasFLegend(kKeyN));
  EXPECT_TRUE(HasFLegend(kKeyEnter));  // PREFIX
  EXPECT_FALSE(HasFLegend(kKeyChs));   // (1, 6)
  EXPECT_FALSE(HasFLegend(kKeyEex));   // (2, 6)
  EXPECT_FALSE(HasFLegend(kKey7));
  EXPECT_FALSE(HasFLegend(kKey0));    // row 4 has none
  EXPECT_TRUE(HasGLegend(kKey8));     // END
  EXPECT_FALSE(HasGLegend(kKey9));    // (1, 9) has no g function
  EXPECT_TRUE(HasGLegend(kKey6));     // x̄w
  EXPECT_FALSE(HasGLegend(kKeySto));  // row 4 starts at column 7
  EXPECT_TRUE(HasGLegend(kKeySigmaPlus));
  EXPECT_FALSE(HasGLegend(kKeyDivide));  // column 10
}

using PlacedWidgets = test::WindowTest;

TEST_F(PlacedWidgets, EveryWidgetSitsWhereTheLayoutSays) {
  const PadLayout l = ComputeLayout(400, 300);
  EXPECT_EQ(face().Display().geometry(), QRect(32, 15, 208, 36));
  EXPECT_EQ(face().Pad().Keys().size(), 39u);
  for (KeyButton* button : face().Pad().Keys())
    EXPECT_EQ(button->geometry(), KeyRect(l, button->Code())) << button->Code();
  EXPECT_EQ(key(kKeyEnter).geometry(), QRect(202, 193, 34, 86));
  EXPECT_EQ(face().Pad().FindKey(46), nullptr);
  EXPECT_EQ(face().Pad().FindLabel(FLegendText(kKeyN))->geometry(), QRect(12, 57, 34, 12));
  EXPECT_EQ(face().Pad().FindLabel(GLegendText(kKeyEnter))->geometry(), QRect(202, 279, 34, 12));
  EXPECT_EQ(face().Pad().FindLabel(5001)->geometry(), QRect(50, 167, 186, 12));
}

TEST_F(PlacedWidgets, ResizingLaysOutAgain) {
  SetClientSize(QSize(800, 600));
  const PadLayout l = ComputeLayout(800, 600);
  EXPECT_EQ(key(kKeyAdd).geometry(), KeyRect(l, kKeyAdd));
  EXPECT_EQ(face().Display().geometry(), DisplayRect(l));
  EXPECT_EQ(face().Objects().Layout().keyHeight, l.keyHeight);
}

TEST_F(PlacedWidgets, WindowIsAtLeastThreeByTwoInches) {
  EXPECT_EQ(window.minimumWidth(), 3 * window.logicalDpiX());
  EXPECT_EQ(window.minimumHeight(), 2 * window.logicalDpiY());
}

}  // namespace
}  // namespace numora
