/*
 * Locates the holiday file and passes its text through ReadHolidayList to AddHolidays; a failed
 * read returns before the calendar is touched.
 */
#include "engine/holiday_file.h"

#include <cerrno>
#include <cstdlib>

namespace numora {

std::string UserHolidayFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
  if (config != nullptr && config[0] == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    // With HOME unset the folder becomes "/.config", at the root.
    folder = std::string(home != nullptr ? home : "") + "/.config";
  }
  // Both "/cfg" and "/cfg/" end up as "/cfg/".
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + "numora/" + kHolidayFileName;
}

bool HolidayFileRead::Missing() const {
  // ENOTDIR means that something on the path is a file where a folder was expected.
  return read == FileRead::CannotOpen && (error == ENOENT || error == ENOTDIR);
}

HolidayFileRead ReadHolidayFile(const std::string& path, int16_t dateMode,
                                HolidayCalendar& calendar) {
  HolidayFileRead result;
  std::string text;
  result.read = ReadRegularFile(path.c_str(), kHolidayFileLimit, text, result.error);
  if (result.read != FileRead::Done) return result;
  HolidayList list = ReadHolidayList(text, dateMode);
  AddHolidays(list, calendar);
  result.badLines = std::move(list.badLines);
  return result;
}

}  // namespace numora
