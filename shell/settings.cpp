/*
 * Turns the profile's text into CalculatorSettings and back. Reading falls back key by key, so a
 * missing option costs only its own field. The rectangle is the exception: one field left at
 * kAbsentField makes it incomplete, and the start-up then takes the default rectangle. Writing
 * uses the same keys, so a key renamed on one side must be renamed on the other. PATH and the face
 * actually used are written but not read back here.
 */
#include "shell/settings.h"

#include <limits>

#include "platform/language_setup.h"
#include "platform/profile.h"

namespace numora {
namespace {

const QString kLocation = "Location";
const QString kOptions = "Options";
const QString kFonts = "Fonts";

// The value's leading integer as the profile reads it, but a number beyond the signed 16
// bits of a coordinate (however many digits it has) counts as never stored.
int ReadCoordinate(const platform::ProfileFile& profile, const QString& key) {
  if (!profile.HasKey(kLocation, key)) return kAbsentField;
  const QString value = profile.ReadString(kLocation, key, QString());
  qsizetype end = 0;
  if (end < value.size() && (value[end] == '-' || value[end] == '+')) ++end;
  const qsizetype digits = end;
  while (end < value.size() && value[end] >= '0' && value[end] <= '9') ++end;
  // A stored value without leading digits reads as 0, not as absent: "abc" and "-" both give 0,
  // while "-12px" gives -12.
  if (end == digits) return 0;
  // Checked before the conversion because toInt returns 0 on overflow, and 0 would pass for a real
  // coordinate. Six digits cannot overflow, so 70000 is converted and then refused by the range
  // test below. Leading zeros count as digits too.
  if (end - digits > 6) return kAbsentField;
  const int number = value.left(end).toInt();
  const bool fits = number >= std::numeric_limits<int16_t>::min() &&
                    number <= std::numeric_limits<int16_t>::max();
  return fits ? number : kAbsentField;
}

// A window is at least one pixel wide and high.
int ReadExtent(const platform::ProfileFile& profile, const QString& key) {
  const int value = ReadCoordinate(profile, key);
  // Text that reads as 0 ends here as absent too, so a width of "abc" brings the default
  // rectangle.
  return value > 0 ? value : kAbsentField;
}

QString ReadFace(const platform::ProfileFile& profile, const QString& key, const QString& def) {
  // The cut comes before the trim, so leading blanks use up part of the length. A blank value
  // gives the default, as a missing key does.
  const QString face = profile.ReadString(kFonts, key, def).left(kMaxFaceName).trimmed();
  return face.isEmpty() ? def : face;
}

}  // namespace

CalculatorSettings ReadSettings(const platform::ProfileFile& profile) {
  CalculatorSettings s;
  s.rect = {ReadCoordinate(profile, "X"), ReadCoordinate(profile, "Y"),
            ReadExtent(profile, "Width"), ReadExtent(profile, "Height")};
  s.alwaysOnTop = profile.ReadInt(kOptions, "AlwaysOnTop", 0) != 0;
  s.keyClicks = profile.ReadInt(kOptions, "KeyClicks", 0) != 0;
  s.useAsWinCalc = profile.ReadInt(kOptions, "UseAsWinCalc", 0) != 0;
  s.tapeOpen = profile.ReadInt(kOptions, "Tape", 0) != 0;
  // Any other value is none a year has: the commercial year.
  s.calendarDays = profile.ReadInt(kOptions, "CalendarDays", 360) == 365 ? 365 : 360;
  // Unlike the other switches this one is on when its key is missing, matching the default in
  // CalculatorSettings.
  s.keptTape = profile.ReadInt(kOptions, "KeptTape", 1) != 0;
  s.language = ReadLanguageChoice(
      profile.ReadString(kOptions, platform::kLanguageKey, QString()).trimmed().toStdString());
  s.faceRequested = ReadFace(profile, "Face Font Requested", "Arial");
  s.symbolFont = ReadFace(profile, "Symbol Font", "Symbol");
  return s;
}

void WriteSettings(platform::ProfileFile& profile, const CalculatorSettings& s,
                   const QString& programDirectory, bool writeRect) {
  if (writeRect) {
    profile.WriteString(kLocation, "X", QString::number(s.rect.left));
    profile.WriteString(kLocation, "Y", QString::number(s.rect.top));
    profile.WriteString(kLocation, "Width", QString::number(s.rect.width));
    profile.WriteString(kLocation, "Height", QString::number(s.rect.height));
  }
  profile.WriteString(kLocation, "PATH", programDirectory);
  profile.WriteString(kOptions, "AlwaysOnTop", QString::number(s.alwaysOnTop ? 1 : 0));
  profile.WriteString(kOptions, "KeyClicks", QString::number(s.keyClicks ? 1 : 0));
  profile.WriteString(kOptions, "UseAsWinCalc", QString::number(s.useAsWinCalc ? 1 : 0));
  profile.WriteString(kOptions, "Tape", QString::number(s.tapeOpen ? 1 : 0));
  // Held to the two valid years here as in ReadSettings, so no other number reaches the file.
  profile.WriteString(kOptions, "CalendarDays", QString::number(s.calendarDays == 365 ? 365 : 360));
  profile.WriteString(kOptions, "KeptTape", QString::number(s.keptTape ? 1 : 0));
  profile.WriteString(kOptions, platform::kLanguageKey,
                      QString::fromStdString(LanguageChoiceText(s.language)));
  // Must come before the writes below, which it would otherwise erase. Keys of this section that
  // are not written again here are dropped.
  profile.DeleteSection(kFonts);
  profile.WriteString(kFonts, "WARNING1", "These are the REQUESTED fonts for the calculator ");
  profile.WriteString(kFonts, "WARNING2",
                      "ARIAL recommended for Face Font, and SYMBOL recommended for Symbol");
  profile.WriteString(kFonts, "WARNING3", "The fonts selected must be scaleable");
  profile.WriteString(kFonts, "Face Font Requested", s.faceRequested);
  profile.WriteString(kFonts, "Face Font Actually Used", s.faceUsed);
  profile.WriteString(kFonts, "Symbol Font", s.symbolFont);
}

}  // namespace numora
