// Where the programs keep their settings and find their data files.
#pragma once

#include <QString>

namespace numora::platform {

// The user's configuration directory for both programs, $XDG_CONFIG_HOME/numora/ (with the
// trailing slash); the settings files (NUMORA.INI, MEZURA.INI, NUMORA.FIN) live there.
QString ConfigDirectory();
QString ConfigFilePath(const QString& fileName);

// The directory of the running executable, found without an application object so that
// the headless modes can use it before (or without) starting the GUI.
QString ExecutableDirectory();

// The installed data directory, share/numora beside the bin/ directory of the programs, so an
// installed tree that is moved elsewhere still finds its files.
QString InstalledDataDirectory();

// A data file (mezura.dat, help documents): the executable's directory first, then the
// installed data directory. When it is in neither, the path beside the executable, which
// then fails to open as a missing file does.
QString FindDataFile(const QString& fileName);

}  // namespace numora::platform
