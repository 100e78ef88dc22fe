// The bitmap "dlgbk": the 8 × 8 tile that the calculator's dialogs are filled with, a light
// gray weave (gray levels, one row per line) under which dark text stays easy to read.
#pragma once

#include <cstdint>

namespace numora::resources {

inline constexpr int kDialogBackgroundSize = 8;
inline constexpr uint8_t kDialogBackground[kDialogBackgroundSize][kDialogBackgroundSize] = {
    {208, 200, 192, 200, 208, 200, 192, 200}, {200, 192, 200, 208, 200, 192, 200, 208},
    {192, 200, 208, 200, 192, 200, 208, 200}, {200, 208, 200, 192, 200, 208, 200, 192},
    {208, 200, 192, 200, 208, 200, 192, 200}, {200, 192, 200, 208, 200, 192, 200, 208},
    {192, 200, 208, 200, 192, 200, 208, 200}, {200, 208, 200, 192, 200, 208, 200, 192},
};

}  // namespace numora::resources
