// The splash window SPLASH and the About dialog ABOUT, in dialog units.
#pragma once

#include "resources/dialog_template_data.h"

namespace numora::resources {

using resources::ControlKind;
using resources::ControlTemplate;
using resources::DialogTemplate;
using resources::kStyleTabStop;

// Controls both windows share: the icon and title areas, painted over.
inline constexpr int kIconArea = 101;
// The same id stands in both tables, at x 58 in the splash and x 75 in the About dialog, so code
// that looks the area up by id serves either window.
inline constexpr int kTitleArea = 104;

// Neither area sets a style, so both stay out of the Tab order. Their one-space text leaves
// nothing to read until they are painted.
inline constexpr ControlTemplate kSplashControls[] = {
    {kIconArea, ControlKind::kLeftText, 9, 6, 30, 30, " ", "iconArea"},
    {kTitleArea, ControlKind::kLeftText, 58, 6, 60, 30, " ", "titleArea"},
};

// With an empty caption and the system menu off, the window offers neither a title nor a close
// box.
inline constexpr DialogTemplate kSplashDialog = {
    "SPLASH", "SPLASH", "", 2, 1, 136, 95, "MS Sans Serif", 8, false, kSplashControls};

// These ids share one dialog with kIconArea (101) and kTitleArea (104), so a new entry must avoid
// those two values as well.
enum AboutControl : int {
  kAboutOk = 1,
  kVersionText = 105,
  kCoprocessorLabel = 110,
  kCoprocessorText = 1001,
  kMemoryLabel = 112,
  kMemoryText = 1003,
  kDiskLabel = 113,
  kDiskText = 1004,
  // The longest label of the four starts at x -3 and is 109 wide, so it ends at 106, just where
  // the others end (36 + 70).
  kResourcesLabel = 115,
  // Starts out empty, while the other three figures carry a text in the template.
  kResourcesText = 1006,
};

// "%s" of the version text is the program's version.
inline constexpr ControlTemplate kAboutControls[] = {
    {kAboutOk, ControlKind::kDefaultPushButton, 143, 5, 32, 12, "OK", "okButton", kStyleTabStop},
    {kIconArea, ControlKind::kLeftText, 31, 5, 30, 30, " ", "iconArea"},
    {kTitleArea, ControlKind::kLeftText, 75, 5, 60, 30, " ", "titleArea"},
    {kVersionText, ControlKind::kCenteredText, 57, 49, 96, 7, "Versão %s", "version"},
    {kCoprocessorLabel, ControlKind::kRightText, 36, 71, 70, 8,
     "Coprocessor Matemático:", "coprocessorLabel"},
    {kCoprocessorText, ControlKind::kLeftText, 113, 71, 64, 8, "80487", "coprocessor"},
    {kMemoryLabel, ControlKind::kRightText, 36, 79, 70, 8, "Memória Livre:", "memoryLabel"},
    {kMemoryText, ControlKind::kLeftText, 113, 79, 64, 8, "13046 KB Livre", "memory"},
    {kDiskLabel, ControlKind::kRightText, 36, 87, 70, 8, "Espaço em Disco:", "diskLabel"},
    {kDiskText, ControlKind::kLeftText, 113, 87, 64, 8, "62 MB Livre", "disk"},
    {kResourcesLabel, ControlKind::kRightText, -3, 95, 109, 9,
     "Recursos do Sistema Disponíveis:", "resourcesLabel"},
    {kResourcesText, ControlKind::kLeftText, 113, 95, 64, 8, "", "resources"},
};

inline constexpr DialogTemplate kAboutDialog = {
    "About", "ABOUTDLG", "About...", 10, 27, 184, 111, "MS Sans Serif", 8, true, kAboutControls};

}  // namespace numora::resources
