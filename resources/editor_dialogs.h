// The storage-register editor EDITREG and the cash-flow editor EDITCF, in dialog units.
// Both ask for 6-point "MS Sans Serif"; that bitmap face's smallest size was 8 points, which
// is what the dialogs got, so 8 points is what the templates ask for.
#pragma once

#include "resources/dialog_template_data.h"

namespace numora::resources {

using resources::ControlKind;
using resources::ControlTemplate;
using resources::DialogTemplate;
using resources::kStyleRightAligned;
using resources::kStyleTabStop;

// Both editors use this id and the next for their closing buttons, and in both tables this one is
// the default button.
inline constexpr int kEditorOk = 1;
inline constexpr int kEditorCancel = 2;

// EDITREG: fields 200 ... 209 for R0 ... R9 on the left, 210 ... 219 for R.0 ... R.9 on the
// right, each after its centred label 100 ... 119.
inline constexpr int kFirstRegisterField = 200;
// A label and its field share the offset k, so the field's id is the label's plus 100: R.3 is k =
// 13, with label 113 and field 213.
inline constexpr int kFirstRegisterLabel = 100;

// Builds the label of register k, 0 to 19. The remainder k % 10 gives the row and k < 10 the
// column: k = 13 lands at x 120, y 20 + 14 * 3 = 62. The table below is a constant, so a k outside
// the range stops the compilation instead of reading past the arrays.
constexpr ControlTemplate RegisterLabel(int k) {
  // The array is local, but the string literals it points to live as long as the program, so the
  // pointer handed out in the template stays valid.
  constexpr const char* kTexts[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                    ".0", ".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9"};
  // Object names count straight on to 19, unlike the texts, which start again at ".0" for k = 10.
  constexpr const char* kNames[] = {"label0",  "label1",  "label2",  "label3",  "label4",
                                    "label5",  "label6",  "label7",  "label8",  "label9",
                                    "label10", "label11", "label12", "label13", "label14",
                                    "label15", "label16", "label17", "label18", "label19"};
  // The values follow the member order of ControlTemplate. The style is left out and falls back to
  // kStyleNone, so Tab passes over the labels.
  return {kFirstRegisterLabel + k,
          ControlKind::kCenteredText,
          k < 10 ? 8 : 120,
          20 + 14 * (k % 10),
          30,
          10,
          kTexts[k],
          kNames[k]};
}
// Builds the edit field that belongs to RegisterLabel(k), under the same limits on k. Its top is 2
// units higher because it is 12 tall against the label's 10, so both end on the same line: 60 + 12
// and 62 + 10 for k = 13.
constexpr ControlTemplate RegisterField(int k) {
  constexpr const char* kNames[] = {"register0",  "register1",  "register2",  "register3",
                                    "register4",  "register5",  "register6",  "register7",
                                    "register8",  "register9",  "register10", "register11",
                                    "register12", "register13", "register14", "register15",
                                    "register16", "register17", "register18", "register19"};
  // The columns run from 40 to 112 and from 152 to 224, inside the dialog's width of 232. The last
  // row starts at 18 + 14 * 9 = 144 and ends at 156, 2 units above the buttons; an eleventh row
  // would run into them.
  return {kFirstRegisterField + k,
          ControlKind::kEdit,
          k < 10 ? 40 : 152,
          18 + 14 * (k % 10),
          72,
          12,
          "",
          kNames[k],
          kStyleRightAligned | kStyleTabStop};
}

// Table order is tab order: down the left column, then down the right one.
inline constexpr ControlTemplate kEditRegControls[] = {
    {300, ControlKind::kCenteredText, 8, 5, 30, 10, "Registro", "heading0"},
    {301, ControlKind::kCenteredText, 120, 5, 30, 10, "Registro", "heading1"},
    RegisterLabel(0),
    RegisterField(0),
    RegisterLabel(1),
    RegisterField(1),
    RegisterLabel(2),
    RegisterField(2),
    RegisterLabel(3),
    RegisterField(3),
    RegisterLabel(4),
    RegisterField(4),
    RegisterLabel(5),
    RegisterField(5),
    RegisterLabel(6),
    RegisterField(6),
    RegisterLabel(7),
    RegisterField(7),
    RegisterLabel(8),
    RegisterField(8),
    RegisterLabel(9),
    RegisterField(9),
    RegisterLabel(10),
    RegisterField(10),
    RegisterLabel(11),
    RegisterField(11),
    RegisterLabel(12),
    RegisterField(12),
    RegisterLabel(13),
    RegisterField(13),
    RegisterLabel(14),
    RegisterField(14),
    RegisterLabel(15),
    RegisterField(15),
    RegisterLabel(16),
    RegisterField(16),
    RegisterLabel(17),
    RegisterField(17),
    RegisterLabel(18),
    RegisterField(18),
    RegisterLabel(19),
    RegisterField(19),
    {kEditorOk, ControlKind::kDefaultPushButton, 62, 158, 50, 14, "OK", "okButton", kStyleTabStop},
    {kEditorCancel, ControlKind::kPushButton, 120, 158, 50, 14, "Cancela", "cancelButton",
     kStyleTabStop},
};
// The span takes its length from the array, so a control added to the table needs no count changed
// here; only the size must still hold it.
inline constexpr DialogTemplate kEditRegDialog = {
    "EDITREG", "EDITREG", "Altera Registradores...", 0, 0, 232, 178, "MS Sans Serif",
    8,         true,      kEditRegControls};

// EDITCF: group j (0 ... 20) has its label 100 + j, amount field 200 + j, an "x" and its
// count field 400 + j; groups 0 ... 10 in the left column, 11 ... 20 in the right one.
inline constexpr int kFirstAmountField = 200;
// The amount fields take 200 to 220, so this is the next number. One more cash-flow group would
// collide with it.
inline constexpr int kRateField = 221;
inline constexpr int kFirstCountField = 400;
// Follows the last count field, 420, in the same way. It holds the number of the last group in
// use, shown on the screen as (n).
inline constexpr int kLastGroupField = 421;
inline constexpr int kFirstGroupLabel = 100;
// The two results are static texts, not edit fields: the user can read them but not type in them.
// Each starts as a single space.
inline constexpr int kIrrResult = 1000;
inline constexpr int kNpvResult = 1001;
inline constexpr int kClearAllButton = 120;
inline constexpr int kCalculateButton = 121;
inline constexpr int kCopyButton = 125;
inline constexpr int kHelpButton = 126;

// Top of a group's row, shared by the four controls of that row so that they move together. The
// left column has eleven rows and the right one ten, hence the 11 taken off: group 10 gives 26 +
// 130 = 156, group 11 starts again at 26, and group 20 gives 26 + 117 = 143.
constexpr int FlowRowTop(int group) {
  return 26 + 13 * (group <= 10 ? group : group - 11);
}
// Builds the label of group j, 0 to 20. The split is j <= 10, not j < 10 as in the register
// editor, and it must agree with the one in FlowRowTop, or a row would land in the wrong column.
constexpr ControlTemplate GroupLabel(int j) {
  // The last text, "20 (FV)", is the reason the right column's labels are 30 wide and the left
  // one's only 16.
  constexpr const char* kTexts[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",
                                    "7",  "8",  "9",  "10", "11", "12", "13",
                                    "14", "15", "16", "17", "18", "19", "20 (FV)"};
  constexpr const char* kNames[] = {
      "group0",  "group1",  "group2",  "group3",  "group4",  "group5",  "group6",
      "group7",  "group8",  "group9",  "group10", "group11", "group12", "group13",
      "group14", "group15", "group16", "group17", "group18", "group19", "group20"};
  // Both columns end 4 units before their amount fields: 10 + 16 = 26 before 30, and 138 + 30 =
  // 168 before 172.
  return {kFirstGroupLabel + j,
          ControlKind::kRightText,
          j <= 10 ? 10 : 138,
          FlowRowTop(j) + 2,
          j <= 10 ? 16 : 30,
          10,
          kTexts[j],
          kNames[j]};
}
// Builds the amount field of group j: j = 15 gives id 215 at x 172, y 26 + 13 * 4 = 78.
constexpr ControlTemplate AmountField(int j) {
  constexpr const char* kNames[] = {
      "amount0",  "amount1",  "amount2",  "amount3",  "amount4",  "amount5",  "amount6",
      "amount7",  "amount8",  "amount9",  "amount10", "amount11", "amount12", "amount13",
      "amount14", "amount15", "amount16", "amount17", "amount18", "amount19", "amount20"};
  // Amount, "x" and count touch without a gap: 30 to 98, 98 to 106 and 106 to 124 on the left, 172
  // to 240, 240 to 248 and 248 to 266 on the right. A change of one width means moving the
  // controls after it.
  return {kFirstAmountField + j,
          ControlKind::kEdit,
          j <= 10 ? 30 : 172,
          FlowRowTop(j),
          68,
          12,
          "",
          kNames[j],
          kStyleRightAligned | kStyleTabStop};
}
// All 21 of these signs have id 0 and an empty object name, so neither can single one out. They
// are fixed text that no code needs to find.
constexpr ControlTemplate TimesLabel(int j) {
  return {0, ControlKind::kCenteredText, j <= 10 ? 98 : 240, FlowRowTop(j) + 2, 8, 10, "x", ""};
}
// Builds the count field of group j, which pairs with the amount field whose id is 200 lower: 415
// goes with 215.
constexpr ControlTemplate CountField(int j) {
  constexpr const char* kNames[] = {
      "count0",  "count1",  "count2",  "count3",  "count4",  "count5",  "count6",
      "count7",  "count8",  "count9",  "count10", "count11", "count12", "count13",
      "count14", "count15", "count16", "count17", "count18", "count19", "count20"};
  return {kFirstCountField + j,
          ControlKind::kEdit,
          j <= 10 ? 106 : 248,
          FlowRowTop(j),
          18,
          12,
          "",
          kNames[j],
          kStyleRightAligned | kStyleTabStop};
}

// A function could return only one template, so a macro puts the row's four into the table,
// separated by commas. Their order makes Tab go from a group's amount to its count, then to the
// next group. Macros ignore namespaces, so it is undefined right after the table.
#define NUMORA_FLOW_ROW(j) GroupLabel(j), AmountField(j), TimesLabel(j), CountField(j)
// Tab order follows the table, not the ids: after the count of group 20 come the last-group field
// (421), the rate (221) and then the six buttons.
inline constexpr ControlTemplate kEditCfControls[] = {
    {122, ControlKind::kGroupBox, 6, 4, 267, 172, " Fluxos de Caixa ", "flowsGroup"},
    {0, ControlKind::kCenteredText, 30, 15, 68, 10, "Registrador", "amountHeading0"},
    {0, ControlKind::kCenteredText, 104, 15, 22, 10, "Nj", "countHeading0"},
    {0, ControlKind::kCenteredText, 172, 15, 68, 10, "Registrador", "amountHeading1"},
    {0, ControlKind::kCenteredText, 246, 15, 22, 10, "Nj", "countHeading1"},
    NUMORA_FLOW_ROW(0),
    NUMORA_FLOW_ROW(1),
    NUMORA_FLOW_ROW(2),
    NUMORA_FLOW_ROW(3),
    NUMORA_FLOW_ROW(4),
    NUMORA_FLOW_ROW(5),
    NUMORA_FLOW_ROW(6),
    NUMORA_FLOW_ROW(7),
    NUMORA_FLOW_ROW(8),
    NUMORA_FLOW_ROW(9),
    NUMORA_FLOW_ROW(10),
    NUMORA_FLOW_ROW(11),
    NUMORA_FLOW_ROW(12),
    NUMORA_FLOW_ROW(13),
    NUMORA_FLOW_ROW(14),
    NUMORA_FLOW_ROW(15),
    NUMORA_FLOW_ROW(16),
    NUMORA_FLOW_ROW(17),
    NUMORA_FLOW_ROW(18),
    NUMORA_FLOW_ROW(19),
    NUMORA_FLOW_ROW(20),
    {123, ControlKind::kGroupBox, 6, 180, 160, 48, " Registradores Financeiros ", "finGroup"},
    {0, ControlKind::kRightText, 10, 195, 76, 10, "Usa Registrador 0 - ", "lastGroupLabel"},
    {kLastGroupField, ControlKind::kEdit, 88, 193, 20, 12, "", "lastGroup",
     kStyleRightAligned | kStyleTabStop},
    {0, ControlKind::kCenteredText, 110, 195, 14, 10, "(n)", "lastGroupUnit"},
    {0, ControlKind::kRightText, 10, 211, 64, 10, "Taxa Desconto %", "rateLabel"},
    {kRateField, ControlKind::kEdit, 76, 209, 64, 12, "", "rate",
     kStyleRightAligned | kStyleTabStop},
    {0, ControlKind::kCenteredText, 142, 211, 14, 10, "(i)", "rateUnit"},
    {124, ControlKind::kGroupBox, 172, 180, 101, 48, " Cálculos ", "resultsGroup"},
    {0, ControlKind::kCenteredText, 176, 194, 22, 10, "NPV:", "npvLabel"},
    {kNpvResult, ControlKind::kRightText, 198, 194, 70, 10, " ", "npv"},
    {0, ControlKind::kCenteredText, 176, 210, 22, 10, "IRR:", "irrLabel"},
    {kIrrResult, ControlKind::kRightText, 198, 210, 70, 10, " ", "irr"},
    {kEditorOk, ControlKind::kDefaultPushButton, 6, 238, 42, 14, "OK", "okButton", kStyleTabStop},
    {kEditorCancel, ControlKind::kPushButton, 51, 238, 42, 14, "Cancela", "cancelButton",
     kStyleTabStop},
    {kClearAllButton, ControlKind::kPushButton, 96, 238, 42, 14, "Limpa &Tudo", "clearAllButton",
     kStyleTabStop},
    {kCalculateButton, ControlKind::kPushButton, 141, 238, 42, 14, "&Calcula", "calculateButton",
     kStyleTabStop},
    {kCopyButton, ControlKind::kPushButton, 186, 238, 42, 14, "Co&pia ", "copyButton",
     kStyleTabStop},
    {kHelpButton, ControlKind::kPushButton, 231, 238, 42, 14, "&Help", "helpButton", kStyleTabStop},
};
#undef NUMORA_FLOW_ROW
// The buttons are 42 wide and 45 apart, so the sixth ends at 231 + 42 = 273, level with the right
// edge of the group boxes above, and 6 units short of the dialog's width.
inline constexpr DialogTemplate kEditCfDialog = {
    "EDITCF", "EDITCF", "Altera Fluxos de Caixa", 0, 0, 279, 262, "MS Sans Serif",
    8,        true,     kEditCfControls};

}  // namespace numora::resources
