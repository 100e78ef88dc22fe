/*
 * Builds the paths of settings and data files; directories end in a slash so that a file name can
 * simply be appended.
 */
#include "platform/config_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef NUMORA_DATA_FROM_BIN
#error "NUMORA_DATA_FROM_BIN names the installed data directory relative to the programs"
#endif

namespace numora::platform {

QString ConfigDirectory() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(base).filePath("numora") + '/';
}

QString ConfigFilePath(const QString& fileName) {
  return ConfigDirectory() + fileName;
}

QString ExecutableDirectory() {
  // On Linux this link points to the running program, whatever the working directory is.
  const QFileInfo executable(QFileInfo("/proc/self/exe").symLinkTarget());
  return executable.absolutePath() + '/';
}

QString InstalledDataDirectory() {
  // cleanPath resolves ".." parts and drops a trailing slash, so one is added again.
  return QDir::cleanPath(ExecutableDirectory() + QString::fromUtf8(NUMORA_DATA_FROM_BIN)) + '/';
}

QString FindDataFile(const QString& fileName) {
  const QString besideProgram = ExecutableDirectory() + fileName;
  if (QFileInfo::exists(besideProgram)) return besideProgram;
  const QString installed = InstalledDataDirectory() + fileName;
  if (QFileInfo::exists(installed)) return installed;
  return besideProgram;
}

}  // namespace numora::platform
