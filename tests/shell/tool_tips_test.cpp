// Every key, legend and section label carries a tooltip written from the table of spoken
// names: a key names its three functions.
#include <gtest/gtest.h>

#include <QStringList>

#include "base/language.h"
#include "engine/key_codes.h"
#include "shell/key_pad.h"
#include "shell/legend_label.h"
#include "shell/tool_tips.h"
#include "window_fixture.h"

namespace numora {
namespace {

using ToolTips = test::WindowTest;

// A function the key lacks is left out together with its prefix: Σ+ has no f part, and the f key
// has neither.
TEST_F(ToolTips, AKeyNamesItsThreeFunctions) {
  EXPECT_EQ(key(kKeyPV).toolTip(), QString::fromUtf8("PV — valor presente; f: NPV; g: CFo"));
  EXPECT_EQ(key(kKeyExchange).toolTip(),
            QString::fromUtf8("x↔y — trocar X e Y; f: CLEAR FIN; g: x≤y"));
  EXPECT_EQ(key(kKeySigmaPlus).toolTip(), QString::fromUtf8("Σ+ — somatório mais; g: Σ−"));
  EXPECT_EQ(key(kKeyF).toolTip(), QString::fromUtf8("f — prefixo f"));
}

// The spoken names come from the catalogue of the language in use; the faces stay as printed.
TEST(ToolTipText, SpeaksTheLanguageInUse) {
  ASSERT_EQ(UseLanguage(Language::kEnglish, NUMORA_CATALOGUE_DIR), "");
  EXPECT_EQ(ToolTipOf(kKeyPV), QString::fromUtf8("PV — present value; f: NPV; g: CFo"));
  EXPECT_EQ(ToolTipOf(kKeyN), QString::fromUtf8("n — number of periods; f: AMORT; g: 12×"));
  UseLanguage(Language::kPortuguese, "/nonexistent");  // the source texts again
  EXPECT_EQ(ToolTipOf(kKeyPV), QString::fromUtf8("PV — valor presente; f: NPV; g: CFo"));
}

TEST_F(ToolTips, EveryKeyLegendAndLabelHasOne) {
  for (int code = kFirstKeyCode; code <= kLastKeyCode; ++code) {
    // The range of codes has gaps, which are skipped.
    if (!IsKeyCode(code)) continue;
    const QStringList parts = key(code).toolTip().split("; ");
    EXPECT_TRUE(parts.first().contains(QString::fromUtf8(" — "))) << code;
    // Compared both ways: a legend without its part fails, and so does a part without a legend.
    EXPECT_EQ(key(code).toolTip().contains("; f: "), HasFLegend(code)) << code;
    EXPECT_EQ(key(code).toolTip().contains("; g: "), HasGLegend(code)) << code;
    // A part ending in ": " would be a prefix with no name after it.
    for (const QString& part : parts) EXPECT_FALSE(part.endsWith(": ")) << code;
  }
  for (int control : {4211, 4236, 4321, 4349, 5000, 5001, 5002}) {
    LegendLabel* label = face().Pad().FindLabel(control);
    // Stops the test here, as the next line uses the pointer.
    ASSERT_NE(label, nullptr) << control;
    EXPECT_TRUE(label->toolTip().contains(QString::fromUtf8(" — "))) << control;
  }
}

}  // namespace
}  // namespace numora
