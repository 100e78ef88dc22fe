// The three viewers' templates, STACK, FINREG and STAT, in dialog units of their 10-point
// "System" font. Values are right-aligned texts; button 1 "Encerra" closes a viewer.
#pragma once

#include "resources/dialog_template_data.h"

namespace numora::resources {

using resources::ControlKind;
using resources::ControlTemplate;
using resources::DialogTemplate;
using resources::kStyleTabStop;

// The three viewers share this id for their button, so one close handler can serve them all.
inline constexpr int kViewerClose = 1;
// In FINREG and STAT a value's id is this plus its row counted from 0: FV, in row 4, is 105. STACK
// counts from the bottom, so X is 101 and LAST X 105.
inline constexpr int kFirstViewerValue = 101;  // 101, 102 ... top to bottom in FINREG, STAT
// Labels count from the top in all three tables. In FINREG and STAT a label's id is its value's
// plus 100; in STACK the two ids add up to 306, as in 202 and 104 for T.
inline constexpr int kFirstViewerLabel = 201;

// STACK: LAST X, T, Z, Y, X from top to bottom (values 105 ... 101).
inline constexpr ControlTemplate kStackControls[] = {
    {201, ControlKind::kLeftText, 4, 3, 38, 9, "Último X ", "lastXLabel"},
    {105, ControlKind::kRightText, 42, 3, 66, 9, "", "lastXValue"},
    {202, ControlKind::kLeftText, 4, 13, 38, 9, "T = ", "tLabel"},
    {104, ControlKind::kRightText, 42, 13, 66, 9, "", "tValue"},
    {203, ControlKind::kLeftText, 4, 23, 38, 9, "Z = ", "zLabel"},
    {103, ControlKind::kRightText, 42, 23, 66, 9, "", "zValue"},
    {204, ControlKind::kLeftText, 4, 33, 38, 9, "Y = ", "yLabel"},
    {102, ControlKind::kRightText, 42, 33, 66, 9, "", "yValue"},
    {205, ControlKind::kLeftText, 4, 43, 38, 9, "X = ", "xLabel"},
    {101, ControlKind::kRightText, 42, 43, 66, 9, "", "xValue"},
    {kViewerClose, ControlKind::kPushButton, 36, 54, 40, 12, "Encerra", "closeButton",
     kStyleTabStop},
};
// The values end at x 108, which leaves 4 units as on the left, and the button is centred: 36 + 20
// is half of 112.
inline constexpr DialogTemplate kStackDialog = {
    "STACK", "STACKDLG", "Pilha", 0, 0, 112, 68, "System", 10, true, kStackControls};

// Six rows at a pitch of 8 start at y 2, so the last one ends at 50, just above the button at 53.
// The sixth row, 206 and 106, shows the mode under the five registers. The values start empty, so
// whoever opens the viewer has to fill them by id.
inline constexpr ControlTemplate kFinRegControls[] = {
    {201, ControlKind::kLeftText, 4, 2, 20, 8, "n", "nLabel"},
    {101, ControlKind::kRightText, 24, 2, 114, 8, "", "nValue"},
    {202, ControlKind::kLeftText, 4, 10, 20, 8, "i", "iLabel"},
    {102, ControlKind::kRightText, 24, 10, 114, 8, "", "iValue"},
    {203, ControlKind::kLeftText, 4, 18, 20, 8, "PV", "pvLabel"},
    {103, ControlKind::kRightText, 24, 18, 114, 8, "", "pvValue"},
    {204, ControlKind::kLeftText, 4, 26, 20, 8, "PMT", "pmtLabel"},
    {104, ControlKind::kRightText, 24, 26, 114, 8, "", "pmtValue"},
    {205, ControlKind::kLeftText, 4, 34, 20, 8, "FV", "fvLabel"},
    {105, ControlKind::kRightText, 24, 34, 114, 8, "", "fvValue"},
    {206, ControlKind::kLeftText, 4, 42, 20, 8, "Modo", "modeLabel"},
    {106, ControlKind::kRightText, 24, 42, 114, 8, "", "modeValue"},
    {kViewerClose, ControlKind::kDefaultPushButton, 51, 53, 40, 12, "Encerra", "closeButton",
     kStyleTabStop},
};
// The height of 68 has room for these six rows and the button; a seventh row would run into the
// button, so both would have to move.
inline constexpr DialogTemplate kFinRegDialog = {
    "FINREG", "FINREGDLG",    "Registradores Financeiros", 0, 0, 142, 68, "System", 10,
    true,     kFinRegControls};

// The statistics labels: the sums' names after a leading blank, with real Σ and ².
inline constexpr ControlTemplate kStatControls[] = {
    {201, ControlKind::kLeftText, 4, 2, 24, 8, " n", "nLabel"},
    {101, ControlKind::kRightText, 28, 2, 103, 8, "", "nValue"},
    {202, ControlKind::kLeftText, 4, 10, 24, 8, " Σx", "sumXLabel"},
    {102, ControlKind::kRightText, 28, 10, 103, 8, "", "sumXValue"},
    {203, ControlKind::kLeftText, 4, 18, 24, 8, " Σx²", "sumX2Label"},
    {103, ControlKind::kRightText, 28, 18, 103, 8, "", "sumX2Value"},
    {204, ControlKind::kLeftText, 4, 26, 24, 8, " Σy", "sumYLabel"},
    {104, ControlKind::kRightText, 28, 26, 103, 8, "", "sumYValue"},
    {205, ControlKind::kLeftText, 4, 34, 24, 8, " Σy²", "sumY2Label"},
    {105, ControlKind::kRightText, 28, 34, 103, 8, "", "sumY2Value"},
    {206, ControlKind::kLeftText, 4, 42, 24, 8, " Σxy", "sumXYLabel"},
    {106, ControlKind::kRightText, 28, 42, 103, 8, "", "sumXYValue"},
    {kViewerClose, ControlKind::kPushButton, 47, 53, 40, 12, "Encerra", "closeButton",
     kStyleTabStop},
};
// The rows run n, Σx, Σx², Σy, Σy², Σxy as ids 101 to 106, so code that fills them must keep that
// order. The label column is 24 wide against 20 in FINREG, and the values therefore start at x 28.
inline constexpr DialogTemplate kStatDialog = {
    "STAT", "STATDLG",    "Registradores Estatísticos", 0, 0, 135, 68, "System", 10,
    true,   kStatControls};

}  // namespace numora::resources
