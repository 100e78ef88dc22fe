// The calculator's settings file NUMORA.INI: the window rectangle, the options of the
// Opções menu and the font faces, read once at start and written at every save point.
#pragma once

#include "base/language.h"

#include <QString>

#include "shell/start_up.h"

namespace numora::platform {
class ProfileFile;
}

namespace numora {

inline constexpr const char* kSettingsFileName = "NUMORA.INI";
inline constexpr const char* kAutomaticStateFileName = "NUMORA.FIN";
// Face names longer than this are cut: the fonts are asked for by a short family name.
inline constexpr int kMaxFaceName = 31;

struct CalculatorSettings {
  StoredRect rect;
  bool alwaysOnTop = false;
  bool keyClicks = false;
  bool useAsWinCalc = false;  // carried from run to run; nothing reads it
  bool tapeOpen = false;      // the paper tape's window, opened again at the next start
  int calendarDays = 360;     // the year of calendar days of Taxas Equivalentes: 360 or 365
  bool keptTape = true;       // Fita Permanente: the tape's lines kept from run to run
  QString faceRequested = "Arial";
  QString faceUsed;  // the face the system gave for the legend font at the last save
  QString symbolFont = "Symbol";
  LanguageChoice language = LanguageChoice::kAutomatic;  // Opções > Idioma, for the next start
};

// Missing keys give the defaults; a coordinate outside the signed 16-bit range counts as
// never stored, so the default rectangle is used.
CalculatorSettings ReadSettings(const platform::ProfileFile& profile);

// Writes every key. The rectangle only when the window is shown and not minimized (so a
// minimized close keeps the one of an earlier save); the Fonts section is rewritten whole.
void WriteSettings(platform::ProfileFile& profile, const CalculatorSettings& settings,
                   const QString& programDirectory, bool writeRect);

}  // namespace numora
