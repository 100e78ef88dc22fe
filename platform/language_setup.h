// The language both programs start in: the choice kept in the settings file, applied to the
// program's catalogues and to Qt's own dialogs (file, print, message boxes, context menus).
#pragma once

#include <QString>

#include "base/language.h"

class QCoreApplication;

namespace numora::platform {

// The settings section and key of the choice, in NUMORA.INI and MEZURA.INI alike.
inline constexpr const char* kLanguageSection = "Options";
inline constexpr const char* kLanguageKey = "Language";

// The environment variable through which the calculator hands its choice to the converter.
inline constexpr const char* kLanguageVariable = "NUMORA_LANGUAGE";

LanguageChoice ReadLanguageChoice(const QString& settingsFile);

// Applies the choice: the catalogues, the language of the command lines' own texts (English
// under Automático with a C message locale) and, with an application, Qt's translations of its
// own dialogs. A missing catalogue is reported on standard error and the source texts stay.
void StartLanguage(LanguageChoice choice, QCoreApplication* app);

}  // namespace numora::platform
