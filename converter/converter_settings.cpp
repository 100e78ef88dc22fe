/*
 * Loads and saves the unit filter through a ProfileFile, with the path passed in by the caller.
 */
#include "converter/converter_settings.h"

#include "platform/config_paths.h"
#include "platform/profile.h"

namespace mezura {

QString ConverterSettingsPath() {
  return numora::platform::ConfigFilePath(kSettingsFileName);
}

void ReadConverterSettings(const QString& path, UnitFilter& settings) {
  const numora::platform::ProfileFile profile(path);
  const QString filter =
      profile.ReadString(kFilterSection, kLastFilterKey, QString::fromLatin1(kCategoryLetters));
  // The cut comes before the conversion to UTF-8, so the limit counts UTF-16 units, not bytes.
  settings.categories = filter.left(kMaxFilterCharacters).toStdString();
  // The current switch is passed as the default, so a missing key changes nothing; a nonzero
  // number turns it on.
  settings.archaic = profile.ReadInt(kFilterSection, kArchaicKey, settings.archaic ? 1 : 0) != 0;
}

bool WriteConverterSettings(const QString& path, const UnitFilter& settings, int& error) {
  numora::platform::ProfileFile profile(path);
  profile.WriteString(kFilterSection, kLastFilterKey, QString::fromStdString(settings.categories));
  profile.WriteString(kFilterSection, kArchaicKey, settings.archaic ? "1" : "0");
  return profile.Save(error);
}

}  // namespace mezura
