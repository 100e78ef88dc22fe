// The converter's settings file MEZURA.INI, section "Filter": the category filter and the
// archaic switch. Read when the main dialog opens, written when it closes.
#pragma once

#include <QString>

#include "converter/core/unit_table.h"

namespace mezura {

inline constexpr char kSettingsFileName[] = "MEZURA.INI";
inline constexpr char kFilterSection[] = "Filter";
inline constexpr char kLastFilterKey[] = "LastFilter";
inline constexpr char kArchaicKey[] = "Archaic";
inline constexpr int kMaxFilterCharacters = 24;

// MEZURA.INI in the user's configuration directory.
QString ConverterSettingsPath();

// The filter from "LastFilter" (all twenty letters when missing, an empty filter when the key
// is there but empty; at most 24 characters) and the archaic switch from "Archaic" (left as
// it is when missing).
void ReadConverterSettings(const QString& path, UnitFilter& settings);

// Writes "LastFilter" and "Archaic" ("1" or "0"), keeping the rest of the file. False with the
// system's error number when the file cannot be written (or could not be read, so that its
// other lines would be lost).
bool WriteConverterSettings(const QString& path, const UnitFilter& settings, int& error);

}  // namespace mezura
