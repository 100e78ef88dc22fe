// The converter's dialog templates: the main dialog MEZURA, the category filter FILTER and
// the SI prefix table PREFIX, in dialog units.
#pragma once

#include "resources/dialog_template_data.h"

namespace mezura::dialog {

using numora::resources::ControlKind;
using numora::resources::ControlTemplate;
using numora::resources::DialogTemplate;
using numora::resources::kStyleRightAligned;
using numora::resources::kStyleScrollBarAlways;
using numora::resources::kStyleSorted;
using numora::resources::kStyleTabStop;

// Control ids of the main dialog.
enum MainControl : int {
  // Ids count only within their own dialog: 1 is also kFilterOk and kPrefixClose, and 201 is also
  // kAllUnitsBox. Look a control up in the dialog it belongs to.
  kCloseButton = 1,
  kEscape = 2,
  kValueField = 201,
  kSourceList = 202,
  kTargetList = 203,
  kConversionGroup = 204,
  kFilterButton = 205,
  kPrefixButton = 206,
  kHelpButton = 207,
  kResult = 301,
  kExplanation = 302,
  kSourceGroup = 10003,
  kTargetGroup = 10004,
  kCopyButton = 10008,
};

// The group boxes frame by coordinates alone: the source list spans x 12 to 129 inside a box that
// spans 7 to 136. The five buttons are 40 wide at a pitch of 45 (7, 52, 97, 142, 187), so another
// one in the row would start at 232.
inline constexpr ControlTemplate kMezuraControls[] = {
    {kSourceGroup, ControlKind::kGroupBox, 7, 6, 129, 93, "Unidades Origem", "sourceGroup"},
    {kSourceList, ControlKind::kSimpleComboBox, 12, 20, 117, 74, "", "sourceList",
     kStyleSorted | kStyleScrollBarAlways | kStyleTabStop},
    {kTargetGroup, ControlKind::kGroupBox, 144, 6, 129, 93, "Unidades Destino", "targetGroup"},
    {kTargetList, ControlKind::kSimpleComboBox, 149, 20, 117, 71, "", "targetList",
     kStyleSorted | kStyleTabStop},
    {kConversionGroup, ControlKind::kGroupBox, 7, 101, 267, 51, "Conversão", "conversionGroup"},
    {kExplanation, ControlKind::kLeftText, 21, 114, 244, 16, "", "explanation"},
    {kValueField, ControlKind::kEdit, 17, 135, 46, 12, "", "valueField",
     kStyleRightAligned | kStyleTabStop},
    {kResult, ControlKind::kLeftText, 69, 133, 197, 17, " ", "result"},
    {kCloseButton, ControlKind::kDefaultPushButton, 7, 157, 40, 14, "Encerra", "closeButton",
     kStyleTabStop},
    {kCopyButton, ControlKind::kPushButton, 52, 157, 40, 14, "&Copiar", "copyButton",
     kStyleTabStop},
    {kFilterButton, ControlKind::kPushButton, 97, 157, 40, 14, "&Filtro...", "filterButton",
     kStyleTabStop},
    {kPrefixButton, ControlKind::kPushButton, 142, 157, 40, 14, "&SI Prefixo...", "prefixButton",
     kStyleTabStop},
    {kHelpButton, ControlKind::kPushButton, 187, 157, 40, 14, "&Help", "helpButton", kStyleTabStop},
};

// The size must hold every row of the table: the conversion group ends at x 274, which leaves the
// same 7 units as on the left, and the buttons end at y 171 of 175.
inline constexpr DialogTemplate kMezuraDialog = {
    "Mezura", "MEZURADLG", "Mezura", 8, 28, 281, 175, "MS Sans Serif", 8, false, kMezuraControls};

// Control ids of the filter dialog: category boxes 101-120, then the two switches.
enum FilterControl : int {
  kFilterOk = 1,
  kFilterCancel = 2,
  // The boxes are numbered without gaps, so a box's id minus this one is its index from 0 to 19.
  // kLastCategoryBox must move along with the number of CategoryBox rows in kFilterControls.
  kFirstCategoryBox = 101,
  kLastCategoryBox = 120,
  kAllUnitsBox = 201,
  kArchaicBox = 202,
  kFilterGroup = 1000,
};

// A category box: the first column holds 101-110 at x 19, the second 111-120 at x 102.
constexpr ControlTemplate CategoryBox(int index) {
  // The index must lie in 0 to 19. kFilterControls is constexpr, so an index outside this array
  // stops the build there. The names are string literals, so the returned pointer stays valid
  // after the local array is gone.
  constexpr const char* kNames[] = {"category101", "category102", "category103", "category104",
                                    "category105", "category106", "category107", "category108",
                                    "category109", "category110", "category111", "category112",
                                    "category113", "category114", "category115", "category116",
                                    "category117", "category118", "category119", "category120"};
  // Ten boxes fill a column from the top at a pitch of 15. Index 13 gives id 114, x 102, y 17 + 15
  // * 3 = 62 and the name "category114". The caption is the same for every box, so only the id and
  // the name tell the boxes apart.
  return {kFirstCategoryBox + index,
          ControlKind::kCheckBox,
          index < 10 ? 19 : 102,
          17 + 15 * (index % 10),
          72,
          14,
          "Text",
          kNames[index],
          kStyleTabStop};
}

// Each index from 0 to 19 appears once; a repeated one would give two boxes the same id and place.
// The lowest boxes end at y 166, inside the group's bottom edge at 172, and the two switches and
// the buttons stand below the group.
inline constexpr ControlTemplate kFilterControls[] = {
    {kFilterGroup, ControlKind::kGroupBox, 6, 5, 181, 167, "&Mostra Somente", "filterGroup"},
    CategoryBox(0),
    CategoryBox(1),
    CategoryBox(2),
    CategoryBox(3),
    CategoryBox(4),
    CategoryBox(5),
    CategoryBox(6),
    CategoryBox(7),
    CategoryBox(8),
    CategoryBox(9),
    CategoryBox(10),
    CategoryBox(11),
    CategoryBox(12),
    CategoryBox(13),
    CategoryBox(14),
    CategoryBox(15),
    CategoryBox(16),
    CategoryBox(17),
    CategoryBox(18),
    CategoryBox(19),
    {kAllUnitsBox, ControlKind::kCheckBox, 12, 182, 64, 12, "Mostra &Todas Unidades", "allUnitsBox",
     kStyleTabStop},
    {kArchaicBox, ControlKind::kCheckBox, 92, 182, 96, 12, "&Incluí Unidades Arcaicas",
     "archaicBox", kStyleTabStop},
    {kFilterOk, ControlKind::kDefaultPushButton, 6, 202, 32, 14, "OK", "okButton", kStyleTabStop},
    {kFilterCancel, ControlKind::kPushButton, 43, 202, 32, 14, "Cancela", "cancelButton",
     kStyleTabStop},
};

// The height of 220 leaves 4 units under the buttons, which end at y 216. An eleventh row of
// category boxes would need the group, the switches, the buttons and this height to move down
// together.
inline constexpr DialogTemplate kFilterDialog = {
    "Filter", "FILTER", "Filtro...", 13, 20, 192, 220, "Arial", 8, true, kFilterControls};

// The SI prefix table: four columns of seventeen lines each, from exa down to atto.
inline constexpr char kPrefixNames[] =
    "exa\npeta\ntera\ngiga\nmega\nkilo\nhecto\ndeca\nunity\ndeci\ncenti\nmilli\nmicro\nnano\npico\n"
    "femto\n"
    "atto";
// Unity has no symbol, so its line is empty: the two line breaks in a row after "da" keep "d"
// beside "deci". Dropping one would shift every symbol below it up by a line.
inline constexpr char kPrefixSymbols[] = "E\nP\nT\nG\nM\nk\nh\nda\n\nd\nc\nm\nµ\nn\np\nf\na";
inline constexpr char kPrefixPowers[] =
    "10^18\n10^15\n10^12\n10^9\n10^6\n10^3\n10^2\n10^1\n10^0\n10^-1\n10^-2\n10^-3\n10^-6\n10^-"
    "9\n10^-12\n"
    "10^-15\n10^-18";
// These are fixed texts with commas between groups above one and blanks below it, whatever the
// locale. The split inside "1,000," and "000" is again one line, 1,000,000 for mega.
inline constexpr char kPrefixMultiples[] =
    "1,000,000,000,000,000,000\n1,000,000,000,000,000\n1,000,000,000,000\n1,000,000,000\n1,000,"
    "000\n1,000\n100\n10\n1\n0.1\n0.01\n0.001\n"
    "0.000 001\n0.000 000 001\n0.000 000 000 001\n0.000 000 000 000 001\n"
    "0.000 000 000 000 000 001";

enum PrefixControl : int {
  kPrefixClose = 1,
  kPrefixNameColumn = 401,
  kPrefixSymbolColumn = 402,
  kPrefixPowerColumn = 403,
  kPrefixMultipleColumn = 404,
  // First of four consecutive ids, 410 to 413, for the headings from left to right.
  kPrefixHeading = 410,
  // The upper rule is 420 and the lower one 421.
  kPrefixRule = 420,
};

// Each column is one text of many lines, not a control per cell. The rows line up only because the
// four texts start at the same y, 21, and hold the same number of lines, so a prefix must be added
// to or removed from all four strings at the same position.
inline constexpr ControlTemplate kPrefixControls[] = {
    {kPrefixHeading, ControlKind::kLeftText, 11, 9, 36, 9, "Prefixo", "prefixHeading"},
    {kPrefixHeading + 1, ControlKind::kLeftText, 48, 9, 50, 9, "Símbolo", "symbolHeading"},
    {kPrefixHeading + 2, ControlKind::kLeftText, 106, 9, 60, 9, "Potência", "powerHeading"},
    {kPrefixHeading + 3, ControlKind::kLeftText, 169, 9, 80, 9, "Múltiplo", "multipleHeading"},
    {kPrefixRule, ControlKind::kGrayRule, 11, 20, 274, 1, "", "topRule"},
    {kPrefixRule + 1, ControlKind::kGrayRule, 11, 170, 274, 1, "", "bottomRule"},
    {kPrefixNameColumn, ControlKind::kLeftText, 20, 21, 44, 175, kPrefixNames, "prefixColumn"},
    {kPrefixSymbolColumn, ControlKind::kLeftText, 68, 21, 40, 175, kPrefixSymbols, "symbolColumn"},
    {kPrefixPowerColumn, ControlKind::kLeftText, 116, 21, 56, 175, kPrefixPowers, "powerColumn"},
    {kPrefixMultipleColumn, ControlKind::kLeftText, 180, 21, 110, 175, kPrefixMultiples,
     "multipleColumn"},
    // After the columns, whose text boxes reach down to it, so that it lies on top of them.
    {kPrefixClose, ControlKind::kDefaultPushButton, 10, 190, 42, 14, "Encerra", "closeButton",
     kStyleTabStop},
};

// The multiples column reaches furthest right, to x 290 of 297, and the button furthest down, to y
// 204 of 207.
inline constexpr DialogTemplate kPrefixDialog = {
    "Prefix",
    "PREFIX",
    "Prefixos Utilizados Internacionalmente (Système International d'Unités)",
    18,
    18,
    297,
    207,
    "Arial",
    8,
    true,
    kPrefixControls};

}  // namespace mezura::dialog
